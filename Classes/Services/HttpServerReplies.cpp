// The facade's handlers of the server's login replies. A reply that is not a JSON object, or
// whose members have other types, counts as a failed login (members read as 0 or "").
#include "CurlRequest.h"
#include "DataHost.h"
#include "DataManager.h"
#include "HttpServerManager.h"
#include "RankInfo.h"
#include "ServerJson.h"
#include "TarvuAndroid.h"
#include "UserInfo.h"
#include "engine/base/NotificationCenter.h"

namespace {

// The player's id and the id text (the decimal uid followed by the decimal uuid).
void readPlayerIds(const Json::Value& res) {
    UserInfo* user = UserInfo::GetInstance();
    user->userId = intMember(res, "uid");
    user->shownId = std::to_string(user->userId) + std::to_string(intMember(res, "uuid"));
}

void disallowUpload() { DataManager::GetInstance()->uploadAllowed = 0; }

void refuseNamedLogin() {
    engine::NotificationCenter::getInstance()->postNotification("m_loading_off");
    disallowUpload();
    DataHost::current().showMessage("登陆失败，请使用快速游戏进行游戏");
}

}  // namespace

void HttpServerManager::loginCallback(CurlRequest* request) { handleLoginReply(request->getResponse()); }

void HttpServerManager::login_2Callback(CurlRequest* request) { handleLogin_2Reply(request->getResponse()); }

void HttpServerManager::handleLoginReply(const std::string& text) {
    const ServerJson::Reply reply = ServerJson::readReply(text);
    if (reply.empty || reply.code != 0) {
        loginFinished = true;
        shopTabFlag = false;
        if (reply.empty) disallowUpload();
        return;
    }
    const Json::Value& res = reply.res;
    url_token = textMember(res, "url_token");
    mmxx = textMember(res, "mmxx");
    readPlayerIds(res);
    advver = textMember(res, "advver");
    advurl = textMember(res, "advurl");
    advopen = intMember(res, "advopen");
    fpay = intMember(res, "fpay");
    std::string* lines[] = {&kefu1, &kefu2, &kefu3, &kefu4, &kefu5, &kefu6, &kefu7};
    for (int i = 0; i < 7; ++i) *lines[i] = textMember(res, ("kefu" + std::to_string(i + 1)).c_str());
    cct = intMember(res, "cct");
    loggedIn = loginFinished = true;
    RankInfo::GetInstance()->friendCount = intMember(res, "addnum");
    // The server's copy of the save replaces the record only when it reads as a player file.
    if (intMember(res, "forceupdata") == 1) DataManager::GetInstance()->setAllData(textMember(res, "data"));
}

void HttpServerManager::handleLogin_2Reply(const std::string& text) {
    const ServerJson::Reply reply = ServerJson::readReply(text);
    if (reply.empty || reply.code != 0) {
        loginFinished = true;
        if (reply.empty) disallowUpload();
        DataManager::GetInstance()->initData(false);
        shopTabFlag = false;
        return;
    }
    const Json::Value& res = reply.res;
    readPlayerIds(res);
    fpay = intMember(res, "fpay");
    url_token = textMember(res, "url_token");
    cct = intMember(res, "cct");
    loggedIn = loginFinished = true;
    TarvuAndroid::GetInstance()->onRegister();
    downAllData();
    downAllData();
    mmxx = textMember(res, "mmxx");
    RankInfo::GetInstance()->friendCount = intMember(res, "addnum");
    DataManager::GetInstance()->initData(false);
}

void HttpServerManager::newRegCallback(CurlRequest*) { refuseNamedLogin(); }

void HttpServerManager::newLoginCallback(CurlRequest*) { refuseNamedLogin(); }
