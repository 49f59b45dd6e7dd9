/*
 * Drives the shared CurlManager against a loopback HTTP server and checks what the server saw and
 * what the callbacks received. Most tests go through roundTrip, which submits a request, runs
 * frames until the recorder has a result and returns that result. The client is a singleton and
 * the server is static, so cookies, counters and settings can carry over from one test to the
 * next; the fixture resets the base URL and time-outs around each test. CookieReader and Chainer
 * extend the recorder for work that has to happen inside a callback.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CurlTestSupport.h"
#include "LoopbackHttpServer.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace {

class CurlManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        client->setServerUrl(server.baseUrl());
        client->setTimeouts(CurlTimeouts());
    }
    void TearDown() override {
        client->setServerUrl("");
        client->setTimeouts(CurlTimeouts());
    }

    // Sends through `send`, runs frames until the callback has run, returns what it saw.
    template <class Send>
    CurlResult roundTrip(Send send, double seconds = 15) {
        // The recorder is local, so the callback has to arrive before this method returns; results
        // are copied out of it.
        CurlRecorder recorder;
        send(recorder);
        int frames = runFrames([&] { return !recorder.results.empty(); }, seconds);
        EXPECT_EQ(recorder.results.size(), 1u);
        // If no callback came in time, the check above has already failed and a default result
        // stands in, which avoids indexing an empty vector.
        CurlResult result = recorder.results.empty() ? CurlResult() : recorder.results[0];
        result.framesWaited = frames;
        return result;
    }
    CurlResult get(const std::string& cmd) {
        return roundTrip(
            [&](CurlRecorder& r) { client->sendCommand(cmd, &r, httpresponse_selector(CurlRecorder::onDone)); });
    }
    CurlResult download(const std::string& url, double seconds = 15) {
        return roundTrip(
            [&](CurlRecorder& r) {
                // The null pair means no progress callback; only completion is reported.
                client->fileSendComment(url, &r, httpresponse_selector(CurlRecorder::onDone), 10, nullptr, nullptr, "");
            },
            seconds);
    }

    // One server serves the whole suite, so its request counters keep growing from test to test.
    static testsupport::LoopbackHttpServer server;
    CurlManager* client = CurlManager::sharedManager();
};

testsupport::LoopbackHttpServer CurlManagerTest::server;

TEST_F(CurlManagerTest, UploadCommandPostsTheRawBodyToTheBaseUrlAndCommand) {
    // The body holds line breaks, quotes and multi-byte characters, so any re-encoding on the way
    // would show in the comparison below.
    const std::string body =
        "{\n   \"data\" : \"PD94bWw=\",\n   \"name\" : \"游客\",\n   \"uid\" : 7,\n   \"url_token\" : \"\"\n}\n";
    CurlResult result = roundTrip([&](CurlRecorder& r) {
        client->sendCommand("?c=index&a=upalldata", &r, httpresponse_selector(CurlRecorder::onDone), body);
    });
    ASSERT_EQ(result.status, 200);
    EXPECT_EQ(result.failed, 0);
    // The server answers with a JSON description of the request it received, which lets the test
    // check the wire format.
    Json::Value seen = parseJson(result.response);
    EXPECT_EQ(seen["method"].asString(), "POST");
    EXPECT_EQ(seen["path"].asString(), "/?c=index&a=upalldata");
    EXPECT_EQ(seen["body"].asString(), body);
    EXPECT_EQ(seen["headers"]["content-type"].asString(), "application/x-www-form-urlencoded");
    // The length counts bytes, not characters: the two characters of the name take six bytes in
    // UTF-8.
    EXPECT_EQ(seen["headers"]["content-length"].asString(), std::to_string(body.size()));
    EXPECT_FALSE(seen["headers"].isMember("user-agent"));
}

TEST_F(CurlManagerTest, BodyKindChoosesTheMethodAndAnEmptyBodyMakesAGet) {
    struct Case {
        CurlType kind;
        std::string body;
        std::string method;
    } cases[] = {
        {CurlTypePost, "", "GET"},     {CurlTypePut, "", "GET"},          {CurlTypeDelete, "", "GET"},
        {CurlTypePost, "p=1", "POST"}, {CurlTypePut, "{\"a\":1}", "PUT"}, {CurlTypeDelete, "id=9", "DELETE"},
    };
    // The same command goes through all three senders. With an empty body each becomes a GET;
    // otherwise the sender decides the method.
    for (const Case& c : cases) {
        CurlResult result = roundTrip([&](CurlRecorder& r) {
            auto callback = httpresponse_selector(CurlRecorder::onDone);
            if (c.kind == CurlTypePost) client->sendCommand("x?k=1", &r, callback, c.body);
            if (c.kind == CurlTypePut) client->sendCommandPut("x?k=1", &r, callback, c.body);
            if (c.kind == CurlTypeDelete) client->sendCommandDel("x?k=1", &r, callback, c.body);
        });
        Json::Value seen = parseJson(result.response);
        EXPECT_EQ(seen["method"].asString(), c.method) << "kind " << c.kind << " body '" << c.body << "'";
        EXPECT_EQ(seen["body"].asString(), c.body);
        EXPECT_EQ(seen["path"].asString(), "/x?k=1");
    }
}

TEST_F(CurlManagerTest, ErrorStatusesArriveWithTheirPageAndAreNotFailures) {
    for (int code : {404, 500}) {
        CurlResult result = get("status/" + std::to_string(code));
        EXPECT_EQ(result.status, code);
        // failed reports a transfer that broke, not an HTTP error, so callers have to check the
        // status as well.
        EXPECT_EQ(result.failed, 0);
        EXPECT_EQ(result.response, "status " + std::to_string(code) + " page");
    }
}

TEST_F(CurlManagerTest, SlowReplyFailsAtTheTotalTimeOutWhileFramesKeepRunning) {
    CurlTimeouts shortTimeouts;
    // Commands and downloads have separate limits, so both are shortened; TearDown puts the
    // defaults back.
    shortTimeouts.commandTotal = 1;
    shortTimeouts.downloadTotal = 1;
    client->setTimeouts(shortTimeouts);
    CurlResult command = get("slow?s=6");
    EXPECT_EQ(command.failed, 1);
    EXPECT_EQ(command.status, 200);  // the reply had begun
    // Each frame sleeps 2 ms, so a client that does not block fits many frames into the wait,
    // while a blocking update would leave only a few.
    EXPECT_GT(command.framesWaited, 20);
    CurlResult file = download(server.baseUrl() + "slow?s=6");
    EXPECT_EQ(file.failed, 1);
    // Bytes that came before the time-out stay in the download buffer, so a non-empty buffer does
    // not mean success.
    EXPECT_EQ(file.download, "a");
}

TEST_F(CurlManagerTest, RedirectsAreFollowedUpToFiveThenTheRequestFails) {
    CurlResult followed = get("redirect");
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(parseJson(followed.response)["path"].asString(), "/echo");

    // The counter belongs to the shared server, so only the difference between two readings is
    // meaningful.
    CurlResult before = get("count/loop");
    CurlResult loop = get("loop");
    EXPECT_EQ(loop.failed, 1);
    // The status of the last redirect remains even though the request failed.
    EXPECT_EQ(loop.status, 302);
    CurlResult after = get("count/loop");
    EXPECT_EQ(std::stoi(after.response) - std::stoi(before.response), 6);  // the first ask and five redirects

    CurlResult toFile = get("redirect-file");
    EXPECT_EQ(toFile.failed, 1);
    EXPECT_EQ(toFile.response, "");
}

TEST_F(CurlManagerTest, DownloadsDoNotFollowRedirects) {
    CurlResult result = download(server.baseUrl() + "redirect");
    EXPECT_EQ(result.status, 302);
    // A redirect counts as a finished download with no content, so only the status tells it from
    // an empty file.
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(result.download, "");
}

TEST_F(CurlManagerTest, UnreachableServersFailCleanly) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(testsupport::closedLoopbackPort()) + "/";
    // A closed port, a URL without a host and two schemes other than HTTP. Status 0 means that no
    // HTTP reply was received.
    const std::string urls[] = {refused, "", "ftp://127.0.0.1/x", "file:///etc/hostname"};
    for (const std::string& base : urls) {
        client->setServerUrl(base);
        CurlResult result = get("?c=index&a=upalldata");
        EXPECT_EQ(result.failed, 1) << "base '" << base << "'";
        EXPECT_EQ(result.status, 0);
    }
}

TEST_F(CurlManagerTest, AServerCertificateThatIsNotTrustedFailsTheRequest) {
    ASSERT_GT(server.tlsPort(), 0) << "the test server could not make its certificate";
    client->setServerUrl("https://127.0.0.1:" + std::to_string(server.tlsPort()) + "/");
    CurlResult result = get("echo");
    // The connection ends before any HTTP exchange, hence a failure with status 0.
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.status, 0);
}

std::string bigBody(std::size_t n) {
    std::string body(n, '\0');
    // The values run from 0 to 250 and start again, so byte 251 is 0. As 251 shares no factor with
    // power-of-two block sizes, a lost or repeated block shifts the pattern and is noticed. The
    // server's replies have to follow the same pattern.
    for (std::size_t i = 0; i < n; ++i) body[i] = static_cast<char>(i % 251);
    return body;
}

TEST_F(CurlManagerTest, GarbageReplyFailsAndLargeRepliesArriveWhole) {
    CurlResult garbage = get("garbage");
    EXPECT_EQ(garbage.failed, 1);

    // The cap is inclusive: a reply of exactly this size passes, and one byte more fails in the
    // cap test.
    const std::size_t reply = CurlRequest::kMaxReplyBytes;
    CurlResult command = get("big?n=" + std::to_string(reply));
    EXPECT_EQ(command.failed, 0);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole body.
    EXPECT_TRUE(command.response == bigBody(reply));
    // 8 << 20 is 8388608 bytes, far more than a single small read, so the download is put together
    // from many pieces.
    const std::size_t n = 8 << 20;
    const std::string expected = bigBody(n);
    // The whole file, however long a loaded machine takes to pass it over the loopback.
    CurlTimeouts patient;
    patient.downloadTotal = 120;
    client->setTimeouts(patient);
    // The frame loop gets the same 120 as the transfer; with the default of 15 it could give up
    // first.
    CurlResult file = download(server.baseUrl() + "big?n=" + std::to_string(n), 120);
    EXPECT_EQ(file.failed, 0);
    EXPECT_TRUE(file.download == expected);
    EXPECT_TRUE(file.downloadTerminated);
    EXPECT_FLOAT_EQ(file.downloadFraction, 1.f);
}

TEST_F(CurlManagerTest, RepliesLongerThanTheirCapFail) {
    EXPECT_EQ(get("big?n=" + std::to_string(CurlRequest::kMaxReplyBytes + 1)).failed, 1);
    EXPECT_EQ(get("endless").failed, 1);
    CurlResult capped = roundTrip([&](CurlRecorder& r) {
        // The last argument is this download's own cap: 1001 bytes against 1000 is one too many.
        client->fileSendComment(server.baseUrl() + "big?n=1001", &r, httpresponse_selector(CurlRecorder::onDone), 10,
                                nullptr, nullptr, "", 1000);
    });
    EXPECT_EQ(capped.failed, 1);
    CurlResult endless = download(server.baseUrl() + "endless");
    EXPECT_EQ(endless.failed, 1);
}

// Whatever a server streams, one frame takes at most the frame's byte budget, shared by every
// transfer so that a small reply is not starved by downloads; the rest waits for later frames.
TEST_F(CurlManagerTest, EachFrameTakesAtMostItsByteBudgetFromEndlessReplies) {
    CurlRecorder recorder;
    // A cap of 64 MiB per download lies well above the 8 MiB at which the loop stops, so the
    // downloads keep competing with the command throughout.
    for (int i = 0; i < 3; ++i)
        client->fileSendComment(server.baseUrl() + "endless", &recorder, httpresponse_selector(CurlRecorder::onDone), 0,
                                nullptr, nullptr, "", 64u << 20);
    client->sendCommand("endless", &recorder, httpresponse_selector(CurlRecorder::onDone));
    std::size_t most = 0;
    std::size_t total = 0;
    int frames = runFrames([&] {
        // runFrames asks this before each update, so it reads the bytes taken by the update before
        // it.
        most = std::max(most, client->getLastUpdateBytes());
        total += client->getLastUpdateBytes();
        return total > (8u << 20);
    });
    // The total shows that data really flowed; without it, a client that took nothing would pass
    // the budget check.
    EXPECT_GT(total, 8u << 20) << "after " << frames << " frames";
    EXPECT_LE(most, CurlManager::kFrameByteBudget);
    ASSERT_EQ(recorder.results.size(), 1u);  // the command stopped at its reply cap
    EXPECT_EQ(recorder.results[0].failed, 1);
    // The downloads are still running and report to the local recorder, so they must be dropped
    // before it goes out of scope.
    client->RemoveAllCurlRequest();
}

TEST_F(CurlManagerTest, DownloadFractionStaysZeroUntilTheSizeIsKnown) {
    CurlResult chunked = download(server.baseUrl() + "chunked");
    EXPECT_EQ(chunked.download, "abcdefgh");
    // A chunked reply announces no total size, so the fraction is still 0 even after all eight
    // bytes have arrived.
    EXPECT_EQ(chunked.downloadFraction, 0.f);
    CurlResult empty = download(server.baseUrl() + "big?n=0");
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.download, "");
    // Even an empty download has a buffer with a terminator at index 0.
    EXPECT_TRUE(empty.downloadTerminated);
}

TEST_F(CurlManagerTest, CookiesAreKeptBetweenRequests) {
    get("cookie");
    // The cookie set by the first reply comes back with a separate request, so it is held by the
    // client and not by a single request.
    CurlResult later = get("echo");
    EXPECT_EQ(parseJson(later.response)["headers"]["cookie"].asString(), "sid=abc123");
}

class CookieReader : public CurlRecorder {
public:
    void onDoneReadCookie(CurlRequest* request) {
        // The handle must be read here, while the request still exists; onDone then records the
        // result that ends the wait.
        cookie = CurlManager::printCookie(request->getHandle());
        onDone(request);
    }
    std::string cookie;
};

TEST_F(CurlManagerTest, PrintCookieGivesTheNameAndValueTheHandleKnows) {
    CookieReader reader;
    client->sendCommand("cookie", &reader, httpresponse_selector(CookieReader::onDoneReadCookie));
    runFrames([&] { return !reader.results.empty(); });
    EXPECT_EQ(reader.cookie, "sid=abc123");
}

// A request submitted from a callback starts in a later frame, even from a progress step,
// where libcurl itself refuses new transfers.
class Chainer : public CurlRecorder {
public:
    void onProgressSubmit(CurlRequest*) {
        // Progress can be reported many times, and without this flag each report would submit
        // another request.
        if (submitted) return;
        submitted = true;
        CurlManager::sharedManager()->urlSendComment(url, this, httpresponse_selector(CurlRecorder::onDone));
    }
    std::string url;
    bool submitted = false;
};

TEST_F(CurlManagerTest, RequestsSubmittedInsideCallbacksStillComplete) {
    Chainer chainer;
    chainer.url = server.baseUrl() + "echo";
    // The same object receives progress and completion, so its results hold both the download and
    // the request chained from it.
    client->fileSendComment(server.baseUrl() + "big?n=100000", &chainer, httpresponse_selector(CurlRecorder::onDone),
                            10, &chainer, httpresponse_selector(Chainer::onProgressSubmit), "");
    runFrames([&] { return chainer.results.size() == 2; });
    ASSERT_EQ(chainer.results.size(), 2u);
    for (const CurlResult& result : chainer.results) EXPECT_EQ(result.status, 200);
    // A count of zero shows that finished requests leave the client's list.
    EXPECT_EQ(client->getRequestCount(), 0u);
}

TEST_F(CurlManagerTest, StartLetsTheEngineFramesDriveTheTransfers) {
    engine::Director* director = engine::Director::getInstance();
    director->setFixedDeltaTime(1.f / 56);
    // Start registers the client with the scheduler, so the director's loop updates it from here
    // on.
    client->Start();
    CurlRecorder recorder;
    client->sendCommand("echo", &recorder, httpresponse_selector(CurlRecorder::onDone));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // runFrames would call update itself and hide a Start that did nothing, so this loop only
    // turns the director.
    while (recorder.results.empty() && std::chrono::steady_clock::now() < deadline) {
        director->mainLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The client outlives the test, so without this it would go on being updated by every later
    // director frame.
    director->getScheduler()->unscheduleUpdateForTarget(client);
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_EQ(recorder.results[0].status, 200);
}

TEST_F(CurlManagerTest, ARequestWithoutATargetCompletesSilently) {
    client->sendCommand("echo", nullptr, nullptr, "x=1");
    // With no callback to wait for, the request count is the only sign: 1 right after submission,
    // 0 once done.
    EXPECT_EQ(client->getRequestCount(), 1u);
    runFrames([&] { return client->getRequestCount() == 0; });
    EXPECT_EQ(client->getRequestCount(), 0u);
}

}  // namespace

namespace {

TEST(CurlManagerTextTest, UrlencodeKeepsOnlyAlphanumericsAndAFewMarks) {
    EXPECT_EQ(CurlManager::urlencode("aZ09~!*()'"), "aZ09~!*()'");
    // Escapes use lower-case hex, and a space becomes %20 rather than a plus sign.
    EXPECT_EQ(CurlManager::urlencode("a b-_.&/"), "a%20b%2d%5f%2e%26%2f");
    // The explicit length keeps the zero byte in the string. 0xff must be treated as unsigned to
    // give exactly two digits.
    EXPECT_EQ(CurlManager::urlencode(std::string("\0\xff", 2)), "%00%ff");
}

}  // namespace
