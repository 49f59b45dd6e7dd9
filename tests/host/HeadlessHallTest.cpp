// The game program from a fresh data folder: the loading screen leads to the hall, which
// shows its pieces, and a script that taps the hall's icons by their pictures opens each
// screen in turn, the back key bringing it home every time.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameRun.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;
using testsupport::writeFile;

std::set<std::string> shownImages(const Json::Value& state) {
    std::set<std::string> images;
    for (const Json::Value& node : state["nodes"])
        if (node["shown"].asBool() && node.isMember("image")) images.insert(node["image"].asString());
    return images;
}

TEST(HeadlessHall, AFreshStartShowsTheHallWithItsPieces) {
    TempDir dir;
    const GameRun run = runProgram(dir, "--frames 60");
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.state["scene"].asInt(), 5);
    const std::set<std::string> shown = shownImages(run.state);
    for (const char* image : {"first_logo.png", "first_d.png", "first_userinfo.png", "first_lvup.png", "first_pet.png",
                              "first_honnor.png", "first_prop.png", "pet_hecheng_left", "pet_hecheng_right", "first_q",
                              "First_btn_start_1", "av_1_1.png", "btn_s_star.png"})
        EXPECT_EQ(shown.count(image), 1u) << image;
    EXPECT_EQ(shown.count("pet_chuzhan_locked"), 0u) << "hero 1's page has no lock; the locked pages are off screen";
    EXPECT_TRUE(run.state["touch"].asBool());
    EXPECT_TRUE(run.state["busy"].isNull()) << "the connecting overlay is never seen";
    EXPECT_EQ(run.state["alerts"].size(), 0u);
}

TEST(HeadlessHall, EachIconTappedByItsPictureOpensItsScreenAndTheBackKeyReturns) {
    const struct {
        const char* icon;
        int scene;
    } icons[] = {{"first_userinfo.png", 9},
                 {"first_lvup.png", 8},
                 {"first_pet.png", 6},
                 {"first_honnor.png", 11},
                 {"first_prop.png", 7}};
    std::string script;
    std::vector<int> expected{1, 5};
    int frame = 60;
    for (const auto& icon : icons) {
        script += std::to_string(frame) + " tapimage " + icon.icon + "\n";
        script += std::to_string(frame + 40) + " back\n";
        expected.push_back(icon.scene);
        expected.push_back(5);
        frame += 80;
    }
    TempDir dir;
    writeFile(dir.file("s.txt"), script);
    const GameRun run = runProgram(dir, "--frames " + std::to_string(frame) + " --script " + dir.file("s.txt"));
    ASSERT_EQ(run.code, 0) << run.errors;
    std::vector<int> entered;
    for (const Json::Value& entry : run.state["scenes"]) entered.push_back(entry["id"].asInt());
    EXPECT_EQ(entered, expected);
    // Each visit is an entry of its own, numbered in turn, the hall's five returns too.
    for (Json::ArrayIndex i = 0; i < run.state["scenes"].size(); ++i)
        EXPECT_EQ(run.state["scenes"][i]["entry"].asUInt64(), i + 1) << "entry " << i;
    int clicks = 0;
    for (const Json::Value& sound : run.state["sounds"]) clicks += sound["file"].asString() == "ui_button.wav";
    EXPECT_EQ(clicks, 10) << "each icon and each way back";
}

}  // namespace
