// The game program into the battle from a save, the hero steered by the host's bot.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "GameRun.h"
#include "TempDir.h"

namespace {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

TEST(HeadlessBattle, TheBotFliesAndFightsAndTheReportShowsTheRun) {
    TempDir dir;
    const GameRun run =
        runProgram(dir, "--start-scene 3 --bot --seed 3 --frames 3000 --screenshot 2999:" + dir.file("b.png"));
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.state["scene"].asInt(), 3);
    // The road into the battle: loading, the hall, then the battle.
    std::vector<int> scenes;
    for (const Json::Value& entry : run.state["scenes"]) scenes.push_back(entry["id"].asInt());
    EXPECT_EQ(scenes, (std::vector<int>{1, 5, 3}));
    const Json::Value& battle = run.state["battle"];
    EXPECT_TRUE(battle["running"].asBool());
    EXPECT_GT(battle["distance"].asInt(), 0);
    EXPECT_EQ(battle["distance"].asInt() % 10, 0);
    EXPECT_GT(battle["kills"].asInt(), 0);
    EXPECT_GT(battle["health"].asInt(), 0);
    EXPECT_EQ(battle["lineupStep"].asInt(), 1);
    for (const char* count : {"enemies", "stones", "shots", "pooled", "coins"})
        EXPECT_TRUE(battle[count].isUInt()) << count;
    EXPECT_FALSE(battle["boss"]["present"].asBool()) << "no boss in map 1";
    EXPECT_EQ(battle["boss"]["health"], 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("b.png")));
    bool battleMusic = false;
    for (const Json::Value& sound : run.state["sounds"])
        battleMusic |= sound["call"].asString() == "play_music" && sound["file"].asString() == "background1.mp3";
    EXPECT_TRUE(battleMusic);
}

// The seed, the save, the script and the frames fix everything the report shows, to the byte:
// the draws, the device clock, the sounds and the frames they came in.
TEST(HeadlessBattle, TheSameSeedAndSaveGiveTheSameRun) {
    TempDir first, second;
    const std::string script = "pause.txt";
    for (const TempDir* dir : {&first, &second})
        writeFile(dir->file(script), "900 tap 435 41.65\n1000 tap 240 524.95\n");
    const GameRun a = runProgram(first, "--start-scene 3 --bot --seed 11 --frames 2600 --script " + first.file(script));
    const GameRun b =
        runProgram(second, "--start-scene 3 --bot --seed 11 --frames 2600 --script " + second.file(script));
    ASSERT_EQ(a.code, 0) << a.errors;
    ASSERT_EQ(b.code, 0) << b.errors;
    EXPECT_GT(a.state["battle"]["waves"].asInt(), 15);
    EXPECT_EQ(a.state["battle"], b.state["battle"]);
    EXPECT_EQ(readFile(first.file("s.json")), readFile(second.file("s.json")));
}

// The bot steers whatever way the battle came: here the hall's start, then the pre-battle
// screen's, both tapped by their picture.
TEST(HeadlessBattle, TheBotSteersABattleEnteredThroughTheScreens) {
    TempDir dir;
    writeFile(dir.file("start.txt"), "100 tapimage First_btn_start_1\n200 tapimage First_btn_start_1\n");
    const GameRun run = runProgram(dir, "--bot --seed 3 --frames 1800 --script " + dir.file("start.txt"));
    ASSERT_EQ(run.code, 0) << run.errors;
    std::vector<int> scenes;
    for (const Json::Value& entry : run.state["scenes"]) scenes.push_back(entry["id"].asInt());
    EXPECT_EQ(scenes, (std::vector<int>{1, 5, 13, 3}));
    const Json::Value& battle = run.state["battle"];
    EXPECT_TRUE(battle["running"].asBool());
    EXPECT_GT(battle["distance"].asInt(), 0);
    EXPECT_GT(battle["kills"].asInt(), 0) << "the bot's hero shoots its way up";
    EXPECT_FALSE(battle["dead"].asBool());
}

// The whole road of a short run: into the battle, the pause button, home from the pause
// menu, the booking, the result screen; the booked record is in the report and in the save.
TEST(HeadlessBattle, GoingHomeFromThePauseMenuBooksTheRunAndShowsTheResult) {
    TempDir dir;
    testsupport::writeFile(dir.file("home.txt"), "500 tap 435 41.65\n560 tap 240 275.05\n");
    const GameRun run = runProgram(dir, "--start-scene 3 --bot --seed 3 --frames 700 --script " + dir.file("home.txt"));
    ASSERT_EQ(run.code, 0) << run.errors;
    std::vector<int> scenes;
    for (const Json::Value& entry : run.state["scenes"]) scenes.push_back(entry["id"].asInt());
    EXPECT_EQ(scenes, (std::vector<int>{1, 5, 3, 10}));
    const Json::Value& result = run.state["result"];
    EXPECT_TRUE(result["booked"].asBool());
    const int distance = result["runDistance"].asInt();
    EXPECT_GT(distance, 0);
    EXPECT_EQ(run.state["record"]["recodeHighValue"].asInt(), distance);
    const std::string saved = testsupport::readFile(dir.file("data/user.xml"));
    EXPECT_NE(saved.find("<user_RecodeHighValue>" + std::to_string(distance) + "<"), std::string::npos);
}

}  // namespace
