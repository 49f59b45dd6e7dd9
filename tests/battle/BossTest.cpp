// The boss on a running battle: it comes 250 m before the next map from map 3 on and holds the
// distance; shots kill it for 57 drops; it attacks in a cycle of an aimed pair, a fan and
// minions; it is ordered out after its stay; the collision pass's boss part.
#include "AudioRecorder.h"
#include "BattleEndFixture.h"
#include "BossBulletObj.h"
#include "BossObj.h"
#include "ConfigManager.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "PropObj.h"
#include "ScreenSize.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Plays the boss fight on a running battle and checks it by exact frames, distances and list
// contents. The fixture loads a small configuration of its own, starts a battle in a chosen map
// and either flies to the boss's distance or brings the boss at once. While the boss lives, boss
// time is on and the distance stands still; its end, by a kill or by leaving, lifts both, except
// that a dead hero does not count metres. The BossPass tests begin with the boss in place and set
// positions and values by hand before stepping. Time runs at 56 frames a second.
constexpr int kNeedType = 5;  // of the one enemy row: kind 1 only, a boss of need type 5

class Boss : public BattleEnd {
protected:
    // Map 3 starts at 1500 and map 4 at 2000; from then on each map starts 1000 further, map 5 at
    // 3000 and map 54 at 52000. The values are only stored here and loaded by startIn, so a test
    // that needs others must change config before that call.
    Boss() {
        config.mapStarts = {"0", "1000", "1500", "2000"};
        for (int map = 5; map <= 54; ++map) config.mapStarts.push_back(std::to_string(2000 + 1000 * (map - 4)));
        config.enemies = {{"300000", std::to_string(kNeedType), "0.02", "1", "5"}};
    }

    // A battle in the map with every hero of the line-up at these attack and health levels.
    void startIn(int map, int attackLevel = 50, int healthLevel = 1, const std::string& lineup = "1") {
        // The configuration goes in first, so that the steps after it find these values. A failed
        // ASSERT leaves only this function, which has to stay void for the macro to compile.
        ASSERT_TRUE(testsupport::loadConfig(config));
        ASSERT_TRUE(DataManager::GetInstance()->init());
        startBattle(lineup, 7, [&](UserInfo& user) {
            user.recodeLevel = map;
            for (char hero : lineup) {
                user.atkLevel[hero - '1'] = attackLevel;
                user.hpLevel[hero - '1'] = healthLevel;
            }
        });
        ASSERT_GT(runUntilHeroPlaced(), 0);
    }
    // Adds the start of the current map to the metres flown in it: 250 m into map 3 is 1500 + 250
    // = 1750.
    static int reached() {
        const UserInfo* user = UserInfo::GetInstance();
        return ConfigManager::GetInstance()->getMapValue(user->recodeLevel) + user->mapDistance;
    }
    // Runs until the distance reached is d; false when it passes d or a minute goes by.
    bool runUntilReached(int d) {
        // The distance is tested before each frame, so a call with d already reached runs nothing
        // and only compares. A jump over d ends the loop as well and gives false.
        for (int frame = 0; frame < 56 * 60 && reached() < d; ++frame) run(1);
        return reached() == d;
    }
    // Runs until the condition holds, at most `limit` frames; the frames it took, or -1.
    int framesUntil(const std::function<bool()>& condition, int limit) {
        // One frame runs before the first test, so the smallest result is 1, even for a condition
        // that held beforehand.
        for (int frame = 1; frame <= limit; ++frame) {
            run(1);
            if (condition()) return frame;
        }
        return -1;
    }
    // Brings the boss of the current map now, as the distance does.
    BossObj* bringBoss() {
        // Sets by hand the state that belongs to a boss, boss time on and counting off, so that a
        // test need not fly the distance.
        touch()->setIsBossTime(true);
        hud()->setRec(false);
        enemies()->bossOn();
        return enemies()->getBoss();
    }
    BossObj* boss() const { return enemies()->getBoss(); }
    std::vector<BossBulletObj*> bossShots() const {
        std::vector<BossBulletObj*> shots;
        for (engine::Ref* object : *data().bossBulletList) shots.push_back(static_cast<BossBulletObj*>(object));
        return shots;
    }
    // Holds a reference to each object, so that a caller can take objects out of the list while
    // walking the copy. Walking the list itself would go wrong as it shrinks.
    static std::vector<engine::RefPtr<engine::Ref>> snapshotOf(const engine::Array* list) {
        return {list->data().begin(), list->data().end()};
    }
    // Counts recorded effects whose line ends in the given name. The length is tested before the
    // subtraction, which would wrap round for a line shorter than the name.
    static int played(const testsupport::AudioRecorder& audio, const std::string& effect) {
        int count = 0;
        for (const std::string& line : audio.lines())
            count += line.rfind("play_effect ", 0) == 0 && line.size() >= effect.size() &&
                     line.compare(line.size() - effect.size(), effect.size(), effect) == 0;
        return count;
    }
};

