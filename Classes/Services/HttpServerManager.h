#pragma once
// The game's one door to the game server. Every operation hands a trace line to the Java
// side and then acts locally; only the save upload goes out over HTTP. The fields hold
// what a login reply would deliver; no login request is sent, so they keep their start
// values. GL thread only.
#include "Singleton.h"
#include "engine/base/Ref.h"

#include <string>

class CurlRequest;

class HttpServerManager : public Singleton<HttpServerManager>, public engine::Ref {
public:
    HttpServerManager();

    // Start values of every field; answers true.
    bool init();
    bool isLogin() const { return true; }
    bool getNetWorkIsOk() const { return true; }

    // The quick login (nothing is sent).
    void login();
    // The new-player login: fresh defaults, no gems, the device id as "user_newOid".
    void login_2();
    // The password goes nowhere, not even into the trace line.
    void newReg(const std::string& name, const std::string& password);
    void newLogin(const std::string& name, const std::string& password);

    // Handlers of the login replies (JSON "code", 0 for success, and "res"); no request of the
    // game reaches them, their format is the server's.
    void loginCallback(CurlRequest* request);
    void login_2Callback(CurlRequest* request);
    // What those handlers do with the reply's text.
    void handleLoginReply(const std::string& text);
    void handleLogin_2Reply(const std::string& text);
    // Whatever the reply: busy overlay off, no upload, the "use the quick game" alert.
    void newRegCallback(CurlRequest* request);
    void newLoginCallback(CurlRequest* request);

    // Uploads the whole save ("?c=index&a=upalldata"); the reply is not looked at.
    void upAllData();
    void upAllDataCallback(CurlRequest* request);
    void downAllData();
    void getNowMb();

    // Spends gems locally (no floor, not saved) and raises the done flag.
    void subNowMb(int n);
    // Adds one random pet (2003, 401, 303, 203 or 103) and saves the pet list.
    void randPet(std::string& kind, int n);
    void getZQRank();
    void getGlobalRank();
    void getFriendRank();
    void addFriend(int id);
    void delFriend(int id);
    void addZan(int id);

    // The carrier payment answer: grants the item when its purchase is open.
    void androidPay(const char* order, int item);
    // Grants a carrier-paid item.
    void buysuccByID(int item);
    void androidPay2(int a, int b);

    void callLogo(const std::string& text);
    void setIosIapTransactionId(std::string& id) { transactionId = id; }

    // The bodies a server would receive; the quick login and the gem spend send nothing yet.
    std::string quickLoginBody() const;
    std::string subNowMbBody(int n) const;
    std::string upAllDataBody() const;

    std::string url_token;
    std::string mmxx;
    bool loggedIn = false;
    bool loginFinished = false;
    std::string advver;
    std::string advurl;
    int advopen = 0;
    int fpay = 0;
    int cct = 0;
    bool shopTabFlag = true;
    bool done = false;
    std::string transactionId;
    std::string kefu1, kefu2, kefu3, kefu4, kefu5, kefu6, kefu7;
};

// The pet a paid draw or a facade draw grants, from one lrand48 draw.
int drawRandomPetId();
