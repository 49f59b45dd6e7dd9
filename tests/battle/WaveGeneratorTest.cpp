/*
 * Checks the waves that WaveGenerator builds from the enemy table, and the stone, period and speed
 * settings it issues along the way. Most tests take inputs from at(), pass them through the
 * fixture's wave(), then read two results: the returned comma-separated kinds and the calls noted
 * by RecordedControls. The speed comes back a third way, through the global
 * BattleCfg::ENEMY_SPEED. Recorded calls pile up over successive waves, so tests that loop and
 * check them clear the list first. SetUp seeds the random generator with a fixed value, which
 * makes the statistical tests repeatable.
 */
#include <gtest/gtest.h>

#include "BattleCfg.h"
#include "ConfigManager.h"
#include "GameDataFixture.h"
#include "WaveGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace {

// Turns each control call into a line of text, so one vector keeps the order across all three
// setters and a test can compare it whole.
struct RecordedControls : WaveControls {
    std::vector<std::string> calls;
    void setCanStone(bool on) override { calls.push_back(on ? "stones on" : "stones off"); }
    void setCreateStoneSpeed(int which, int ticks) override {
        calls.push_back("stone " + std::to_string(which) + " " + std::to_string(ticks));
    }
    void setCreateEnemySpeed(int ticks) override { calls.push_back("wave " + std::to_string(ticks)); }
};

std::vector<int> kinds(const std::string& wave) {
    std::vector<int> out;
    std::stringstream in(wave);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(std::atoi(part.c_str()));
    return out;
}

class WaveGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        srand48(1234);
        BattleCfg::MyStat_speedup = 0;
        use(testsupport::smallConfig());
    }
    void use(const testsupport::ConfigSpec& spec) { ASSERT_TRUE(testsupport::loadConfig(spec)); }
    // Asks the manager on every call instead of keeping a pointer, because a test may load another
    // configuration through use() halfway.
    engine::Array* table() const { return ConfigManager::GetInstance()->getEnemyScCfg(); }
    std::string wave(const WaveInputs& inputs) { return WaveGenerator::nextWave(table(), inputs, controls); }

    RecordedControls controls;
};

// The enemy row is chosen by mapStart + mapDistance, while mapDistance alone drives the threshold.
// Tests pass mapStart 5000 with mapDistance 0 to get past the opening stretch and still have a
// threshold of 0.
WaveInputs at(int mapDistance, int map = 1, int mapStart = 0, int runDistance = 0) {
    WaveInputs inputs;
    inputs.map = map;
    inputs.mapStart = mapStart;
    inputs.mapDistance = mapDistance;
    inputs.runDistance = runDistance;
    return inputs;
}

TEST_F(WaveGeneratorTest, TheOpeningStretchSendsKindOneWithoutStones) {
    // Starts from a speed other than 7, so the check at the end proves that the wave itself put 7
    // back.
    BattleCfg::ENEMY_SPEED = 12;
    EXPECT_EQ(wave(at(1999)), "1,1,1,1,1");
    EXPECT_EQ(controls.calls, std::vector<std::string>{"stones off"});
    EXPECT_EQ(BattleCfg::ENEMY_SPEED, 7);
}

TEST_F(WaveGeneratorTest, NeedTypeByAbsoluteDistance) {
    struct Case {
        int distance, needType;
        std::vector<int> kinds;
        float weight;
    };
    // From 300000 on, a formula replaces the table: the need type grows by one every 20000, so
    // 319999 still gives 25 and 339999 gives 26. The kinds are the need type and the three below
    // it.
    const Case cases[] = {
        {0, 1, {1}, 0.02f},                     // below the first row
        {2000, 5, {2, 3, 4, 5}, 0.02f},         // equal to a row's "dis": the next row
        {299999, 25, {22, 23, 24, 25}, 0.02f},  // still the table
        {300000, 25, {22, 23, 24, 25}, 0.02f},
        {319999, 25, {22, 23, 24, 25}, 0.02f},
        {339999, 26, {23, 24, 25, 26}, 0.02f},
    };
    for (const Case& c : cases) {
        const NeedType need = WaveGenerator::needTypeAt(table(), c.distance);
        EXPECT_EQ(need.needType, c.needType) << c.distance;
        EXPECT_EQ(need.kinds, c.kinds) << c.distance;
        EXPECT_FLOAT_EQ(need.weight, c.weight) << c.distance;
    }
}

