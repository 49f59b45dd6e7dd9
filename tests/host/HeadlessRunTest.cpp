#include <gtest/gtest.h>
#include <json/reader.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "TempDir.h"

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

// Runs the `game` program, as scripts and CI do, and reads its state report.
namespace {

struct GameRun {
    int code = -1;
    std::string errors;
    Json::Value state;
};

GameRun runGame(const TempDir& dir, const std::string& arguments) {
    const std::string command = std::string(GAME_PROGRAM) + " --headless --data-dir " + dir.file("data") +
                                " --state " + dir.file("s.json") + " " + arguments + " 2>" + dir.file("err.txt");
    GameRun run;
    const int status = std::system(command.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = readFile(dir.file("err.txt"));
    std::istringstream json(readFile(dir.file("s.json")));
    std::string ignored;
    Json::parseFromStream(Json::CharReaderBuilder(), json, &run.state, &ignored);
    return run;
}

}  // namespace

TEST(HeadlessRun, RunsTheFramesAskedForAndReportsThem) {
    TempDir dir;
    const GameRun run = runGame(dir, "--frames 56");
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.state["frame"].asInt(), 56);
    EXPECT_EQ(run.state["scene"].asString(), "demo");
}

TEST(HeadlessRun, AScriptDrivesTouchesLifecycleAndTheBackKey) {
    TempDir dir;
    writeFile(dir.file("input.txt"),
              "1 down 100 100\n5 move 200 300\n6 up 300 500\n10 background\n20 foreground\n25 glreset\n30 back\n");
    const GameRun run = runGame(dir, "--frames 100 --script " + dir.file("input.txt"));
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.state["frame"].asInt(), 30);  // the back key ends the demo
    const Json::Value& demo = run.state["demo"];
    EXPECT_EQ(demo["touches"].asInt(), 1);
    EXPECT_EQ(demo["marker"][0].asFloat(), 300);
    EXPECT_EQ(demo["marker"][1].asFloat(), 500);
    // Ticks ran in frames 1 to 9 and 21 to 29: frame 0 and the first after the return get no time.
    EXPECT_NEAR(demo["spin"].asFloat(), 18 * 90.f / 56, 1e-3);
    EXPECT_EQ(run.state["app"]["backgrounds"].asInt(), 1);
    EXPECT_EQ(run.state["app"]["foregrounds"].asInt(), 1);
    EXPECT_EQ(run.state["app"]["glResets"].asInt(), 1);
}

TEST(HeadlessRun, MalformedOptionsAndScriptLinesExitWithTwoAndOneLine) {
    TempDir dir;
    writeFile(dir.file("bad.txt"), "0 tap 1 2\n4 fly 3 3\n");
    for (const std::string& arguments :
         {std::string("--frames 5 --bogus"), std::string("--frames"), "--frames 5 --script " + dir.file("bad.txt"),
          "--frames 5 --script " + dir.file("missing.txt")}) {
        const GameRun run = runGame(dir, arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}
