// The game program starts as the app does: the loading screen with its bar through the
// hall's sheets, then the hall with the menu music.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameRun.h"
#include "TempDir.h"
#include "engine/render/Image.h"

namespace {

using testsupport::TempDir;

TEST(GameStart, LoadsTheHallsSheetsThenEntersTheHallWithMenuMusic) {
    TempDir dir;
    const GameRun run = runProgram(dir, "--frames 200");
    ASSERT_EQ(run.code, 0) << run.errors;
    const Json::Value& scenes = run.state["scenes"];
    ASSERT_EQ(scenes.size(), 2u) << scenes.toStyledString();
    EXPECT_EQ(scenes[0]["id"].asInt(), 1);
    EXPECT_EQ(scenes[0]["frame"].asInt(), 0);
    EXPECT_EQ(scenes[1]["id"].asInt(), 5);
    EXPECT_EQ(run.state["scene"].asInt(), 5);  // the running scene's id
    EXPECT_TRUE(run.state["resourcesLoaded"].asBool());
    EXPECT_EQ(run.state["alerts"].size(), 0u);

    // Music 2 once, from the frame the hall came.
    int music = 0;
    for (const Json::Value& sound : run.state["sounds"]) {
        if (sound["call"].asString() != "play_music") continue;
        ++music;
        EXPECT_EQ(sound["file"].asString(), "background2.mp3");
        EXPECT_EQ(sound["frame"].asInt(), scenes[1]["frame"].asInt());
    }
    EXPECT_EQ(music, 1);
    // A new player: the new-player login, the facade, the loading screen's coin report.
    EXPECT_EQ(run.state["trace"][0].asString(), "HttpServerManager::login_2");
    EXPECT_EQ(run.state["trace"][1].asString(), "HttpServerManager::init");
}

TEST(GameStart, TheBarFillsFromTheLeftWhileTheSheetsLoad) {
    TempDir dir;
    // The pack's two hall sheets: the first is in at frame 9, the second at frame 12.
    const GameRun run = runProgram(dir, "--frames 20 --screenshot 10:" + dir.file("half.png"));
    ASSERT_EQ(run.code, 0) << run.errors;
    engine::Image shot, backdrop;
    ASSERT_TRUE(shot.initWithImageFile(dir.file("half.png")));
    ASSERT_TRUE(backdrop.initWithImageFile(GAME_BINARY_DIR "/assets/pack/Floading.png"));
    // Where the bar is empty the loading picture shows as it is.
    auto backdropShows = [&](int x, int y) {
        const unsigned char *a = shot.pixelAt(x, y), *b = backdrop.pixelAt(x, y);
        return std::abs(a[0] - b[0]) <= 2 && std::abs(a[1] - b[1]) <= 2 && std::abs(a[2] - b[2]) <= 2;
    };
    const int barRow = 800 - 254;  // the bar's centre line, counted from the top
    EXPECT_FALSE(backdropShows(150, barRow)) << "the left half of the bar (x 120 to 360) shows";
    EXPECT_TRUE(backdropShows(330, barRow)) << "the right half is still empty";
}

// A pack whose resource list names a sheet that is not there: the error box's line on stderr,
// the frames asked for on no scene, exit code 3.
TEST(GameStart, AStartUpStoppedOnItsErrorBoxExitsWithThree) {
    TempDir dir;
    const std::filesystem::path pack = GAME_BINARY_DIR "/assets/pack";
    std::filesystem::create_directories(dir.file("pack"));
    for (const auto& entry : std::filesystem::directory_iterator(pack))
        std::filesystem::create_symlink(entry.path(), dir.file("pack/" + entry.path().filename().string()));
    std::filesystem::remove(dir.file("pack/Image_android.plist"));
    testsupport::writeFile(
        dir.file("pack/Image_android.plist"),
        "<plist version=\"1.0\"><dict><key>LoadingPlist</key><string>nowhere.plist</string></dict></plist>");
    const GameRun run = runProgram(dir, "--frames 20 --assets " + dir.file("pack"));
    EXPECT_EQ(run.code, 3) << run.errors;
    EXPECT_NE(run.errors.find("错误: 资源管理器启动失败"), std::string::npos) << run.errors;
    EXPECT_EQ(run.state["scenes"].size(), 0u);
}

}  // namespace
