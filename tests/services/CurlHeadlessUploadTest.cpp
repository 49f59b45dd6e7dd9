// The game program itself: a headless start with --server uploads the save at the end of the
// loading screen, once per start, and only for a save that passed its check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CurlTestSupport.h"
#include "LoopbackHttpServer.h"
#include "TempDir.h"

namespace {

int runGame(const testsupport::TempDir& data, const std::string& server) {
    const std::string command = std::string("'") + GAME_BINARY_DIR +
                                "/host/game' --headless --frames 800 --data-dir '" + data.path() + "' --server " +
                                server + " > /dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(CurlHeadlessUpload, ASecondStartWithAValidSaveUploadsItToTheServer) {
    testsupport::LoopbackHttpServer server;
    testsupport::TempDir data;
    ASSERT_EQ(runGame(data, server.baseUrl()), 0);  // a new player: the save is made, nothing sent
    ASSERT_EQ(runGame(data, server.baseUrl()), 0);

    CurlRecorder recorder;
    CurlManager::sharedManager()->urlSendComment(server.baseUrl() + "_log", &recorder,
                                                 httpresponse_selector(CurlRecorder::onDone));
    runFrames([&] { return !recorder.results.empty(); });
    engine::AutoreleasePool::shared().drain();
    ASSERT_EQ(recorder.results.size(), 1u);
    Json::Value log = parseJson(recorder.results[0].response);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["method"].asString(), "POST");
    EXPECT_EQ(log[0]["path"].asString(), "/?c=index&a=upalldata");
    Json::Value body = parseJson(log[0]["body"].asString());
    EXPECT_FALSE(body["data"].asString().empty());
    EXPECT_TRUE(body.isMember("uid") && body.isMember("name") && body.isMember("url_token"));
}

}  // namespace
