/*
 * Books finished runs without playing a battle: a test writes the outcome into the player's record
 * and the battle data, calls BattleScene::recordR and compares what it credited. Most tests then
 * reload the save, which shows that the booking reached the disk and not just memory. Record and
 * battle data are singletons shared by all cases, and a booked run is refused a second time, so
 * tables of cases call newPlayer before each one. That call also wipes earlier edits, so a case's
 * values are set after it.
 */
#include "BattleScene.h"
#include "RunEndFixture.h"

namespace {

TEST_F(RunEnd, PetsShareTheRunDistance) {
    struct Case {
        const char* what;
        int run, pets;
        bool heroFive;
        int each;
    };
    // Each pet gets the distance divided by the number of pets: 1200 / 3 = 400, and half as much
    // again with hero 5 makes 600. With seven pets 1000 / 7 gives 142, and the remaining 6 m go to
    // nobody.
    const Case cases[] = {
        {"three pets", 1200, 3, false, 400},
        {"hero 5 adds half", 1200, 3, true, 600},
        {"integer division", 1000, 7, false, 142},
    };
    for (const Case& c : cases) {
        newPlayer();
        std::vector<int> keys;
        // Heroes without a bonus, two pets each.
        const int heroes[] = {1, 2, 3, 7};
        // The index i / 2 fills heroes in pairs: seven pets go two each to heroes 1, 2 and 3 and
        // one to hero 7.
        for (int i = 0; i < c.pets; ++i) keys.push_back(deployPet(101, heroes[i / 2]));
        // Hero 5 carries no pet here; owning it is enough for the bonus.
        user.heroOwned[4] = c.heroFive ? 1 : 0;
        data.runDistance = c.run;
        ASSERT_TRUE(BattleScene::recordR()) << c.what;
        for (int key : keys) EXPECT_EQ(user.findPet(key)->exp, c.each) << c.what;
        // The keys are kept rather than pointers, so each pet is looked up afresh in the record
        // that was read back.
        reload();
        for (int key : keys) EXPECT_EQ(user.findPet(key)->exp, c.each) << c.what << ", read back";
    }
}

TEST_F(RunEnd, CoinsCreditedAndShown) {
    struct Case {
        const char* what;
        bool heroFour, heroSix;
        int runCoins, credited, shown, lifetime;
    };
    // Starting from 1000 coins, hero 4 credits 35 twice for 1070, while hero 6 only turns the
    // displayed 35 into 70. The lifetime total takes the plain 35 in both cases.
    const Case cases[] = {
        {"plain", false, false, 35, 1035, 35, 35},
        {"hero 4 doubles the credit only", true, false, 35, 1070, 35, 35},
        {"hero 6 doubles the figure only", false, true, 35, 1035, 70, 35},
        {"no coins", true, true, 0, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        newPlayer();
        user.setMyCoin(1000);
        user.heroOwned[3] = c.heroFour;
        user.heroOwned[5] = c.heroSix;
        data.runCoins = c.runCoins;
        ASSERT_TRUE(BattleScene::recordR()) << c.what;
        EXPECT_EQ(user.getMyCoin(), c.credited) << c.what;
        EXPECT_EQ(data.resultCoins, c.shown) << c.what;
        EXPECT_EQ(user.honnorLgGb, c.lifetime) << c.what;
        reload();
        EXPECT_EQ(user.getMyCoin(), c.credited) << c.what << ", read back";
        EXPECT_EQ(user.honnorLgGb, c.lifetime) << c.what << ", read back";
    }
}

TEST_F(RunEnd, DistanceRecordsCountTheLastMap) {
    // The run crossed from map 2 into map 3 (starts at 1500) and flew 300 m there.
    user.recodeLevel = 3;
    // Every old value is below the new one, so each must change. The lifetime distance grows by
    // the 300 m of the last map, not by the whole 1100 m, and the map's best becomes 300; the
    // single-run bests take the 1100.
    user.recodeHighValue = 120;
    user.recodeOnceHigh = 900;
    user.honnorLgRec = 5000;
    user.mapDistance = 300;
    data.runDistance = 1100;
    ASSERT_TRUE(BattleScene::recordR());
    // The lambda reads the record through the fixture, so the same checks serve before and after
    // the reload.
    auto expectBooked = [&](const char* when) {
        EXPECT_EQ(user.honnorLgRec, 5300) << when;
        EXPECT_EQ(user.recodeHighValue, 300) << when;
        EXPECT_EQ(user.recodeOnceHigh, 1100) << when;
        EXPECT_EQ(user.honnorOnceRec, 1100) << when;
    };
    expectBooked("in memory");
    // Map 3 starts at 1500, and 300 m into it makes 1800, measured from the start of map 1 and not
    // from where this run began.
    EXPECT_EQ(data.resultReachedDistance, 1800);
    EXPECT_EQ(data.resultRunDistance, 1100);
    reload();
    expectBooked("read back");
}

TEST_F(RunEnd, ABetterRecordIsKept) {
    // Both old bests beat this run, 400 against 100 on the map and 2000 against 600 in one run, so
    // neither may be lowered. The reached distance still follows the run: map 2 starts at 500,
    // plus 100.
    user.recodeLevel = 2;
    user.recodeHighValue = 400;
    user.recodeOnceHigh = user.honnorOnceRec = 2000;
    user.mapDistance = 100;
    data.runDistance = 600;
    ASSERT_TRUE(BattleScene::recordR());
    EXPECT_EQ(user.recodeHighValue, 400);
    EXPECT_EQ(user.recodeOnceHigh, 2000);
    EXPECT_EQ(data.resultReachedDistance, 600);
}

TEST_F(RunEnd, WeeklyDistance) {
    // The fixture's clock stands still, so the week cannot change between this line and the
    // booking.
    const int week = TimeManager::GetInstance()->getCurrentWeekNum();
    struct Case {
        const char* what;
        int weekNum, weekDis, weekDis2, run;
        int dis, best;
    };
    // Within a week the distances add up, 700 + 500 = 1200, and the best is the larger single run.
    // A stored number of another week discards both, so 9000 and 3000 give way to 500.
    const Case cases[] = {
        {"same week adds and raises the best", week, 700, 400, 500, 1200, 500},
        {"same week keeps a better best", week, 700, 600, 500, 1200, 600},
        {"a new week starts again", week - 1, 9000, 3000, 500, 500, 500},
    };
    for (const Case& c : cases) {
        newPlayer();
        user.weekNum = c.weekNum;
        user.weekDis = c.weekDis;
        user.weekDis2 = c.weekDis2;
        data.runDistance = c.run;
        ASSERT_TRUE(BattleScene::recordR()) << c.what;
        EXPECT_EQ(user.weekNum, week) << c.what;
        EXPECT_EQ(user.weekDis, c.dis) << c.what;
        EXPECT_EQ(user.weekDis2, c.best) << c.what;
        reload();
        EXPECT_EQ(user.weekDis, c.dis) << c.what << ", read back";
        EXPECT_EQ(user.weekDis2, c.best) << c.what << ", read back";
    }
}

TEST_F(RunEnd, ARunIsBookedOnce) {
    const int key = deployPet(101, 1);
    user.setMyCoin(100);
    user.mapDistance = 300;
    data.runDistance = 300;
    data.runCoins = 20;
    ASSERT_TRUE(BattleScene::recordR());
    // The refused call must leave everything alone: a second booking would show as 140 coins and
    // 600 for the pet, the lifetime and the week.
    EXPECT_FALSE(BattleScene::recordR()) << "a second go-home";
    EXPECT_EQ(user.getMyCoin(), 120);
    EXPECT_EQ(user.findPet(key)->exp, 300);
    EXPECT_EQ(user.honnorLgRec, 300);
    EXPECT_EQ(user.weekDis, 300);
    reload();
    EXPECT_EQ(user.getMyCoin(), 120);
    EXPECT_EQ(user.honnorLgRec, 300);
}

}  // namespace
