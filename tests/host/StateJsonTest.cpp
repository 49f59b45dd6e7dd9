// The state report's view of the screen and of the record: the shown nodes, the touch switch,
// the busy overlay, the alert boxes and the player's record in memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameRun.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;

const Json::Value* findNode(const Json::Value& nodes, const std::string& image) {
    for (const Json::Value& node : nodes)
        if (node["image"].asString() == image) return &node;
    return nullptr;
}

TEST(StateJson, TheHallIsReportedNodeByNodeWithTheTouchSwitchAndNoOverlay) {
    TempDir dir;
    const GameRun run = runProgram(dir, "--frames 100");
    ASSERT_EQ(run.code, 0) << run.errors;
    const Json::Value& nodes = run.state["nodes"];
    ASSERT_GT(nodes.size(), 10u);
    for (const Json::Value& node : nodes) {
        EXPECT_TRUE(node["kind"].isString());
        ASSERT_EQ(node["rect"].size(), 4u) << node.toStyledString();
        EXPECT_TRUE(node["shown"].isBool());
    }
    // The scene base's background by its image key, first in drawing order.
    EXPECT_EQ(nodes[0]["image"].asString(), "First_bg");
    EXPECT_EQ(nodes[0]["kind"].asString(), "sprite");
    const float screen[] = {0, 0, 480, 800};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(nodes[0]["rect"][i].asFloat(), screen[i]);
    // A frame by its name; the start button's picture under its button.
    ASSERT_NE(findNode(nodes, "first_lvup.png"), nullptr);
    const Json::Value* start = findNode(nodes, "First_btn_start_1");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE((*start)["shown"].asBool());
    EXPECT_NEAR((*start)["rect"][0].asDouble() + (*start)["rect"][2].asDouble() / 2, 240, 0.01);
    EXPECT_NEAR((*start)["rect"][1].asDouble() + (*start)["rect"][3].asDouble() / 2, 191.75, 0.01);
    // Off-screen carousel pages are listed, not shown; the hidden stamina label is not listed.
    const Json::Value* page4 = findNode(nodes, "av_4_1.png");
    ASSERT_NE(page4, nullptr);
    EXPECT_FALSE((*page4)["shown"].asBool());
    for (const Json::Value& node : nodes) EXPECT_NE(node["text"].asString(), "10");

    EXPECT_EQ(run.state["touch"], true);
    EXPECT_TRUE(run.state["busy"].isNull());
    EXPECT_EQ(run.state["alerts"].size(), 0u);
    // No checks ran: the list is there, empty.
    ASSERT_TRUE(run.state["violations"].isArray());
    EXPECT_EQ(run.state["violations"].size(), 0u);
}

TEST(StateJson, ThePlayerIsTheWholeRecordTheScreensChange) {
    TempDir dir;
    const GameRun run = runProgram(dir, "--frames 100");
    ASSERT_EQ(run.code, 0) << run.errors;
    const Json::Value& player = run.state["player"];
    for (const char* number : {"coins",         "gems",
                               "gold",          "tili",
                               "chuzhanKeng",   "currentHero",
                               "item5",         "item6",
                               "item7",         "recodeHighValue",
                               "recodeLevel",   "recodeOnceHigh",
                               "mapDistance",   "weekNum",
                               "weekDis",       "weekDis2",
                               "honnorLgGb",    "honnorLgRec",
                               "honnorOnceRec", "upLevelStage",
                               "shareDay",      "shareCount",
                               "shareTotal",    "likeDay",
                               "likeCount",     "likeMax",
                               "isFirstP2",     "isFirstP3",
                               "isFirstP4",     "isFirstP5",
                               "pingFen",       "addFA1",
                               "fx1",           "fx2"})
        EXPECT_TRUE(player[number].isInt()) << number;
    for (const char* text : {"tiliTime", "chuzhanList", "kingsOwned"}) EXPECT_TRUE(player[text].isString()) << text;
    for (const char* perHero : {"heroOwned", "atkLevel", "hpLevel"}) EXPECT_EQ(player[perHero].size(), 7u) << perHero;
    EXPECT_EQ(player["defLevel"].size(), 3u);
    ASSERT_EQ(player["petSlot"].size(), 7u);
    EXPECT_EQ(player["petSlot"][0].size(), 2u);
    EXPECT_TRUE(player["pets"].isArray());
    for (const char* claims : {"awardGb", "awardRec", "awardOnce"}) EXPECT_TRUE(player[claims].isObject()) << claims;
    // A new player after the hall's stamina reading.
    EXPECT_EQ(player["coins"].asInt(), 0);
    EXPECT_EQ(player["gems"].asInt(), 0);
    EXPECT_EQ(player["tili"].asInt(), 10);
    EXPECT_EQ(player["chuzhanKeng"].asInt(), 1);
    EXPECT_EQ(player["heroOwned"][0].asInt(), 1);
}

// A folder where "user.xml" is a directory refuses every save of the player: each failure is
// reported, and the hall tells the player once in a box of ours.
TEST(StateJson, FailedSavesAreListedAndThePlayerIsToldOnce) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("data/user.xml"));
    const GameRun run = runProgram(dir, "--frames 300");
    ASSERT_EQ(run.code, 0) << run.errors;
    const Json::Value& failures = run.state["saveErrors"];
    ASSERT_GE(failures.size(), 1u) << run.state.toStyledString();
    for (const Json::Value& failure : failures) {
        EXPECT_EQ(failure["file"].asString(), "user.xml");
        EXPECT_EQ(failure["error"].asString(), "Is a directory");
        EXPECT_TRUE(failure["frame"].isIntegral());
    }
    EXPECT_EQ(run.state["scene"].asInt(), 5);
    ASSERT_EQ(run.state["alerts"].size(), 1u) << run.state["alerts"].toStyledString();
    EXPECT_EQ(run.state["alerts"][0]["text"].asString(), "存档失败，刚才的进度没有保存，请检查存储空间");

    std::filesystem::remove(dir.file("data/user.xml"));
    const GameRun again = runProgram(dir, "--frames 100");
    EXPECT_EQ(again.state["saveErrors"].size(), 0u) << again.state["saveErrors"].toStyledString();
    EXPECT_EQ(again.state["alerts"].size(), 0u);
}

}  // namespace
