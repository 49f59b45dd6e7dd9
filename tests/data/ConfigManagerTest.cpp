/*
 * Checks ConfigManager in two groups. The ConfigFormulas tests call static functions that compute
 * pet, hero, enemy and boss values from numbers alone and need no loaded tables. The ConfigTables
 * tests first load a small configuration, then read map starts and honors back, or break one
 * detail of it and expect a refusal with a reason. The manager is a singleton, so a loaded
 * configuration stays until the next successful load.
 */
#include <gtest/gtest.h>

#include "ConfigManager.h"
#include "GameDataFixture.h"
#include "engine/base/Array.h"

namespace {

// The first line holds the inputs, the rest the expected results in the order the test compares
// them.
struct PetCase {
    int petId, exp;
    int level, percent, feedCost, feedExp, atk;
    float interval;
    int sellable, price, fighting, growth;
};

TEST(ConfigFormulas, PetValuesFromIdAndExperience) {
    // Level 2 starts at 5000 experience and level 3 at 12500, so 4999 is still level 1 at 99
    // percent. Attack is the base plus growth for each level gained: 10 + 99 × 3 = 307 for pet 101
    // at level 100. The percent ignores the level cap: 20100000 lies 100000 into the step of
    // 317500 that starts at 20000000, which gives 31.
    const PetCase cases[] = {
        {101, 0, 1, 0, 500, 15000, 10, 0.04f, 1, 500, 1, 3},
        {101, 4999, 1, 99, 500, 15000, 10, 0.04f, 1, 500, 1, 3},
        {101, 5000, 2, 0, 500, 15000, 13, 0.04f, 1, 650, 1, 3},
        {206, 12500, 3, 0, 500, 15000, 162, 0.04f, 0, 3000, 1, 6},
        {1001, 0, 1, 0, 500, 15000, 300, 0.04f, 0, 8000, 1, 9},
        {2002, 123456, 9, 53, 1500, 15000, 1, 0.3f, 1, 1500, 0, 0},
        {2001, 0, 1, 0, 200, 15000, 1, 0.3f, 1, 200, 0, 0},
        {2003, 0, 1, 0, 3000, 15000, 1, 0.3f, 1, 3000, 0, 0},
        // Several million: level 100 with the band above 60; the attack keeps to the cap.
        {101, 20100000, 100, 31, 2500, 75000, 307, 0.04f, 1, 15350, 1, 3},
        // A negative experience (a damaged record) reads as none.
        {101, -50, 1, 0, 500, 15000, 10, 0.04f, 1, 500, 1, 3},
    };
    for (const PetCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.petId) + " at " + std::to_string(c.exp));
        const BaobaoCfg cfg = ConfigManager::getBaobaoCfg(c.petId, c.exp);
        EXPECT_EQ(cfg.level, c.level);
        EXPECT_EQ(cfg.percent, c.percent);
        EXPECT_EQ(cfg.feedCost, c.feedCost);
        EXPECT_EQ(cfg.feedExp, c.feedExp);
        EXPECT_EQ(cfg.atk, c.atk);
        EXPECT_FLOAT_EQ(cfg.gunInterval, c.interval);
        EXPECT_EQ(cfg.sellable, c.sellable);
        EXPECT_EQ(cfg.salePrice, c.price);
        EXPECT_EQ(cfg.fighting, c.fighting);
        EXPECT_EQ(cfg.growth, c.growth);
    }
}

TEST(ConfigFormulas, FeedingBandsFollowTheLevel) {
    // T(i) = 1250 i^2 + 3750 i: the first experience of level L is T(L - 1).
    auto firstExpOf = [](int level) { return 1250 * (level - 1) * (level - 1) + 3750 * (level - 1); };
    // Takes both sides of each band edge, at the exact experience where the level begins. Level 16
    // starts at 1250 × 225 + 3750 × 15 = 337500. Each band adds 500 to the cost and 15000 to the
    // experience gained.
    const int bands[][3] = {{15, 500, 15000},  {16, 1000, 30000}, {30, 1000, 30000}, {31, 1500, 45000},
                            {45, 1500, 45000}, {46, 2000, 60000}, {60, 2000, 60000}, {61, 2500, 75000}};
    for (const auto& band : bands) {
        const BaobaoCfg cfg = ConfigManager::getBaobaoCfg(305, firstExpOf(band[0]));
        EXPECT_EQ(cfg.level, band[0]);
        EXPECT_EQ(cfg.feedCost, band[1]) << "level " << band[0];
        EXPECT_EQ(cfg.feedExp, band[2]) << "level " << band[0];
    }
    // The largest experience still yields a level and a percent, never a fault.
    EXPECT_EQ(ConfigManager::getBaobaoCfg(101, INT32_MAX).level, 100);
}

