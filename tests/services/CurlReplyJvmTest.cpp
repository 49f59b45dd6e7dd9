// The facade's login reply handlers, fed real replies through the HTTP client.
#include <algorithm>

#include "CurlTestSupport.h"
#include "HttpServerManager.h"
#include "LoopbackHttpServer.h"
#include "RankInfo.h"
#include "ServicesTest.h"

namespace {

// Feeds chosen reply texts to the facade's handlers by way of a real HTTP request. The facade,
// DataManager and client are shared objects, so the facade is initialised before and after each
// test to keep login state from leaking.
class CurlReply : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        facade->init();
        // Discards calls recorded during set-up, so that a test counts only those its handler
        // makes.
        testsupport::takeJavaCalls();
    }
    void TearDown() override {
        facade->init();
        engine::AutoreleasePool::shared().drain();
        ServicesTest::TearDown();
    }

    // The server answers `reply`; the handler gets the finished request.
    void deliver(const std::string& reply, SEL_HttpResponse handler) {
        // The reply is written before the request goes out, because the server reads it from this
        // folder.
        testsupport::writeFile(served.file("reply.json"), reply);
        CurlManager* client = CurlManager::sharedManager();
        client->urlSendComment(server.baseUrl() + "file/reply.json", facade, handler);
        // The handler runs within these frames, so its effects can be checked as soon as deliver
        // returns.
        runFrames([&] { return client->getRequestCount() == 0; });
    }

    HttpServerManager* facade = HttpServerManager::GetInstance();
    DataManager* data = DataManager::GetInstance();
    testsupport::TempDir served;
    // Declared after served, whose path it needs: members are built in order of declaration.
    testsupport::LoopbackHttpServer server{served.path()};
};

TEST_F(CurlReply, ASuccessfulLoginReplyFillsTheFacadeAndThePlayerIds) {
    // Starts at 1 so that the last check can show a successful login leaves it alone.
    data->uploadAllowed = 1;
    deliver(R"({"code":0,"res":{"url_token":"tok","uid":12,"uuid":345,"mmxx":"m","advver":"1.2",
              "advurl":"https://ads.example/","advopen":1,"fpay":1,"kefu1":"qq 1","kefu7":"tel 7","cct":4,
              "addnum":9,"version":"2","isforceupdate":0,"cash":5}})",
            httpresponse_selector(HttpServerManager::loginCallback));
    EXPECT_EQ(facade->url_token, "tok");
    EXPECT_EQ(user->userId, 12);
    // The shown id is the two numbers joined as text, not added: 12 and 345 give 12345.
    EXPECT_EQ(user->shownId, "12345");
    EXPECT_EQ(facade->mmxx, "m");
    EXPECT_EQ(facade->advver, "1.2");
    EXPECT_EQ(facade->advurl, "https://ads.example/");
    EXPECT_EQ(facade->advopen, 1);
    EXPECT_EQ(facade->fpay, 1);
    EXPECT_EQ(facade->kefu1, "qq 1");
    // The reply has no such member, and a missing text reads as empty.
    EXPECT_EQ(facade->kefu2, "");
    EXPECT_EQ(facade->kefu7, "tel 7");
    EXPECT_EQ(facade->cct, 4);
    EXPECT_EQ(RankInfo::GetInstance()->friendCount, 9);
    EXPECT_TRUE(facade->loggedIn && facade->loginFinished);
    EXPECT_TRUE(facade->shopTabFlag);
    EXPECT_EQ(data->uploadAllowed, 1);
}

TEST_F(CurlReply, AForcedUpdateReplacesTheSaveOnlyWithAPlayerFile) {
    user->gems = 999;
    ASSERT_TRUE(data->achiveUserInfo());
    // Taken while the save holds 999 gems. The save is then rewritten with 1, so the gem count
    // tells which copy is in force.
    const std::string serverCopy = data->getAllData();
    user->gems = 1;
    ASSERT_TRUE(data->achiveUserInfo());
    deliver(R"({"code":0,"res":{"uid":5,"forceupdata":1,"data":"bm90IGEgc2F2ZQ=="}})",
            httpresponse_selector(HttpServerManager::loginCallback));
    // This reply asks for a forced update too, but its data is not accepted, so the local save
    // stays.
    EXPECT_EQ(user->gems, 1);
    deliver(R"({"code":0,"res":{"uid":5,"forceupdata":1,"data":")" + serverCopy + R"("}})",
            httpresponse_selector(HttpServerManager::loginCallback));
    EXPECT_EQ(user->gems, 999);
    // The id from the reply is in force after the save has been replaced.
    EXPECT_EQ(user->userId, 5);
}