TEST_F(Boss, FromMapTwoToMapFourTheBossOfMapThreeHoldsTheDistanceAndDiesToTheShots) {
    startIn(2);
    ASSERT_TRUE(runUntilReached(1120));
    EXPECT_FALSE(enemies()->isCreateEnemy()) << "waves stop 380 m before map 3";
    ASSERT_TRUE(runUntilReached(1250));
    EXPECT_EQ(boss(), nullptr) << "no boss in map 2";
    EXPECT_FALSE(touch()->isBossTime());
    ASSERT_TRUE(runUntilReached(1500));
    EXPECT_EQ(UserInfo::GetInstance()->recodeLevel, 3);
    EXPECT_TRUE(enemies()->isCreateEnemy());
    ASSERT_TRUE(runUntilReached(1620));
    EXPECT_FALSE(enemies()->isCreateEnemy());
    ASSERT_TRUE(runUntilReached(1740));
    EXPECT_EQ(boss(), nullptr);

    ASSERT_TRUE(runUntilReached(1750));
    ASSERT_NE(boss(), nullptr) << "the boss comes 250 m before map 4";
    EXPECT_TRUE(touch()->isBossTime());
    EXPECT_FALSE(hud()->isRec());
    const EnemyCfg values = ConfigManager::getEnemyCfg(kNeedType);
    EXPECT_EQ(boss()->maxHp, static_cast<int>(values.hp * 8));
    EXPECT_EQ(boss()->hp, boss()->maxHp);
    EXPECT_EQ(boss()->attack, static_cast<int>(values.atk));
    EXPECT_FLOAT_EQ(boss()->getPositionY(), 800) << "born on the top edge";

    testsupport::AudioRecorder audio;
    // Keeps the boss object alive after its death, so that its last health can still be read.
    engine::RefPtr<BossObj> dying(boss());
    std::vector<engine::RefPtr<PropObj>> bossDrops;
    int killFrame = -1;
    for (int frame = 1; frame <= 56 * 4 && killFrame < 0; ++frame) {
        // New drops go to the end of the list, so in the frame of the kill the entries from this
        // index on are the reward. The audio is cleared each frame too, which ties the explosion
        // to that same frame.
        const size_t before = data().propList->count();
        audio.clear();
        run(1);
        if (boss()) {
            ASSERT_EQ(reached(), 1750) << "the distance waits for the boss";
            continue;
        }
        killFrame = frame;
        for (size_t i = before; i < data().propList->count(); ++i)
            bossDrops.emplace_back(static_cast<PropObj*>(data().propList->objectAtIndex(i)));
        EXPECT_GE(played(audio, "fire_explo.wav"), 1);
    }
    ASSERT_GT(killFrame, 0) << "a boss of need type 5 falls to the shots of attack level 50";
    EXPECT_LT(killFrame, 196) << "before its first attack at 3.5 s";
    EXPECT_TRUE(bossShots().empty());
    EXPECT_LE(dying->hp, 0);
    EXPECT_FALSE(touch()->isBossTime());
    EXPECT_FALSE(enemies()->bossMode);
    ASSERT_EQ(bossDrops.size(), 57u);
    int coins = 0;
    for (const auto& drop : bossDrops) coins += PropObj::coinsOf(drop->kind);
    EXPECT_EQ(coins, 117);

    EXPECT_TRUE(hud()->isRec()) << "counting resumes";
    // Nothing else drops from now on: the waves wait for map 4 and the last enemies go.
    for (const auto& enemy : snapshotOf(data().enemyList))
        touch()->disEnemyObj(static_cast<EnemyObj*>(enemy.get()), false);
    // Taken after the kill, so that later coins can be set against the 117 in the boss's drops.
    // That is an upper bound, since the hero need not catch them all.
    const int coins0 = data().runCoins;
    bool bannerChecked = false;
    const engine::Node* oldBanner = nullptr;
    for (int frame = 1; frame <= 56 * 60 && reached() < 2000; ++frame) {
        run(1);
        if (frame == 12) {
            EXPECT_EQ(reached(), 1760);
        }
        if (frame == 56 * 4 + 1) {
            EXPECT_EQ(data().propList->count(), 0u) << "every boss drop lands below the screen within 4 s";
            EXPECT_LE(data().runCoins - coins0, 117);
        }
        if (reached() < 2000) {
            EXPECT_FALSE(enemies()->isCreateEnemy()) << "the waves wait for map 4";
        }
        if (reached() == 1900) oldBanner = player()->recordBanner();
        // The flag limits the comparison to the first frame at 1910, and the check after the loop
        // makes sure that it took place at all.
        if (reached() == 1910 && !bannerChecked) {
            bannerChecked = true;
            EXPECT_NE(player()->recordBanner(), oldBanner) << "the banner of map 4 comes 90 m before it";
        }
    }
    EXPECT_TRUE(bannerChecked);
    ASSERT_TRUE(runUntilReached(2000));
    EXPECT_EQ(UserInfo::GetInstance()->recodeLevel, 4);
    EXPECT_EQ(UserInfo::GetInstance()->mapDistance, 0);
    EXPECT_EQ(data().mapPassed, 1);
    EXPECT_TRUE(enemies()->isCreateEnemy());

    ASSERT_TRUE(runUntilReached(2040));
    // Read before the battle ends, so the difference shows what the ending adds: the 40 m flown in
    // map 4, not the 2040 m reached.
    const int lifetime = UserInfo::GetInstance()->honnorLgRec;
    hud()->pause(nullptr);
    hud()->goHome(nullptr);
    EXPECT_EQ(data().resultReachedDistance, 2040);
    EXPECT_EQ(UserInfo::GetInstance()->recodeHighValue, 40) << "the metres of map 4";
    EXPECT_EQ(UserInfo::GetInstance()->honnorLgRec, lifetime + 40);
}

