/*
 * Carries out the game's server operations locally, changing UserInfo and DataManager directly and
 * telling the current DataHost scene what to show. Many operations only send a trace line, while
 * upAllData also sends the save through CurlManager. Carrier payments come in through androidPay,
 * which closes the open purchase before buysuccByID grants the item. The url_token field is shared
 * state: a login reply fills it and the request bodies send it back.
 */
#include "HttpServerManager.h"

#include "CurlManager.h"
#include "DataHost.h"
#include "DataManager.h"
#include "DeviceUtility.h"
#include "JavaBridge.h"
#include "LoginKey.h"
#include "OpenPurchases.h"
#include "Saturate.h"
#include "ServerJson.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/base/Log.h"

#include <cstdint>
#include <cstdlib>

namespace {

const char* const kPrefix = "HttpServerManager::";
constexpr int kPetScene = 6;
constexpr int kBattleScene = 3;
constexpr int kHallScene = 5;

// Goes through the member callLogo to the Java bridge. Arguments are joined to the operation name
// without a separator, so newReg for "Ann" is traced as "HttpServerManager::newRegAnn".
void trace(const std::string& operation) { HttpServerManager::GetInstance()->callLogo(kPrefix + operation); }

// Zero means "not a coin item", which buysuccByID relies on when it tests the result, so a coin
// item must never map to 0.
int carrierCoins(int item) {
    switch (item) {
        case 2: return 2500;
        case 3: return 15000;
        case 5: return 25000;
        case 7: return 75000;
        default: return 0;
    }
}

}  // namespace

int drawRandomPetId() {
    static const int pets[] = {2003, 401, 303, 203, 103};
    // lrand48 is never negative, so the index stays within 0 to 4; a draw of 7 gives index 2, pet
    // 303. The divisor must match the length of the list. GlobleUnits seeds the generator when it
    // is first created.
    return pets[lrand48() % 5];
}

HttpServerManager::HttpServerManager() = default;

bool HttpServerManager::init() {
    trace("init");
    url_token.clear();
    loggedIn = false;
    loginFinished = false;
    advver.clear();
    advurl.clear();
    advopen = 0;
    fpay = 0;
    cct = 0;
    shopTabFlag = true;
    done = false;
    transactionId.clear();
    for (std::string* line : {&kefu1, &kefu2, &kefu3, &kefu4, &kefu5, &kefu6, &kefu7}) line->clear();
    return true;
}

void HttpServerManager::login() {
    trace("login");
    loggedIn = true;
    loginFinished = true;
}

void HttpServerManager::login_2() {
    trace("login_2");
    loggedIn = true;
    loginFinished = true;
    // Defaults are loaded first, so the zero gems and the device id set below stand whatever
    // initData writes.
    DataManager::GetInstance()->initData(false);
    UserInfo* user = UserInfo::GetInstance();
    user->gems = 0;
    user->newOid = DeviceUtility::getDeviceIdentifier();
}

void HttpServerManager::newReg(const std::string& name, const std::string&) { trace("newReg" + name); }

void HttpServerManager::newLogin(const std::string& name, const std::string&) { trace("newLogin" + name); }

void HttpServerManager::upAllData() {
    trace("upAllData6");
    CurlManager::sharedManager()->sendCommand(
        "?c=index&a=upalldata", this, httpresponse_selector(HttpServerManager::upAllDataCallback), upAllDataBody());
}

// Fire and forget: the server's answer changes nothing.
void HttpServerManager::upAllDataCallback(CurlRequest*) {}

void HttpServerManager::downAllData() { trace("downAllData"); }

void HttpServerManager::getNowMb() { trace("getNowMb"); }

void HttpServerManager::subNowMb(int n) {
    trace("subNowMb" + std::to_string(n));
    UserInfo* user = UserInfo::GetInstance();
    // n is widened before it is negated, because negating the smallest int would overflow.
    // Spending 8 of 5 gems leaves -3.
    user->gems = addSaturated(user->gems, -static_cast<int64_t>(n));
    done = true;
}

void HttpServerManager::randPet(std::string& kind, int n) {
    trace("randPet" + kind + " == " + std::to_string(n));
    // Exactly one pet is drawn; kind and n reach only the trace line.
    const int id = drawRandomPetId();
    UserInfo::GetInstance()->BB_addBaobao(id);
    DataHost& host = DataHost::current();
    // The pet is already in the player's list when the pet scene is told to show it.
    if (host.currentSceneId() == kPetScene) host.petDrawn(id);
}

