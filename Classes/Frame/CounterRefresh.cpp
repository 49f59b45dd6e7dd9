/*
 * Reads both balances from the player record and posts one event for each.
 */
#include "CounterRefresh.h"

#include "UserInfo.h"

void refreshCounters(engine::Layer* layer) {
    const UserInfo* user = UserInfo::GetInstance();
    postCounter<CoinReplace>(layer, user->getMyCoin());
    postCounter<GoldReplace>(layer, user->gems);
}
