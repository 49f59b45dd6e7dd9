// The game program started in each scene a player reaches from the hall.
#include <gtest/gtest.h>

#include <vector>

#include "GameRun.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;

// Starts the game program for 60 frames with a scene id on the command line and judges the run by
// its exit code, its error text and the scene history in its state report. The helper turns that
// history into ids in order of entry, so a test compares the whole route, such as 1, 5, 9, and a
// detour or a second visit would fail it.
std::vector<int> scenesEntered(const GameRun& run) {
    std::vector<int> scenes;
    for (const Json::Value& entry : run.state["scenes"]) scenes.push_back(entry["id"].asInt());
    return scenes;
}

TEST(StartScene, EachSceneIsEnteredFromTheHallOnceTheLoadingIsDone) {
    for (int scene : {6, 7, 8, 9, 11, 13}) {
        TempDir dir;
        const GameRun run = runProgram(dir, "--frames 60 --start-scene " + std::to_string(scene));
        ASSERT_EQ(run.code, 0) << scene << ": " << run.errors;
        EXPECT_EQ(scenesEntered(run), (std::vector<int>{1, 5, scene}));
        EXPECT_EQ(run.state["scene"].asInt(), scene);
        // The frame after the hall came.
        EXPECT_EQ(run.state["scenes"][2]["frame"].asInt(), run.state["scenes"][1]["frame"].asInt() + 1) << scene;
    }
}

TEST(StartScene, TheHallIsWhereTheLaunchLeads) {
    TempDir dir;
    const GameRun run = runProgram(dir, "--frames 60 --start-scene 5");
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(scenesEntered(run), (std::vector<int>{1, 5}));
}

TEST(StartScene, AnIdWithNoSceneToStartInIsAMalformedOption) {
    TempDir dir;
    const GameRun run = runProgram(dir, "--frames 60 --start-scene 4");
    EXPECT_EQ(run.code, 2);
    // The text is compared whole, so a second line of errors would fail this as well.
    EXPECT_EQ(run.errors, "game: bad value '4' for --start-scene\n");
}

}  // namespace