// Guns off, so the boss lives through its stay; the health level keeps the hero alive.
TEST_F(Boss, ItAttacksEveryThreeSecondsInItsCycleUntilItsExitOrder) {
    startIn(3, 1, 100);
    player()->endBullet();
    ASSERT_TRUE(runUntilReached(1750));
    ASSERT_NE(boss(), nullptr);
    int frame = 0;  // frames since the boss came
    // Takes frame numbers counted from the boss's arrival and runs only the difference, so targets
    // must not go backwards. A direct call of run has to move frame on by hand, as below.
    auto runTo = [&](int target) {
        run(target - frame);
        frame = target;
    };

    runTo(28);
    EXPECT_NEAR(boss()->getPositionX(), 195, 0.01);
    EXPECT_NEAR(boss()->getPositionY(), 800 - 124.95, 0.01) << "in its place after 0.5 s";
    EXPECT_TRUE(enemies()->bossMode);

    // The first attack is due at 3.5 s, 3.5 * 56 = 196, and is checked on the frame before and on
    // the frame itself. Each further one follows 168 frames later: 364, 532, 700 and 868.
    runTo(195);
    EXPECT_TRUE(bossShots().empty());
    runTo(196);
    std::vector<BossBulletObj*> pair = bossShots();
    ASSERT_EQ(pair.size(), 2u) << "the aimed pair at 3.5 s";
    for (BossBulletObj* shot : pair) {
        EXPECT_EQ(shot->kind, 1);
        EXPECT_EQ(shot->attack, boss()->attack);
    }
    run(10);
    frame += 10;
    for (BossBulletObj* shot : pair) {
        EXPECT_FLOAT_EQ(shot->getPositionX(), 240) << "straight down through a hero at W/2";
        EXPECT_LT(shot->getPositionY(), boss()->getPositionY());
    }

    runTo(364);
    std::vector<BossBulletObj*> shots = bossShots();
    ASSERT_GE(shots.size(), 3u);
    // Shots of the aimed pair may still be flying, and new ones are appended, so the fan is the
    // last three entries.
    std::vector<BossBulletObj*> fan(shots.end() - 3, shots.end());
    const float startY = boss()->getPositionY();
    // End points of the fan, 7 s away from its start at (240, 675.05). After one second the first
    // shot has moved 337.5 / 7 = 48.2 to the right and 1049.9 / 7 = 150 down, to about (288.2,
    // 525.1).
    const engine::Vec2 targets[3] = {{577.5f, -374.85f}, {240, -291.55f}, {-97.5f, -374.85f}};
    runTo(364 + 56);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(fan[j]->kind, 11 + j) << "the fan at 6.5 s";
        // One seventh of the way to its point after one of its 7 s.
        EXPECT_NEAR(fan[j]->getPositionX(), 240 + (targets[j].x - 240) / 7, 0.5);
        EXPECT_NEAR(fan[j]->getPositionY(), startY + (targets[j].y - startY) / 7, 0.5);
    }

    const size_t enemiesBefore = data().enemyList->count();
    runTo(531);
    EXPECT_EQ(data().enemyList->count(), enemiesBefore);
    runTo(532);
    ASSERT_EQ(data().enemyList->count(), enemiesBefore + 2) << "two minions at 9.5 s in map 3";
    std::vector<EnemyObj*> minions;
    for (size_t i = enemiesBefore; i < enemiesBefore + 2; ++i)
        minions.push_back(static_cast<EnemyObj*>(data().enemyList->objectAtIndex(i)));
    // Size and column are checked twelve frames after the minions appear. The ten frames after
    // that measure the fall alone: 10 * 1.666 = 16.66.
    runTo(532 + 12);
    const float xs[2] = {160, 320};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(minions[k]->type, 1) << "both are row edges";
        EXPECT_FLOAT_EQ(minions[k]->getScale(), 0.5f);
        EXPECT_FLOAT_EQ(minions[k]->getPositionX(), xs[k]);
    }
    const float minionY = minions[0]->getPositionY();
    runTo(532 + 22);
    EXPECT_NEAR(minions[0]->getPositionY(), minionY - 16.66f, 0.01) << "1.666 a frame while the boss attacks";

    // Each later attack appends its shots to the list.
    const std::pair<int, int> later[] = {{700, 1}, {868, 11}};  // 12.5 s the pair, 15.5 s the fan
    for (const auto& [at, firstKind] : later) {
        // Counting one frame before the attack is due leaves just that attack in the difference,
        // whatever became of older shots in the meantime.
        runTo(at - 1);
        const size_t before = bossShots().size();
        runTo(at);
        const std::vector<BossBulletObj*> now = bossShots();
        ASSERT_EQ(now.size(), before + (firstKind == 1 ? 2 : 3)) << at;
        EXPECT_EQ(now[before]->kind, firstKind) << at;
    }

    hero()->setPositionX(20);  // out of the way of the leaving boss
    // The order comes at 16 s, frame 896. One look before it and one after it pin the change
    // without resting on that frame itself.
    runTo(895);
    EXPECT_NEAR(boss()->getPositionY(), 800 - 124.95, 0.01);
    EXPECT_TRUE(enemies()->bossMode);
    runTo(897);
    EXPECT_LT(boss()->getPositionY(), 800 - 124.95) << "the exit order at 16 s";
    EXPECT_FALSE(enemies()->bossMode);

    const size_t drops = data().propList->count();
    const int gone = framesUntil([&] { return boss() == nullptr; }, 56 * 10);
    ASSERT_GT(gone, 0) << "below the screen, the boss is taken away";
    EXPECT_EQ(data().propList->count(), drops) << "no reward for a boss that left";
    EXPECT_FALSE(touch()->isBossTime());
    EXPECT_TRUE(hud()->isRec());
    EXPECT_FALSE(enemies()->isCreateEnemy());
    // Three seconds are one whole attack interval, so a clock still running would fire within
    // them.
    const size_t shotsLeft = bossShots().size();
    run(56 * 3);
    EXPECT_EQ(bossShots().size(), shotsLeft) << "no attack after the exit order";
}

