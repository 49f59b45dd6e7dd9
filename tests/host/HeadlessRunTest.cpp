/*
 * Starts the built game program on its demo scene and judges it by what the run leaves behind: the
 * exit code, the error output and a JSON state. Each test writes its script into a TempDir, runs
 * the game to its end through runGame, and then reads the returned GameRun. The codes seen here
 * are 0 for a good run, 1 for a screenshot that could not be delivered, and 2 for options or
 * scripts that cannot be read.
 */
#include <gtest/gtest.h>
#include <json/reader.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "GameRun.h"
#include "TempDir.h"
#include "engine/render/Image.h"

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

const std::string kHeadless = std::string(GAME_PROGRAM) + " --headless";
// A window on SDL's offscreen video driver: the window path without a display. The GL driver
// that SDL loads at run time keeps allocations that LeakSanitizer cannot even name, so leak
// checking is off for this one program (the headless runs keep it).
const std::string kWindowed =
    std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ") + GAME_PROGRAM;

// The host's tests run its demo.
GameRun runGame(const TempDir& dir, const std::string& arguments, const std::string& launcher = kHeadless) {
    return runProgram(dir, "--start-scene demo " + arguments, launcher);
}

}  // namespace

TEST(HeadlessRun, RunsTheFramesAskedForAndReportsThem) {
    TempDir dir;
    const GameRun run = runGame(dir, "--frames 56");
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.state["frame"].asInt(), 56);
    EXPECT_EQ(run.state["scene"].asString(), "demo");
}

TEST(HeadlessRun, TheWindowRunTakesTheSameScriptAtTheAnimationInterval) {
    TempDir dir;
    writeFile(dir.file("input.txt"), "2 tap 100 700\n4 glreset\n");
    const GameRun run = runGame(dir, "--frames 20 --script " + dir.file("input.txt"), kWindowed);
    // Stop here on a failed run, so that its errors are printed and not a string of mismatches in
    // the state.
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.state["app"]["glResets"].asInt(), 1);
    EXPECT_EQ(run.state["frame"].asInt(), 20);
    // A scripted tap is a press and a release together, and counts as one touch.
    EXPECT_EQ(run.state["demo"]["touches"].asInt(), 1);
    EXPECT_EQ(run.state["demo"]["marker"][0].asFloat(), 100);
    EXPECT_EQ(run.state["demo"]["marker"][1].asFloat(), 700);
}

TEST(HeadlessRun, RunsWithAndWithoutItsJavaSideAndReportsThePlayer) {
    // Each pass takes a new TempDir, so the second run does not start from files the first one
    // left.
    for (const char* java : {"", "--no-java "}) {
        TempDir dir;
        writeFile(dir.file("input.txt"), "2 pay ok\n3 pay cancel\n");
        const GameRun run = runGame(dir, std::string(java) + "--frames 5 --script " + dir.file("input.txt"));
        EXPECT_EQ(run.code, 0) << java << run.errors;
        EXPECT_EQ(run.errors.find("without Java"), std::string::npos) << run.errors;
        EXPECT_EQ(run.state["frame"].asInt(), 5) << java;
        // JsonCpp gives null for a missing key, and asInt would turn that into 0; isInt fails on
        // it, so the player must really be in the report.
        EXPECT_TRUE(run.state["player"]["coins"].isInt()) << java;
        EXPECT_TRUE(run.state["player"]["gems"].isInt()) << java;
    }
}

