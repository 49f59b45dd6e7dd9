// The save upload as the game sends it: the facade's body through the HTTP client to the
// server's base URL and command, checked on the server's side.
#include "CurlTestSupport.h"
#include "HttpServerManager.h"
#include "LoopbackHttpServer.h"
#include "ServicesTest.h"

namespace {

// Points the shared client at a server of its own for each test, so the server's log starts empty
// and holds only what that test sent.
class CurlUpload : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        CurlManager::sharedManager()->setServerUrl(server.baseUrl());
    }
    void TearDown() override {
        // Clears the address, because the client outlives the server that is destroyed with the
        // fixture.
        CurlManager::sharedManager()->setServerUrl("");
        engine::AutoreleasePool::shared().drain();
        ServicesTest::TearDown();
    }

    // What the server has received so far, read through the client itself.
    Json::Value serverLog() {
        CurlRecorder recorder;
        CurlManager::sharedManager()->urlSendComment(server.baseUrl() + "_log", &recorder,
                                                     httpresponse_selector(CurlRecorder::onDone));
        runFrames([&] { return !recorder.results.empty(); });
        // If no answer came in time, a null value is returned, and its size of 0 fails the
        // caller's count.
        return recorder.results.empty() ? Json::Value() : parseJson(recorder.results[0].response);
    }

    testsupport::LoopbackHttpServer server;
};

TEST_F(CurlUpload, TheSaveGoesOutAsTheRawStyledBodyOfAPostToTheUploadCommand) {
    user->playerName = "游客";
    user->userId = 42;
    HttpServerManager* facade = HttpServerManager::GetInstance();
    // Built after the name and id are set and before sending, so it describes the same state as
    // the upload.
    const std::string body = facade->upAllDataBody();
    facade->upAllData();
    // The upload has to finish before the log is read, or the log could still be empty.
    runFrames([&] { return CurlManager::sharedManager()->getRequestCount() == 0; });

    Json::Value log = serverLog();
    // One entry means one upload; the query for the log does not list itself.
    ASSERT_EQ(log.size(), 1u);
    const Json::Value& upload = log[0];
    EXPECT_EQ(upload["method"].asString(), "POST");
    EXPECT_EQ(upload["path"].asString(), "/?c=index&a=upalldata");
    EXPECT_EQ(upload["headers"]["content-type"].asString(), "application/x-www-form-urlencoded");
    EXPECT_FALSE(upload["headers"].isMember("user-agent"));
    // Compared as text, since parsing would hide a change in spacing or member order.
    EXPECT_EQ(upload["body"].asString(), body);
    Json::Value sent = parseJson(upload["body"].asString());
    EXPECT_EQ(sent["uid"].asInt(), 42);
    EXPECT_EQ(sent["name"].asString(), "游客");
    EXPECT_FALSE(sent["data"].asString().empty());
}

TEST_F(CurlUpload, AnUploadThatFailsChangesNothing) {
    // Replaces the address given by SetUp, so the upload has nowhere to go and fails.
    CurlManager::sharedManager()->setServerUrl("");  // the desktop default: no server
    const std::string before = DataManager::GetInstance()->getAllData();
    HttpServerManager::GetInstance()->upAllData();
    runFrames([&] { return CurlManager::sharedManager()->getRequestCount() == 0; });
    // The failed request must leave the list as well, or the wait above would only end at its time
    // limit.
    EXPECT_EQ(CurlManager::sharedManager()->getRequestCount(), 0u);
    // Comparing the exported save from before and after shows that the failure did not touch the
    // player's data.
    EXPECT_EQ(DataManager::GetInstance()->getAllData(), before);
}

}  // namespace
