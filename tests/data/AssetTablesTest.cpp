/*
 * Loads the real tables from the built asset pack through ConfigManager::init() and checks the
 * data itself, not the loader. Each test walks one table and holds it to limits that the code
 * using it relies on: spacing of map starts, order and range of enemy rows, and usable honor
 * awards. The manager is a singleton, so the tables it loads here outlive the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ConfigManager.h"
#include "StringUtility.h"
#include "WXLogic.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

namespace {

// The tables the game ships, deciphered from the built asset pack, must load and must meet
// what the battle and the honor pages compute on.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setAssetsRoot(std::string(GAME_BINARY_DIR) + "/assets/pack");
        ASSERT_TRUE(config.init()) << config.loadError();
        // Empties the pool before any test reads, so the tests run on what the manager itself
        // keeps alive.
        engine::AutoreleasePool::shared().drain();
    }
    // The assets root is shared by the whole process, so later tests must not inherit the pack's
    // path.
    void TearDown() override { engine::FileUtils::getInstance()->setAssetsRoot(""); }
    ConfigManager& config = *ConfigManager::GetInstance();
};

// "2_3_4_5" becomes 2, 3, 4, 5. A part that is not a number becomes 0, which the lower bound of 1
// in the row test then rejects.
std::vector<int> kindsOf(const std::string& text) {
    std::vector<std::string> parts;
    StringUtility::splitK(text, '_', parts);
    std::vector<int> kinds;
    for (const std::string& part : parts) kinds.push_back(std::atoi(part.c_str()));
    return kinds;
}

TEST_F(ShippedTables, MapStartsLeaveRoomForTheDistanceMarks) {
    EXPECT_EQ(config.getMapValue(1), 0);
    // The last step compares map 54, the end of the table, with map 55, which comes from a
    // formula, so the seam is checked too.
    for (int map = 1; map <= 54; ++map) {
        const int gap = config.getMapValue(map + 1) - config.getMapValue(map);
        EXPECT_EQ(gap % 10, 0) << "map " << map;
        // Also catches starts that go backwards: a gap of -10 would pass the division by 10.
        EXPECT_GE(gap, 390) << "map " << map;
    }
}

TEST_F(ShippedTables, EnemyRowsAreSortedAndReachTheFormula) {
    engine::Array* rows = config.getEnemyScCfg();
    ASSERT_NE(rows, nullptr);
    int previous = 0;
    for (engine::Ref* object : *rows) {
        auto* row = static_cast<engine::Dictionary*>(object);
        const int distance = row->valueForKey("dis")->intValue();
        EXPECT_GT(distance, previous);
        previous = distance;
        std::vector<int> kinds = kindsOf(row->valueForKey("type")->getString());
        // A wave can hold the need type as well as the listed kinds, so it must keep to the same
        // range. Numbers above 1000 belong to the special enemies.
        kinds.push_back(row->valueForKey("needType")->intValue());
        for (int kind : kinds) {
            EXPECT_GE(kind, 1) << "row at " << distance;
            EXPECT_LE(kind, 1000) << "row at " << distance;
        }
    }
    // The formula takes over at 300000. A table ending earlier would leave a stretch where its
    // last row is simply repeated.
    EXPECT_GE(previous, 300000);
}

TEST_F(ShippedTables, HonorsRiseAndAwardFightingPetsOrCoins) {
    for (int list = 1; list <= 3; ++list) {
        // An empty list would skip the loop below and pass without a single check.
        ASSERT_GT(config.getHonnorListCount(list), 0) << "list " << list;
        int previous = 0;
        for (int i = 1; i <= config.getHonnorListCount(list); ++i) {
            const HonnorCfg honor = config.getHonnorCfg(list, i);
            EXPECT_GT(honor.md, previous) << list << "/" << i;
            previous = honor.md;
            EXPECT_FALSE(honor.word.empty());
            if (list == 3) {
                EXPECT_GT(honor.awardValue, 0) << "coins";
            } else {
                EXPECT_FALSE(WXLogic::getBBSpName_2(honor.awardValue).empty()) << "pet " << honor.awardValue;
            }
        }
    }
}

}  // namespace
