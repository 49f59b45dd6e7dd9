// The one log channel: lines reach a capture with their level and tag, go to stderr as
// "tag: text", and an error line (an API misused) fails the running test unless it is expected.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "LogWatch.h"
#include "engine/base/Log.h"

using engine::LogEntry;
using engine::LogLevel;

TEST(Log, LinesReachACaptureFormattedWithLevelAndTag) {
    std::vector<LogEntry> lines;
    {
        // Collects lines only until this block ends, so the line logged after it must not raise
        // the count above two.
        const testsupport::LogCapture capture([&](const LogEntry& entry) { lines.push_back(entry); });
        engine::logDebug("jniUtility", "class:%s value:%d", "a/B", 7);
        engine::logWarning("save", "cannot write %s", "x.xml");
    }
    engine::logInfo("audio", "after the capture");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Debug);
    EXPECT_EQ(lines[0].tag, "jniUtility");
    EXPECT_EQ(lines[0].text, "class:a/B value:7");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "cannot write x.xml");
}

TEST(Log, StderrLinesAreTagColonTextWithDebugMarked) {
    testing::internal::CaptureStderr();
    // Entries go straight to the stderr writer; only the debug one gets a level mark, the "D/"
    // before its tag.
    engine::writeLogToStderr({LogLevel::Warning, "game", "unknown option --bogus"});
    engine::writeLogToStderr({LogLevel::Debug, "SceneManager", "no scene for id 9"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "game: unknown option --bogus\nD/SceneManager: no scene for id 9\n");
}

TEST(Log, AnUnexpectedErrorLineFailsTheTest) {
    // The macro consumes the failure it waits for, so the test itself passes; without that failure
    // it would fail.
    EXPECT_NONFATAL_FAILURE(engine::logError("engine", "a misuse"), "unexpected error logged: engine: a misuse");
}

TEST(Log, AnExpectedErrorLineFailsNothingAndAMissingOneFails) {
    {
        // The text is matched as a part of the logged line, not as the whole of it.
        const testsupport::ExpectLogError expected("already has a parent");
        engine::logError("engine", "addChild of a node that already has a parent ignored");
    }
    // The missing line is reported when the expectation goes out of scope, so its whole life has
    // to lie inside the macro's statement.
    EXPECT_NONFATAL_FAILURE({ const testsupport::ExpectLogError expected("never logged"); },
                            "no error logged containing \"never logged\"");
    // Logged with no expectation alive, so a warning treated like an error would fail this test.
    engine::logWarning("engine", "warnings fail nothing");
}