TEST(ConfigFormulas, HeroEnemyAndBossValues) {
    EXPECT_EQ(ConfigManager::getAtkValue(1), 30);
    EXPECT_EQ(ConfigManager::getAtkViewValue(1), 840);
    EXPECT_EQ(ConfigManager::getHpValue(1), 260);
    EXPECT_EQ(ConfigManager::getAtkLevelUpNeedGb(2), 300);
    EXPECT_EQ(ConfigManager::getHpLevelUpNeedGb(2), 300);
    EXPECT_EQ(ConfigManager::getDefValue(7), 0);

    // Attack fits 50 + 30 × kind for the ordinary kinds, so kind 5 has 200. Health fits 180 × kind
    // - 80 for kinds 2 and 5, but kind 1 has 1 and not 100. The kinds above 1000 have values of
    // their own.
    const int enemies[][3] = {{5, 820, 200},          {1, 1, 80},          {1001, 100, 999999},
                              {1002, 999999, 999999}, {1003, 300, 999999}, {2, 280, 110}};
    for (const auto& e : enemies) {
        const EnemyCfg cfg = ConfigManager::getEnemyCfg(e[0]);
        EXPECT_FLOAT_EQ(cfg.hp, static_cast<float>(e[1])) << "kind " << e[0];
        EXPECT_FLOAT_EQ(cfg.atk, static_cast<float>(e[2])) << "kind " << e[0];
        EXPECT_FLOAT_EQ(cfg.extra, 0.0f);
    }

    EXPECT_FLOAT_EQ(ConfigManager::getBossCZTime(3), 14.0f);
    // Health is 1000 × boss and attack 300 × (boss - 1). Nothing is clamped, so boss 0 gives an
    // attack of -300.
    const int bosses[][3] = {{1, 1000, 0}, {2, 2000, 300}, {7, 7000, 1800}, {0, 0, -300}};
    for (const auto& b : bosses) {
        EXPECT_EQ(ConfigManager::getBossHp(b[0]), b[1]) << "boss " << b[0];
        EXPECT_EQ(ConfigManager::getBossAtk(b[0]), b[2]) << "boss " << b[0];
    }
    // The count starts over after 20, at map 3, and reaches 20 again at map 11. It is not a plain
    // two per map: from map 6 to map 7 it jumps from 8 to 12.
    const int minions[][2] = {{2, 20}, {3, 2}, {4, 4}, {5, 6}, {6, 8}, {7, 12}, {8, 14}, {9, 16}, {10, 18}, {11, 20}};
    for (const auto& m : minions) EXPECT_EQ(ConfigManager::getBossLittleBBNum(m[0]), m[1]) << "map " << m[0];
}

TEST(ConfigTables, MapStartsComeFromTheTableThenTheFormula) {
    ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig()));
    const ConfigManager* config = ConfigManager::GetInstance();
    EXPECT_EQ(config->getMapValue(1), 0);
    EXPECT_EQ(config->getMapValue(3), 1500);
    // In the small configuration, starts rise by 1000 per map from map 3 on, so map 54, the
    // table's last, is at 52500.
    EXPECT_EQ(config->getMapValue(54), 1500 + 1000 * 51);
    EXPECT_EQ(config->getMapValue(55), 570000);
    // The formula adds 15000 per map: 570000 + 155 × 15000 = 2895000. From there, map 211 jumps to
    // a start far beyond the others.
    EXPECT_EQ(config->getMapValue(210), 2895000);
    EXPECT_EQ(config->getMapValue(211), 199999999);
    EXPECT_EQ(config->getMapValue(0), 0);  // a damaged record's map reads as the first
}

