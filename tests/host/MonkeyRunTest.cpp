// `game --headless --monkey SEED`: random play over the screens from a rich save, with the
// checks of every frame reported as "violations" and a non-zero exit when one fails.
#include <gtest/gtest.h>

#include <set>

#include "GameRun.h"
#include "SaveFiles.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;

constexpr int kMinuteFrames = 60 * 56;

std::set<int> scenesSeen(const Json::Value& state) {
    std::set<int> seen;
    for (const Json::Value& entry : state["scenes"]) seen.insert(entry["id"].asInt());
    return seen;
}

class MonkeyMinute : public ::testing::TestWithParam<int> {};

// The seeds CI plays, a minute of game time each (under the sanitizers too).
TEST_P(MonkeyMinute, PlaysTheScreensFromARichSaveAndFindsNothing) {
    TempDir dir;
    const GameRun run =
        runProgram(dir, "--monkey " + std::to_string(GetParam()) + " --frames " + std::to_string(kMinuteFrames));
    ASSERT_TRUE(run.state["violations"].isArray()) << run.errors;
    EXPECT_EQ(run.state["violations"].size(), 0u) << run.state["violations"].toStyledString();
    EXPECT_EQ(run.code, 0) << run.errors;
    // Around the hall: the pre-battle screen and at least three more.
    const std::set<int> seen = scenesSeen(run.state);
    EXPECT_TRUE(seen.count(5) && seen.count(13)) << run.state["scenes"].toStyledString();
    EXPECT_GE(seen.size(), 6u) << run.state["scenes"].toStyledString();
    // The rich save was written and played from: the gems are the monkey's, some spent.
    const int gems = run.state["player"]["gems"].asInt();
    EXPECT_GT(gems, 1000);
    EXPECT_LE(gems, 30000 + 10000);
    EXPECT_TRUE(testsupport::saveFilesAgree(dir.file("data")));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyMinute, ::testing::Values(1, 2, 3));

TEST(Monkey, TheSameSeedPlaysTheSameGame) {
    TempDir first, second;
    const GameRun a = runProgram(first, "--monkey 4 --frames 900");
    const GameRun b = runProgram(second, "--monkey 4 --frames 900");
    ASSERT_EQ(a.code, 0) << a.errors;
    ASSERT_GT(a.state["scenes"].size(), 3u);
    EXPECT_EQ(a.state["scenes"], b.state["scenes"]);
    EXPECT_EQ(a.state["player"], b.state["player"]);
}

TEST(Monkey, PlaysAnExistingSaveAsItIs) {
    TempDir dir;
    // A first run leaves an ordinary save: the new player's, with 25 gems.
    ASSERT_EQ(runProgram(dir, "--frames 60").code, 0);
    const GameRun run = runProgram(dir, "--monkey 5 --frames 120");
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_LE(run.state["player"]["gems"].asInt(), 25);
}

}  // namespace
