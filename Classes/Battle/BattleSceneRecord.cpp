/*
 * Turns a finished run into lasting totals. recordR takes the distances and coins from
 * battle_data, passes them to helpers that change UserInfo, and saves once the user's figures are
 * complete. Pet experience is stored by a separate save inside its helper. Totals are added with
 * addSaturated, so long-lived counters stop at the limit instead of wrapping round. Owning certain
 * heroes raises the amounts.
 */
#include "BattleScene.h"
#include "ConfigManager.h"
#include "DataManager.h"
#include "Saturate.h"
#include "TimeManager.h"
#include "UserInfo.h"
#include "battle_data.h"

namespace {

constexpr int kHeroCoinBonus = 4;
constexpr int kHeroPetBonus = 5;
constexpr int kHeroShownCoinBonus = 6;
constexpr int kLastPetKey = 8000;

// Hero numbers start at 1 and the array at 0, so hero 4 is read from heroOwned[3]. A hero number
// of 0 would read before the array.
bool owns(const UserInfo& user, int hero) { return user.heroOwned[hero - 1] > 0; }

void sharePetExperience(UserInfo& user, int runDistance) {
    const std::map<int32_t, int32_t> deployed = user.getChuzhanBBId();
    if (deployed.empty()) return;
    // The test above keeps this from dividing by zero. A run of 1000 with three pets gives 333
    // each, and 499 with the bonus hero, as both steps drop the fraction.
    int share = runDistance / static_cast<int>(deployed.size());
    if (owns(user, kHeroPetBonus)) share = static_cast<int>(share * 1.5);
    for (const auto& [slot, key] : deployed) {
        // A key outside 0 to 8000 gets nothing, yet its slot still counted in the division, so the
        // others' shares do not grow.
        if (key >= 0 && key <= kLastPetKey) user.BB_addExpBaobao(key, share);
    }
    DataManager::GetInstance()->achiveBaobaoInfo();
}

void creditCoins(UserInfo& user, int runCoins) {
    if (runCoins <= 0) return;
    int32_t coins = addSaturated(user.getMyCoin(), runCoins);
    // The bonus adds the run's coins a second time: 100 collected coins put 200 in the purse,
    // while the lifetime counter below grows by 100.
    if (owns(user, kHeroCoinBonus)) coins = addSaturated(coins, runCoins);
    user.setMyCoin(coins < 0 ? 0 : coins);
    user.honnorLgGb = addSaturated(user.honnorLgGb, runCoins);
}

void bookWeek(UserInfo& user, int runDistance) {
    const int32_t week = TimeManager::GetInstance()->getCurrentWeekNum();
    if (week == user.weekNum) {
        user.weekDis = addSaturated(user.weekDis, runDistance);
        // weekDis sums the week's runs and weekDis2 keeps the longest one. In a new week both
        // start again from this run.
        if (user.weekDis2 < runDistance) user.weekDis2 = runDistance;
    } else {
        user.weekNum = week;
        user.weekDis = runDistance;
        user.weekDis2 = runDistance;
    }
}

}  // namespace

bool BattleScene::recordR() {
    battle_data* data = battle_data::getInstance();
    if (data->runBooked) return false;
    // Set before anything is credited, so a repeated call finds the run already booked.
    data->runBooked = 1;

    UserInfo& user = *UserInfo::GetInstance();
    const int run = data->runDistance;
    const int32_t mapStart = ConfigManager::GetInstance()->getMapValue(user.recodeLevel);
    const int32_t reached = addSaturated(mapStart, user.mapDistance);
    // Both sums start from the same map value, so the comparison below is between the metres in
    // this map and the best so far: with a start of 3000, 3450 beats 3400.
    const int32_t record = addSaturated(mapStart, user.recodeHighValue);

    sharePetExperience(user, run);
    // Only the metres of the map the run ended in count here, as the game always did.
    user.honnorLgRec = addSaturated(user.honnorLgRec, user.mapDistance);
    if (user.recodeOnceHigh < run) user.recodeOnceHigh = user.honnorOnceRec = run;
    if (record < reached) user.recodeHighValue = user.mapDistance;
    creditCoins(user, data->runCoins);
    bookWeek(user, run);
    // Changes to the user's figures have to come before this save to be part of it.
    DataManager::GetInstance()->achiveUserInfo();

    data->resultReachedDistance = reached;
    data->resultRunDistance = run;
    data->resultCoins = owns(user, kHeroShownCoinBonus) ? addSaturated(data->runCoins, data->runCoins) : data->runCoins;
    return true;
}