TEST(ConfigTables, HonorEntries) {
    ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig()));
    const ConfigManager* config = ConfigManager::GetInstance();
    EXPECT_EQ(config->getHonnorListCount(1), 3);
    EXPECT_EQ(config->getHonnorListCount(2), 3);
    EXPECT_EQ(config->getHonnorListCount(3), 1);
    // The count and the entry lookup treat unknown lists differently: list 4 has a count of 0
    // here, while getHonnorCfg() below falls back to list 3.
    EXPECT_EQ(config->getHonnorListCount(4), 0);
    EXPECT_EQ(config->getHonnorListCount(0), 0);

    const HonnorCfg pet = config->getHonnorCfg(2, 2);
    EXPECT_EQ(pet.md, 3000);
    EXPECT_EQ(pet.word, "长征");
    EXPECT_EQ(pet.awardKind, 1);
    EXPECT_EQ(pet.awardValue, 306);
    const HonnorCfg coins = config->getHonnorCfg(7, 1);  // any other number reads list 3
    EXPECT_EQ(coins.md, 2000);
    EXPECT_EQ(coins.awardKind, 0);
    EXPECT_EQ(coins.awardValue, 500);
    EXPECT_EQ(config->getHonnorCfg(1, 4).md, 0);  // outside the list: zeros, no fault

    // Award numbers read as atoi reads them: the table's shape is checked, not its numbers.
    const std::pair<const char*, int> awards[] = {{"x|7abc", 7}, {"g|", 0}, {"p|-12", -12}, {"g|x", 0}};
    for (const auto& [award, value] : awards) {
        testsupport::ConfigSpec spec = testsupport::smallConfig();
        spec.honorLists[2][0].award = award;
        ASSERT_TRUE(testsupport::loadConfig(spec)) << award;
        EXPECT_EQ(config->getHonnorCfg(3, 1).awardValue, value) << award;
    }
    // The loop leaves its last altered award loaded, so the plain configuration is restored first.
    ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig()));
    ASSERT_NE(config->getEnemyScCfg(), nullptr);
    EXPECT_EQ(config->getEnemyScCfg()->count(), 3u);
}

TEST(ConfigTables, BrokenTablesAreRefusedWithAReason) {
    using testsupport::ConfigSpec;
    struct Case {
        const char* what;
        void (*breakIt)(ConfigSpec&);
        const char* reason;
    };
    // Each case spoils one detail of a valid configuration. Indexes here start at 0 but the
    // reasons count from 1: mapStarts[9] is reported as map 10. Equal neighbours are refused as
    // well, as the copied start of map 5 shows.
    const Case cases[] = {
        {"a map missing", [](ConfigSpec& s) { s.mapStarts.pop_back(); }, "map 54"},
        {"a map start not a number", [](ConfigSpec& s) { s.mapStarts[9] = "far"; }, "map 10"},
        {"map starts not increasing", [](ConfigSpec& s) { s.mapStarts[4] = s.mapStarts[3]; }, "map 5"},
        {"no enemy rows", [](ConfigSpec& s) { s.enemies.clear(); }, "no rows"},
        {"enemy rows out of order", [](ConfigSpec& s) { std::swap(s.enemies[0], s.enemies[1]); }, "row 2"},
        {"an enemy row without kinds", [](ConfigSpec& s) { s.enemies[1].type = ""; }, "row 2"},
        {"an enemy distance not a number", [](ConfigSpec& s) { s.enemies[2].dis = "x"; }, "row 3"},
        {"an award without \"|\"", [](ConfigSpec& s) { s.honorLists[0][1].award = "p101"; }, "entry 2"},
        {"an award with two \"|\"", [](ConfigSpec& s) { s.honorLists[1][0].award = "p|1|2"; }, "entry 1"},
        {"a target not a number", [](ConfigSpec& s) { s.honorLists[2][0].md = ""; }, "recOnce"},
    };
    for (const Case& c : cases) {
        ConfigSpec spec = testsupport::smallConfig();
        c.breakIt(spec);
        std::string error;
        EXPECT_FALSE(testsupport::loadConfig(spec, &error)) << c.what;
        // Looks only for the part that names the faulty place, so the rest of the message may be
        // reworded.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    // A refused load keeps the tables that were there.
    ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig()));
    ConfigSpec broken = testsupport::smallConfig();
    broken.enemies.clear();
    EXPECT_FALSE(testsupport::loadConfig(broken));
    EXPECT_EQ(ConfigManager::GetInstance()->getMapValue(3), 1500);
    EXPECT_EQ(ConfigManager::GetInstance()->getHonnorListCount(1), 3);
}

TEST(ConfigTables, MissingContainersAreRefused) {
    EXPECT_FALSE(ConfigManager::GetInstance()->load(nullptr, nullptr, nullptr, nullptr));
    // All four containers are null, yet the reason must name mapcfg.
    EXPECT_NE(ConfigManager::GetInstance()->loadError().find("mapcfg"), std::string::npos);
}

}  // namespace