TEST(HeadlessRun, AScriptDrivesTouchesLifecycleAndTheBackKey) {
    TempDir dir;
    writeFile(dir.file("input.txt"),
              "1 down 100 100\n5 move 200 300\n6 up 300 500\n10 background\n20 foreground\n25 glreset\n30 back\n");
    const GameRun run = runGame(dir, "--frames 100 --script " + dir.file("input.txt"));
    ASSERT_EQ(run.code, 0) << run.errors;
    // Script events come before their frame, so with the back key at 30 the frames 0 to 29 ran,
    // not the 100 asked for.
    EXPECT_EQ(run.state["frame"].asInt(), 30);  // the back key ends the demo
    const Json::Value& demo = run.state["demo"];
    // Down, move and up make one touch, and the marker stays where the finger was lifted.
    EXPECT_EQ(demo["touches"].asInt(), 1);
    EXPECT_EQ(demo["marker"][0].asFloat(), 300);
    EXPECT_EQ(demo["marker"][1].asFloat(), 500);
    // Ticks ran in frames 1 to 9 and 21 to 29: frame 0 and the first after the return get no time.
    EXPECT_NEAR(demo["spin"].asFloat(), 18 * 90.f / 56, 1e-3);
    EXPECT_EQ(run.state["app"]["backgrounds"].asInt(), 1);
    EXPECT_EQ(run.state["app"]["foregrounds"].asInt(), 1);
    EXPECT_EQ(run.state["app"]["glResets"].asInt(), 1);
}

TEST(HeadlessRun, ScreenshotsShowTheDemoSceneAndTheDrawCallsAreReported) {
    TempDir dir;
    // Frames count from 0, so 59 is the last of 60. The later picture is asked for first: the
    // options need not be in frame order.
    const GameRun run =
        runGame(dir, "--frames 60 --screenshot 59:" + dir.file("out.png") + " --screenshot 3:" + dir.file("early.png"));
    ASSERT_EQ(run.code, 0) << run.errors;
    // The second run loses its GL context halfway, at frame 30; its picture at 59 must match the
    // undisturbed ones at the points below.
    writeFile(dir.file("input.txt"), "30 glreset\n");
    const GameRun reset =
        runGame(dir, "--frames 60 --screenshot 59:" + dir.file("after.png") + " --script " + dir.file("input.txt"));
    ASSERT_EQ(reset.code, 0) << reset.errors;
    for (const char* name : {"out.png", "early.png", "after.png"}) {
        engine::Image shot;
        ASSERT_TRUE(shot.initWithImageFile(dir.file(name))) << name;
        EXPECT_EQ(shot.getWidth(), 480);
        EXPECT_EQ(shot.getHeight(), 800);
        const unsigned char* background = shot.pixelAt(5, 5);  // the demo's dark blue
        EXPECT_EQ(background[0], 20) << name;
        EXPECT_EQ(background[2], 60) << name;
        const unsigned char* marker = shot.pixelAt(240, 400);  // the yellow marker at the centre
        EXPECT_EQ(marker[0], 255) << name;
        EXPECT_EQ(marker[1], 200) << name;
    }
    // At least one call shows that something was drawn; the upper bound catches a scene whose
    // drawing falls apart into many calls.
    EXPECT_GE(reset.state["drawCalls"].asInt(), 1);
    EXPECT_LE(reset.state["drawCalls"].asInt(), 3);

    // A run of 5 frames ends with frame 4, so the picture of frame 9 is never taken, and that
    // alone fails the run.
    const GameRun unreached = runGame(dir, "--frames 5 --screenshot 9:" + dir.file("late.png"));
    EXPECT_EQ(unreached.code, 1);
    // The folder no/dir was not created in the TempDir, so the file cannot be written.
    const GameRun unwritable = runGame(dir, "--frames 5 --screenshot 2:" + dir.file("no/dir/x.png"));
    EXPECT_EQ(unwritable.code, 1);
}

TEST(HeadlessRun, MalformedOptionsAndScriptLinesExitWithTwoAndOneLine) {
    TempDir dir;
    // The first line is good and the second has an unknown verb: one bad line is enough to refuse
    // the script.
    writeFile(dir.file("bad.txt"), "0 tap 1 2\n4 fly 3 3\n");
    for (const std::string& arguments :
         {std::string("--frames 5 --bogus"), std::string("--frames"), "--frames 5 --script " + dir.file("bad.txt"),
          "--frames 5 --script " + dir.file("missing.txt")}) {
        const GameRun run = runGame(dir, arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        // One newline in the whole error output means one line of explanation, with no usage text
        // after it.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}