TEST_F(Boss, ThePauseMenuHoldsTheBossAndItsAttackClock) {
    startIn(3, 1, 100);
    player()->endBullet();
    ASSERT_TRUE(runUntilReached(1750));
    // 100 of the 196 frames before the first attack pass here. The 280 paused frames do not count,
    // so 96 are left once the game goes on.
    run(100);
    hud()->pause(nullptr);
    ASSERT_TRUE(hud()->isPaused());
    run(56 * 5);
    EXPECT_TRUE(bossShots().empty()) << "no attack while paused";
    hud()->CBgoon(nullptr);
    EXPECT_EQ(framesUntil([&] { return !bossShots().empty(); }, 56 * 4), 96) << "the pair at 3.5 s of unpaused time";
    EXPECT_EQ(reached(), 1750);
}

TEST_F(Boss, AHeroTakingOverDuringTheBossFliesWithoutCountingUntilTheBossGoes) {
    startIn(3, 50, 1, "12");
    player()->endBullet();
    ASSERT_TRUE(runUntilReached(1750));
    dropStoneOnHero();
    run(1);
    ASSERT_TRUE(touch()->isDead());
    EXPECT_FALSE(hud()->isRec());
    EXPECT_EQ(data().getChuzhanId(), 2);
    // 140 frames are 2.5 s. A hero that stays dead gives -1 and fails the same comparison.
    ASSERT_GT(framesUntil([&] { return !touch()->isDead(); }, 56 * 5), 140)
        << "hero 2 flies after 2.5 s and its revive";
    EXPECT_FALSE(hud()->isRec()) << "the revive does not count while the boss lives";
    ASSERT_NE(boss(), nullptr);
    ASSERT_GT(framesUntil([&] { return boss() == nullptr; }, 56 * 20), 0) << "hero 2's guns kill it";
    EXPECT_FALSE(touch()->isDead());
    EXPECT_TRUE(hud()->isRec());
    EXPECT_TRUE(runUntilReached(1760));
}

