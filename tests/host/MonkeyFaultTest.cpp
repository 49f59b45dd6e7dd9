// Each check of the monkey fires on a fault planted in a test build of the game, so that a
// run without violations means something.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;

struct Planted {
    const char* fault;
    long seed;
    long frames;
    const char* check;  // the violation it must cause (the start of its "check")
};

void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.fault; }

class PlantedFault : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedFault, IsReportedAsAViolationAndFailsTheRun) {
    const Planted& planted = GetParam();
    TempDir dir;
    const GameRun run =
        runProgram(dir, "--monkey " + std::to_string(planted.seed) + " --frames " + std::to_string(planted.frames),
                   std::string("PLANT=") + planted.fault + " " + PLANTED_GAME_PROGRAM + " --headless");
    EXPECT_EQ(run.code, 4) << run.errors;
    const Json::Value& violations = run.state["violations"];
    ASSERT_GE(violations.size(), 1u) << run.errors;
    bool found = false;
    for (const Json::Value& violation : violations) {
        found = found || violation["check"].asString().rfind(planted.check, 0) == 0;
        EXPECT_GT(violation["frame"].asInt(), 0);
        EXPECT_TRUE(violation["inputs"].isArray());
    }
    EXPECT_TRUE(found) << violations.toStyledString();
}

INSTANTIATE_TEST_SUITE_P(Faults, PlantedFault,
                         ::testing::Values(Planted{"overcharge", 5, 400, "purchase took more than its price"},
                                           Planted{"box-price", 1, 705, "purchase above the box's price"},
                                           Planted{"free-gems", 1, 705, "gems given without a payment"},
                                           Planted{"negative-coins", 1, 705, "coins negative"},
                                           Planted{"touch-off", 1, 1100, "touch off with nothing shown"},
                                           Planted{"broken-sidecar", 1, 705, "saves agree"},
                                           Planted{"soft-lock", 1, 2100, "hall not reached"}),
                         [](const ::testing::TestParamInfo<Planted>& param) {
                             std::string name = param.param.fault;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// The shop's quantity dialog holds the top bar off while it is open; going home, the monkey
// closes it as a player would instead of finding the home button dead.
TEST(PlantedFault, AScreensOwnDialogOnTheWayHomeIsClosed) {
    TempDir dir;
    const GameRun run = runProgram(dir, "--monkey 1 --frames 1900",
                                   std::string("PLANT=quantity-dialog ") + PLANTED_GAME_PROGRAM + " --headless");
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.state["violations"].size(), 0u) << run.state["violations"].toStyledString();
    // The shop entered for the plant, at the first way home, then the hall.
    int shopThenHall = 0;
    for (const Json::Value& entered : run.state["scenes"]) {
        const int id = entered["id"].asInt();
        if (shopThenHall == 0 && id == 7 && entered["frame"].asInt() >= 30 * 56) shopThenHall = 1;
        if (shopThenHall == 1 && id == 5) shopThenHall = 2;
    }
    EXPECT_EQ(shopThenHall, 2) << run.state["scenes"].toStyledString();
}

TEST(PlantedFault, NoneGivesACleanRun) {
    TempDir dir;
    const GameRun run = runProgram(dir, "--monkey 1 --frames 705", std::string(PLANTED_GAME_PROGRAM) + " --headless");
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.state["violations"].size(), 0u) << run.state["violations"].toStyledString();
}

}  // namespace
