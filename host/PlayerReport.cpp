#include "PlayerReport.h"

#include "StateReport.h"
#include "UserInfo.h"

namespace host {

void addPlayerReport() {
    StateReport::shared().add("player", [] {
        const UserInfo* user = UserInfo::GetInstance();
        Json::Value player(Json::objectValue);
        player["coins"] = user->getMyCoin();
        player["gems"] = user->gems;
        return player;
    });
}

}  // namespace host