struct AimCase {
    float heroX;
    engine::Vec2 target;  // for a hero at y 150.02 and a shot from y 675.05
};

TEST_F(Boss, AnAimedShotFliesThroughTheHeroAndAsFarAgainInFiveToTenSeconds) {
    // The hero's place is cut to whole numbers and the end is twice that less the start. For x
    // 300.5 this is 2 * 300 - 240 = 360 and 2 * 150 - 675 = -375; for x 100 it is 200 - 240 = -40.
    const AimCase cases[] = {
        {300.5f, {360, -375}},  // through (300, 150) and as far again
        {100, {-40, -375}},
        {240, {240, -150}},  // a hero right below: straight down to minus its height
    };
    startIn(3);
    player()->endBullet();
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.heroX);
        hero()->setPositionX(c.heroX);
        ASSERT_NEAR(hero()->getPositionY(), 150.02, 0.01);
        engine::RefPtr<BossBulletObj> shot(BossBulletObj::create());
        const engine::Vec2 start(240, 675.05f);
        shot->setPosition(start);
        shot->CreatBullet(1);
        shot->Fly(1);
        enemies()->addChild(shot.get(), 10);
        run(56);
        const engine::Vec2 moved = shot->getPosition() - start;
        const engine::Vec2 whole = c.target - start;
        // The cross product divided by the length is the distance from the line, so the shot may
        // stray by 0.01 at most. The dot product then rules out a flight the opposite way along
        // the same line.
        EXPECT_NEAR(moved.x * whole.y - moved.y * whole.x, 0, 0.01 * whole.length()) << "on its line";
        EXPECT_GT(moved.x * whole.x + moved.y * whole.y, 0) << "towards its end";
        // The whole way at the speed of its first second.
        const float seconds = whole.length() / moved.length();
        // Only the range of the duration is tested, with a margin for rounding. The straight shot
        // has 825.05 to go, so it covers between 82.5 and 165 in its first second.
        EXPECT_GE(seconds, 5.0f - 0.01f);
        EXPECT_LE(seconds, 10.0f + 0.01f);
        shot->removeFromParentAndCleanup(true);
    }
}