TEST_F(WaveGeneratorTest, ATableThatEndsEarlyFallsBackOnItsLastRow) {
    testsupport::ConfigSpec spec = testsupport::smallConfig();
    spec.enemies.pop_back();
    use(spec);
    EXPECT_EQ(WaveGenerator::needTypeAt(table(), 200000).needType, 5);
}

TEST_F(WaveGeneratorTest, StonePeriodsFollowTheMap) {
    struct Case {
        int map, aimed, volley;
    };
    // The numbers fit 80 - map for stone 1, held at 25 or more, and 200 - 2 × map for stone 2. Map
    // 75 would give 5 for stone 1 and gets 25, while stone 2 still falls to 50.
    for (const Case& c : {Case{1, 79, 198}, Case{55, 25, 90}, Case{75, 25, 50}}) {
        controls.calls.clear();
        wave(at(0, c.map, 5000));
        ASSERT_GE(controls.calls.size(), 3u);
        EXPECT_EQ(controls.calls[0], "stones on");
        EXPECT_EQ(controls.calls[1], "stone 1 " + std::to_string(c.aimed)) << c.map;
        EXPECT_EQ(controls.calls[2], "stone 2 " + std::to_string(c.volley)) << c.map;
    }
}

TEST_F(WaveGeneratorTest, PaceFollowsTheRunDistance) {
    struct Case {
        int run, period, speed;  // period 0: the pace leaves the period alone
    };
    const Case cases[] = {{800, 0, 7},    {801, 7, 8},    {1601, 7, 9},   {4800, 6, 10}, {6001, 5, 12},
                          {12500, 4, 14}, {15000, 3, 15}, {20000, 2, 16}, {20001, 1, 20}};
    for (const Case& c : cases) {
        // Any wave may also draw the short period, which sends "wave 4" after the pace's own call.
        // Twenty seeds let both outcomes pass through the checks, so the second call is allowed
        // but not required.
        for (int seed = 0; seed < 20; ++seed) {
            srand48(seed);
            controls.calls.clear();
            wave(at(0, 1, 5000, c.run));
            std::vector<std::string> waves;
            for (const std::string& call : controls.calls)
                if (call.rfind("wave ", 0) == 0) waves.push_back(call);
            if (c.period) {
                ASSERT_FALSE(waves.empty());
                EXPECT_EQ(waves[0], "wave " + std::to_string(c.period)) << c.run;
                EXPECT_LE(waves.size(), 2u);
                if (waves.size() == 2) {
                    EXPECT_EQ(waves[1], "wave 4");
                }
            } else {
                for (const std::string& call : waves) EXPECT_EQ(call, "wave 4");
            }
            EXPECT_EQ(BattleCfg::ENEMY_SPEED, c.speed) << c.run;
        }
    }
}

TEST_F(WaveGeneratorTest, TheShortPeriodComesInAboutOneWaveOfTwenty) {
    int shortened = 0;
    for (int i = 0; i < 4000; ++i) {
        controls.calls.clear();
        wave(at(0, 1, 5000));
        shortened += std::count(controls.calls.begin(), controls.calls.end(), "wave 4");
    }
    // About 200 of the 4000 waves should be short, and 140 to 260 pass. The run distance is 0, so
    // the pace sends no period that could be counted by mistake.
    EXPECT_NEAR(shortened / 4000.0, 0.05, 0.015);
}

TEST_F(WaveGeneratorTest, SprintingLeavesThePaceAlone) {
    // Without sprinting, a run of 20001 would give period 1 and speed 20. The 200 waves also show
    // that the random short period is off, since about ten would be expected otherwise.
    WaveInputs sprint = at(0, 1, 5000, 20001);
    sprint.sprinting = true;
    for (int i = 0; i < 200; ++i) {
        controls.calls.clear();
        wave(sprint);
        EXPECT_EQ(BattleCfg::ENEMY_SPEED, 7);
        for (const std::string& call : controls.calls) EXPECT_NE(call.rfind("wave ", 0), 0u) << call;
    }
    BattleCfg::MyStat_speedup = 0;
}

TEST_F(WaveGeneratorTest, ThresholdIsASinglePrecisionProduct) {
    struct Case {
        int mapDistance;
        float weight;
        int threshold;
    };
    // The values fit distance × weight / 3, cut to a whole number. 0.02f is slightly below 0.02,
    // so in double precision 45150 gives just under 301 and would be cut to 300. In float the
    // product rounds to 903, which gives 301.
    for (const Case& c : {Case{45150, 0.02f, 301}, Case{45149, 0.02f, 300}, Case{0, 0.5f, 0}, Case{150, 0.02f, 1}})
        EXPECT_EQ(WaveGenerator::threshold(c.mapDistance, c.weight), c.threshold) << c.mapDistance;
}