void HttpServerManager::getZQRank() { trace("getZQRank5"); }

void HttpServerManager::getGlobalRank() { trace("getGlobalRank5"); }

void HttpServerManager::getFriendRank() { trace("getFriendRank5"); }

void HttpServerManager::addFriend(int id) { trace("addFriend" + std::to_string(id)); }

void HttpServerManager::delFriend(int id) { trace("delFriend" + std::to_string(id)); }

void HttpServerManager::addZan(int id) { trace("addZan" + std::to_string(id)); }

void HttpServerManager::androidPay(const char*, int item) {
    // The purchase must be closed before the grant, as buysuccByID itself checks nothing and
    // grants on each call.
    if (!OpenPurchases::getInstance()->close(item)) {
        engine::logDebug("UserPlatformJni", "carrier answer for item %d without an open purchase: ignored", item);
        return;
    }
    buysuccByID(item);
}

void HttpServerManager::buysuccByID(int item) {
    DataHost& host = DataHost::current();
    const int scene = host.currentSceneId();
    UserInfo* user = UserInfo::GetInstance();
    bool granted = false;
    if (const int coins = carrierCoins(item)) {
        // The saturating add keeps a large balance from wrapping round; item 2 on a balance of 100
        // gives 2600.
        user->setMyCoin(addSaturated(user->getMyCoin(), coins));
        DataManager::GetInstance()->achiveUserInfo();
        granted = true;
    } else if (item == 1001) {
        // Granted and saved wherever the answer comes; only a draw tab on show reveals it, elsewhere
        // the success box says it came.
        const int id = drawRandomPetId();
        user->BB_addBaobao(id);
        // The scene test comes first, so showPaidPet is asked only in the pet scene. If it returns
        // false, the success box is shown instead.
        if (scene == kPetScene && host.showPaidPet(id)) return;
        granted = true;
    } else if (item == 1002 && scene == kBattleScene) {
        // A revive counts only in battle. In another scene item 1002 falls through with granted
        // still false, as an unknown item does, and gets the "buy_fail" text.
        host.finishPaidRevive();
        return;
    }
    if (scene != kBattleScene) host.showMessage(host.localizedText(granted ? "buy_success" : "buy_fail"));
    // The pet scene gets both the box and fresh counters, the hall only the box, and the battle
    // neither.
    if (scene != kBattleScene && scene != kHallScene) {
        host.refreshCoinCounter(user->getMyCoin());
        host.refreshGemCounter(user->gems);
    }
}

void HttpServerManager::androidPay2(int a, int b) {
    // With a 2 and b 3 the line ends in "androidPay22==3".
    trace("androidPay2" + std::to_string(a) + "==" + std::to_string(b));
}

// The leading :: selects the bridge's free function; without it this member would call itself
// endlessly.
void HttpServerManager::callLogo(const std::string& text) { ::callLogo(text); }

std::string HttpServerManager::quickLoginBody() const {
    const std::string deviceId = DeviceUtility::getDeviceIdentifier();
    // The token is computed from the device id and LoginKey, and goes out under both "token" and
    // "newtoken", just as the id fills both "oid" and "newoid".
    const std::string token = Utility::hmac_sha1(deviceId.c_str(), LoginKey);
    Json::Value body(Json::objectValue);
    body["newoid"] = deviceId;
    body["newtoken"] = token;
    body["oid"] = deviceId;
    body["platform"] = 6;
    body["token"] = token;
    body["uid"] = UserInfo::GetInstance()->userId;
    return ServerJson::write(body);
}

std::string HttpServerManager::subNowMbBody(int n) const {
    Json::Value body(Json::objectValue);
    body["sub_cash"] = n;
    body["uid"] = UserInfo::GetInstance()->userId;
    body["url_token"] = url_token;
    return ServerJson::write(body);
}

std::string HttpServerManager::upAllDataBody() const {
    Json::Value body(Json::objectValue);
    body["data"] = DataManager::GetInstance()->getAllData();
    body["name"] = UserInfo::GetInstance()->playerName;
    body["uid"] = UserInfo::GetInstance()->userId;
    // init() empties url_token, so an upload made before a successful login reply carries an empty
    // one.
    body["url_token"] = url_token;
    return ServerJson::write(body);
}