struct MinionCase {
    int map, count;
    std::vector<int> rowXs;  // of the minions of one row, left to right
};

TEST_F(Boss, MinionsStandInRowsBelowTheBossWithTheWeakestAtTheRowEnds) {
    // Columns stand 480 / (row length + 1) apart in whole numbers: a row of 6 gives 480 / 7 = 68
    // and a row of 10 gives 480 / 11 = 43. Map 3 has a single row, the other two maps have two.
    const MinionCase cases[] = {
        {3, 2, {160, 320}},
        {7, 12, {68, 136, 204, 272, 340, 408}},
        {11, 20, {43, 86, 129, 172, 215, 258, 301, 344, 387, 430}},
    };
    startIn(3);
    player()->endBullet();
    for (const MinionCase& c : cases) {
        SCOPED_TRACE(c.map);
        // Changing the map in the record is enough, as the boss brought next takes its number of
        // minions from it. One battle thus serves all cases.
        UserInfo::GetInstance()->recodeLevel = c.map;
        BossObj* brought = bringBoss();
        ASSERT_NE(brought, nullptr);
        EXPECT_EQ(brought->minions, c.count);
        brought->stopAllActions();
        brought->setPosition(195, 675.05f);
        const size_t before = data().enemyList->count();
        // Steps through the attacks without waiting for the clock. After the start, the three
        // calls give the pair, the fan and the minions, and only the last adds to the enemy list.
        enemies()->bossBulletOn(0);
        for (int attack = 0; attack < 3; ++attack) enemies()->bossBulletOn2(0);
        ASSERT_EQ(data().enemyList->count(), before + c.count);
        const size_t row = c.rowXs.size();
        for (int k = 1; k <= c.count; ++k) {
            // k counts from 1 across both rows. Of 12 minions, k = 7 gives i = 6 % 6 = 0, the left
            // end of the second row, at x 68 and y 675.05 - 33.32 = 641.73.
            const size_t i = static_cast<size_t>(k - 1) % row;
            const engine::Vec2 place = enemies()->getX2(c.count, k);
            EXPECT_FLOAT_EQ(place.x, static_cast<float>(c.rowXs[i])) << k;
            EXPECT_NEAR(place.y, k <= static_cast<int>(row) ? 675.05f + 24.99f : 675.05f - 33.32f, 0.01) << k;
            const bool edge = i == 0 || i == row - 1;
            EXPECT_EQ(EnemyLayer::isXbian(c.count, k), edge) << k;
            auto* minion = static_cast<EnemyObj*>(data().enemyList->objectAtIndex(before + static_cast<size_t>(k - 1)));
            EXPECT_EQ(minion->type, edge ? 1 : kNeedType - 1) << k;
        }
        // Takes the boss away without reward, so that the next round can bring a new one.
        touch()->killBoss(brought, false);
        ASSERT_EQ(boss(), nullptr);
    }
    EXPECT_TRUE(EnemyLayer::isXbian(13, 5)) << "a count no layout knows puts every minion at the edge";
    EXPECT_FLOAT_EQ(enemies()->getX2(13, 5).x, 0);
}