TEST_F(WaveGeneratorTest, FarIntoAMapEverySlotTakesTheNeedType) {
    // D = 45150 in the row of need type 5; t = 301 beats every draw.
    for (int i = 0; i < 300; ++i) {
        const std::vector<int> w = kinds(wave(at(45150)));
        ASSERT_EQ(w.size(), 5u);
        EXPECT_EQ(std::count(w.begin(), w.end(), 1), 1);
        const long specials = std::count_if(w.begin(), w.end(), [](int k) { return k > 1000; });
        EXPECT_EQ(std::count(w.begin(), w.end(), 5), 4 - specials);
    }
}

TEST_F(WaveGeneratorTest, AtTheStartOfAMapTheLastKindNeverComes) {
    testsupport::ConfigSpec spec = testsupport::smallConfig();
    // Kind 9 is the row's fixed kind, found once in each wave. The value differs from the listed
    // kinds 2 to 5, so it can be counted apart from the drawn ones.
    spec.enemies[1] = {"100000", "9", "0.02", "2_3_4_5", "5"};
    use(spec);
    std::map<int, int> seen;
    const int waves = 6000;
    for (int i = 0; i < waves; ++i) {
        const std::vector<int> w = kinds(wave(at(0, 1, 5000)));
        EXPECT_EQ(std::count(w.begin(), w.end(), 9), 1);
        for (int k : w) ++seen[k];
    }
    // Uses count() because seen[5] would insert an entry. The threshold is 0 at the start of a
    // map, so no draw falls below it and need type 5 stays out.
    EXPECT_EQ(seen.count(5), 0u);
    // Per slot: L[0] with 2/10 + 8/10 × 1/3, L[1] and L[2] with 8/10 × 1/3 each.
    EXPECT_NEAR(seen[2] / (3.0 * waves), 0.2 + 0.8 / 3, 0.03);
    EXPECT_NEAR(seen[3] / (3.0 * waves), 0.8 / 3, 0.03);
    const int specials = seen[1001] + seen[1002] + seen[1003];
    EXPECT_NEAR(specials / double(waves), 0.15, 0.02);
    for (int k : {1001, 1002, 1003}) EXPECT_NEAR(seen[k] / double(specials), 1.0 / 3, 0.05);
}

TEST_F(WaveGeneratorTest, AOneKindRowGivesThatKindEverywhere) {
    testsupport::ConfigSpec spec = testsupport::smallConfig();
    // With a single kind in the list there is no second or third entry to draw, so those draws
    // must also end on 7.
    spec.enemies[1] = {"100000", "9", "0.02", "7", "5"};
    use(spec);
    for (int i = 0; i < 300; ++i) {
        for (int k : kinds(wave(at(0, 1, 5000)))) EXPECT_TRUE(k == 1 || k == 7 || k == 9 || k > 1000) << k;
    }
}

TEST_F(WaveGeneratorTest, LanesAreDealtInEveryOrderAlike) {
    const int slots[5] = {1, 2, 3, 4, 5};
    std::map<std::vector<int>, int> orders;
    const int deals = 24000;
    for (int i = 0; i < deals; ++i) {
        const std::vector<int> lanes = WaveGenerator::dealLanes(slots);
        // Five different values mean that no slot was lost or dealt twice.
        EXPECT_EQ(std::set<int>(lanes.begin(), lanes.end()).size(), 5u);
        ++orders[lanes];
    }
    EXPECT_EQ(orders.size(), 120u);
    // 24000 deals over 5! = 120 orders give 200 each. The standard deviation is about 14, so a
    // margin of 80 leaves room for chance but catches a biased shuffle.
    for (const auto& order : orders) EXPECT_NEAR(order.second, deals / 120, 80);
}

TEST_F(WaveGeneratorTest, TheSameSeedGivesTheSameWaves) {
    auto run = [this] {
        // Reseeding inside the lambda gives both runs the same random sequence. The inputs also
        // move through different distances and paces, so the number of draws per wave has to
        // repeat as well.
        srand48(99);
        std::vector<std::string> waves;
        for (int i = 0; i < 50; ++i) waves.push_back(wave(at(i * 500, 1, 3000, i * 400)));
        return waves;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
