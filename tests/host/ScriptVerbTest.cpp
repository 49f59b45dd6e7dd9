// The script verbs that tap nodes by what they show, run through the game program: a tap that
// reaches its node, the nth of several, and the lines that fail the run because the node is
// hidden, off screen, clipped by a scroll view's window or not there at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;
using testsupport::writeFile;

// The hero list's rows dragged up by 200 points and held still before the release, so the
// list stays there: the row of hero 4 is then above the list's window, still on screen.
const std::string kDragTheListUp =
    "60 down 240 300\n61 move 240 320\n62 move 240 360\n63 move 240 400\n64 move 240 440\n65 move 240 480\n"
    "66 move 240 500\n67 move 240 500\n68 move 240 500\n69 up 240 500\n";

struct VerbCase {
    const char* name;
    const char* startScene;
    std::string script;
    int code;
    std::string error;  // the one line that names the failed line, if any
};

bool shownImage(const Json::Value& state, const std::string& image) {
    for (const Json::Value& node : state["nodes"])
        if (node["image"].asString() == image && node["shown"].asBool()) return true;
    return false;
}

TEST(ScriptVerbs, ANodeVerbTapsAShownNodeOrFailsTheRunNamingTheLine) {
    const VerbCase cases[] = {
        {"a hall icon by its frame", "5", "100 tapimage first_lvup.png\n", 0, ""},
        {"the second of two", "5", "100 tapimage first_q 2\n", 0, ""},
        {"a label by its text", "9", "100 taptext 100\n", 0, ""},
        {"the hidden stamina label", "5", "100 taptext 10\n", 2,
         "game: s.txt:1: taptext 10: no shown node 1 of text \"10\" (0 shown, 1 hidden, 0 off screen, 0 clipped)"},
        {"a carousel page off screen", "5", "100 tapimage av_4_1.png\n", 2,
         "game: s.txt:1: tapimage av_4_1.png: no shown node 1 of image av_4_1.png (0 shown, 0 hidden, 1 off screen, 0 clipped)"},
        {"a row outside the list's window", "9", kDragTheListUp + "100 tapimage char_4\n", 2,
         "game: s.txt:11: tapimage char_4: no shown node 1 of image char_4 (0 shown, 0 hidden, 0 off screen, 1 clipped)"},
        {"more than there are", "5", "100 tapimage first_q 3\n", 2,
         "game: s.txt:1: tapimage first_q 3: no shown node 3 of image first_q (2 shown, 0 hidden, 0 off screen, 0 clipped)"},
        {"nothing of that name", "5", "100 taptext \"开 始\"\n", 2,
         "game: s.txt:1: taptext 开 始: no shown node 1 of text \"开 始\" (0 shown, 0 hidden, 0 off screen, 0 clipped)"},
    };
    for (const VerbCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeFile(dir.file("s.txt"), c.script);
        const GameRun run =
            runProgram(dir, std::string("--frames 130 --start-scene ") + c.startScene + " --script s.txt",
                       "cd " + dir.path() + " && " GAME_PROGRAM " --headless");
        EXPECT_EQ(run.code, c.code) << run.errors;
        if (c.error.empty()) continue;
        EXPECT_NE(run.errors.find(c.error + "\n"), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("game: "), run.errors.rfind("game: ")) << "one line of the program's own";
        EXPECT_EQ(run.state["frame"].asInt(), 100) << "the run stops at the failed line, its report written";
    }
}

TEST(ScriptVerbs, TheTappedNodesDoWhatATapThereDoes) {
    TempDir icon, arrow, price;
    writeFile(icon.file("s.txt"), "100 tapimage first_lvup.png\n");
    writeFile(arrow.file("s.txt"), "100 tapimage first_q 2\n");
    writeFile(price.file("s.txt"), "100 taptext 100\n");
    const GameRun toUpgrades = runProgram(icon, "--frames 130 --script " + icon.file("s.txt"));
    const GameRun nextPage = runProgram(arrow, "--frames 130 --script " + arrow.file("s.txt"));
    const GameRun buy = runProgram(price, "--frames 160 --start-scene 9 --script " + price.file("s.txt"));
    ASSERT_EQ(toUpgrades.code, 0) << toUpgrades.errors;
    ASSERT_EQ(nextPage.code, 0) << nextPage.errors;
    ASSERT_EQ(buy.code, 0) << buy.errors;
    // The first shown price is a hero's row: without gems its purchase offers the recharge.
    ASSERT_EQ(buy.state["alerts"].size(), 1u);
    const Json::Value& box = buy.state["alerts"][0];
    EXPECT_EQ(box["kind"].asString(), "alert");
    EXPECT_EQ(box["type"].asInt(), 2);
    EXPECT_EQ(box["text"].asString(), "宝石不够了，现在充值吗？");
    ASSERT_EQ(box["buttons"].size(), 2u) << box.toStyledString();
    EXPECT_EQ(box["buttons"][0].asString(), "shop_btn_cz");
    EXPECT_EQ(box["buttons"][1].asString(), "fuhuo_btn_cancel");
    EXPECT_EQ(toUpgrades.state["scene"].asInt(), 8) << "the upgrade icon";
    EXPECT_EQ(nextPage.state["scene"].asInt(), 5);
    EXPECT_TRUE(shownImage(nextPage.state, "av_4_1.png")) << "the right arrow turned to hero 4's page";
    EXPECT_FALSE(shownImage(nextPage.state, "av_1_1.png"));
}

}  // namespace