struct LooksCase {
    int map, body;
    const char* overlay;
};

TEST_F(Boss, ItsStrengthComesFromTheNeedTypeAndItsLooksFromTheMap) {
    config.enemies = {{"300000", "20", "0.02", "1", "5"}};
    startIn(3);
    BossObj* made = BossObj::create();
    made->CreateBoss(3);
    EXPECT_EQ(made->maxHp, 28160);
    EXPECT_EQ(made->hp, 28160);
    EXPECT_EQ(made->attack, 650);
    EXPECT_FLOAT_EQ(made->stay, 14.0f);

    // The body changes every three maps and goes round from 1 to 10, while the overlay changes
    // with each full round of 30 maps. Map 33 is step 33 / 3 = 11, so body 1 with boss1. Map 183
    // begins a sixth round after the first, but the overlay stays at boss5.
    const LooksCase looks[] = {{3, 1, ""},       {5, 1, ""},         {6, 2, ""},
                               {30, 10, ""},     {33, 1, "boss1"},   {60, 10, "boss1"},
                               {63, 1, "boss2"}, {180, 10, "boss5"}, {183, 1, "boss5"}};
    for (const LooksCase& c : looks) {
        EXPECT_EQ(BossObj::bodyOf(c.map), c.body) << c.map;
        EXPECT_EQ(BossObj::overlayOf(c.map), c.overlay) << c.map;
    }
}

class BossPass : public Boss {
protected:
    void SetUp() override {
        Boss::SetUp();
        startIn(3);
        player()->endBullet();
        ASSERT_NE(bringBoss(), nullptr);
        // Frame 28 is well before the first attack at frame 196, so the only boss shots so far are
        // those a test adds.
        run(28);  // in its place
    }
    // The shot goes both into the layer and into bossBulletList, which the pass empties of spent
    // shots. Fly is not called, so it gets no path, and its attack equals the boss's, so that one
    // hit costs a known amount.
    BossBulletObj* shotAt(const engine::Vec2& at) {
        BossBulletObj* shot = BossBulletObj::create();
        shot->CreatBullet(1);
        shot->setBulletAtk(boss()->attack);
        shot->setContentSize({48, 48});
        shot->setPosition(at);
        enemies()->addChild(shot, 10);
        data().bossBulletList->addObject(shot);
        return shot;
    }
};

TEST_F(BossPass, TheLaserTakesAHundredthOfWhatIsLeftAndNeverKills) {
    hero()->setPositionX(boss()->getPositionX());
    touch()->laserOn = 1;
    // The loss is health / 100 in whole numbers: 6000 loses 60, but 99 loses 0. The laser alone
    // therefore cannot bring the boss below 99, however long it shines.
    boss()->hp = 6000;
    run(1);
    EXPECT_EQ(boss()->hp, 5940);
    EXPECT_TRUE(boss()->hpBar->isVisible()) << "a hurt boss shows its bar";
    boss()->hp = 99;
    run(56);
    ASSERT_NE(boss(), nullptr);
    EXPECT_EQ(boss()->hp, 99);
    hero()->setPositionX(boss()->getPositionX() + 61);
    boss()->hp = 6000;
    run(1);
    EXPECT_EQ(boss()->hp, 6000) << "out of the laser's reach";
}