TEST_F(CurlReply, FailedLoginRepliesFinishTheLoginWithoutLoggingIn) {
    // Only the empty reply switches uploads off; an error code, a page that is not JSON and JSON
    // of the wrong shape leave the setting at 1.
    struct Case {
        const char* reply;
        int uploadAllowed;
    } cases[] = {{"", 0}, {R"({"code":3,"msg":"bad token"})", 1}, {"<html>502</html>", 1}, {"[0]", 1}};
    for (const Case& c : cases) {
        // Without a fresh start, loginFinished from the case before would let the next one pass
        // unearned.
        facade->init();
        data->uploadAllowed = 1;
        deliver(c.reply, httpresponse_selector(HttpServerManager::loginCallback));
        EXPECT_TRUE(facade->loginFinished) << c.reply;
        EXPECT_FALSE(facade->loggedIn) << c.reply;
        EXPECT_FALSE(facade->shopTabFlag) << c.reply;
        EXPECT_EQ(data->uploadAllowed, c.uploadAllowed) << c.reply;
        EXPECT_EQ(facade->advopen, 0) << c.reply;
    }
}

TEST_F(CurlReply, MembersOfTheWrongTypeReadAsNothing) {
    deliver(R"({"code":0,"res":{"uid":"12","advopen":"1","advver":2}})",
            httpresponse_selector(HttpServerManager::loginCallback));
    // The text "12" is not converted to a number, so the id stays 0; likewise the number 2 does
    // not become a version text.
    EXPECT_EQ(user->userId, 0);
    EXPECT_EQ(facade->advopen, 0);
    EXPECT_EQ(facade->advver, "");
    // A wrongly typed member does not spoil the login, because code is still 0.
    EXPECT_TRUE(facade->loggedIn);
}

TEST_F(CurlReply, TheNewPlayerLoginReplyRegistersAndAsksForTheSaveTwice) {
    deliver(R"({"code":0,"res":{"uid":77,"uuid":1,"fpay":1,"url_token":"t2","cct":2,"mmxx":"x","addnum":3}})",
            httpresponse_selector(HttpServerManager::login_2Callback));
    EXPECT_EQ(user->userId, 77);
    // Joined as text again: 77 and 1 give 771.
    EXPECT_EQ(user->shownId, "771");
    EXPECT_EQ(facade->url_token, "t2");
    EXPECT_EQ(facade->cct, 2);
    EXPECT_TRUE(facade->loggedIn && facade->loginFinished);
    std::vector<std::string> calls = testsupport::takeJavaCalls();
    // The exact count matters: the handler asks for the save twice, and both requests reach the
    // Java side.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "checkNetData:HttpServerManager::downAllData"), 2);
    EXPECT_EQ(user->gems, 25);  // the new player's values were written

    facade->init();
    // An empty reply still finishes the login, so anything waiting on loginFinished can go on, but
    // uploads are switched off.
    deliver("", httpresponse_selector(HttpServerManager::login_2Callback));
    EXPECT_TRUE(facade->loginFinished);
    EXPECT_FALSE(facade->loggedIn);
    EXPECT_EQ(data->uploadAllowed, 0);
}

TEST_F(CurlReply, NamedLoginRepliesAlwaysRefuseAndPointToTheQuickGame) {
    for (SEL_HttpResponse handler : {httpresponse_selector(HttpServerManager::newRegCallback),
                                     httpresponse_selector(HttpServerManager::newLoginCallback)}) {
        // Set to 1 for each handler, so the 0 below can only come from the handler under test.
        data->uploadAllowed = 1;
        // The comparison below expects exactly one call, so earlier ones must go first.
        host.calls.clear();
        // Code 0 would mean success for the other login handlers; these two refuse it all the
        // same.
        deliver(R"({"code":0,"res":{}})", handler);
        EXPECT_EQ(data->uploadAllowed, 0);
        EXPECT_EQ(host.calls, std::vector<std::string>{"message 登陆失败，请使用快速游戏进行游戏"});
    }
}

}  // namespace