TEST_F(BossPass, ItsShotsHitAHeroThatIsNeitherInvincibleNorDead) {
    const int health = data().get_BattleHp();
    ASSERT_GT(health, boss()->attack);
    engine::RefPtr<BossBulletObj> hit(shotAt(hero()->getPosition()));
    engine::RefPtr<BossBulletObj> below(shotAt({400, -6}));
    run(1);
    EXPECT_FALSE(data().bossBulletList->containsObject(hit.get()));
    EXPECT_FALSE(data().bossBulletList->containsObject(below.get())) << "gone below the screen";
    EXPECT_EQ(data().get_BattleHp(), health - boss()->attack);
    ASSERT_TRUE(touch()->isInvincible());
    // The first hit has made the hero invincible, so a shot at the very same place now does
    // nothing and stays in the list.
    engine::RefPtr<BossBulletObj> passing(shotAt(hero()->getPosition()));
    run(1);
    EXPECT_TRUE(data().bossBulletList->containsObject(passing.get())) << "passes an invincible hero";
    EXPECT_EQ(data().get_BattleHp(), health - boss()->attack);
}

TEST_F(BossPass, TouchingTheBossKillsTheHeroUnlessInvincible) {
    touch()->creatWudi(2.0f);
    boss()->setPosition(hero()->getPosition());
    run(1);
    EXPECT_FALSE(touch()->isDead());
    // Together with the frame above this makes 113 frames, one more than the 2 s of protection.
    run(56 * 2);
    boss()->setPosition(hero()->getPosition());
    run(1);
    EXPECT_TRUE(touch()->isDead());
    EXPECT_EQ(data().get_BattleHp(), 0);
}

struct KillCase {
    bool heroDead;
    bool countingAfter;
};

TEST_F(BossPass, ItsKillCancelsTheExitAndTheAttacksAndCountingResumesUnlessTheHeroIsDead) {
    const KillCase cases[] = {{false, true}, {true, false}};
    for (const KillCase& c : cases) {
        // The first round uses the boss from SetUp. Its kill leaves none, so the second has to
        // bring another.
        if (!boss()) {
            ASSERT_NE(bringBoss(), nullptr);
        }
        // Starts the attack clock, so that the kill has a schedule to cancel.
        enemies()->bossBulletOn(0);
        touch()->setDead(c.heroDead);
        const size_t drops = data().propList->count();
        touch()->killBoss(boss(), true);
        EXPECT_EQ(boss(), nullptr);
        EXPECT_EQ(data().propList->count(), drops + 57);
        EXPECT_FALSE(enemies()->isScheduled(schedule_selector(EnemyLayer::bossEnd)));
        EXPECT_FALSE(enemies()->isScheduled(schedule_selector(EnemyLayer::bossBulletOn2)));
        EXPECT_FALSE(enemies()->bossMode);
        EXPECT_FALSE(touch()->isBossTime());
        EXPECT_EQ(hud()->isRec(), c.countingAfter) << c.heroDead;
        EXPECT_FALSE(enemies()->isCreateEnemy()) << "the waves wait for the next map";
        touch()->setDead(false);
    }
}

TEST_F(BossPass, ABossBelowTheScreenGoesWithoutReward) {
    // Without its actions the boss stays where the test puts it, and with the hero aside no touch
    // can end the run first.
    boss()->stopAllActions();
    hero()->setPositionX(20);
    boss()->setPositionY(-41);
    run(1);
    ASSERT_NE(boss(), nullptr);
    const size_t drops = data().propList->count();
    boss()->setPositionY(-42);
    run(1);
    EXPECT_EQ(boss(), nullptr);
    EXPECT_EQ(data().propList->count(), drops);
    EXPECT_TRUE(hud()->isRec());
}

}  // namespace
