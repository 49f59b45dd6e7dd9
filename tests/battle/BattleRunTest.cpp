// Whole runs from a fixture save and a small table, each asserting what the rules say.
#include <gtest/gtest.h>

#include "BackgroundLayer.h"
#include "BattleCfg.h"
#include "BattleFixture.h"
#include "BulletObj.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "MyLayer.h"
#include "SceneManager.h"
#include "StoneObj.h"
#include "TimeManager.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include <vector>

namespace {

using Phase = engine::TouchDispatcher::Phase;

// 0.3 s and 0.2 s in whole frames of 1/56 s: a timer fires on the first frame at or past
// its interval and then starts again from 0.
constexpr int kSpawnTick = 17;
// 11 frames are 0.196 s and 12 are 0.214 s, so the twelfth is the first past 0.2 s; likewise 16
// frames are 0.286 s and 17 are 0.304 s.
constexpr int kDistanceTick = 12;

class BattleRun : public BattleFixture {};

TEST_F(BattleRun, TheHeroIsPlacedAfterATenthOfASecondAndSteeringTurnsOn) {
    startBattle("1");
    const int frames = runUntilHeroPlaced();
    ASSERT_GT(frames, 0);
    // A tenth of a second is 5.6 frames, reached on the sixth; the bound leaves two frames for the
    // scene to start.
    EXPECT_LE(frames, 8);
    EXPECT_TRUE(touch()->isControlOn());
    EXPECT_FLOAT_EQ(hero()->getPositionX(), 240);
    EXPECT_FLOAT_EQ(hero()->getPositionY(), 200 - 49.98f);
    EXPECT_EQ(data().get_BattleHp(), UserInfo::GetInstance()->getHpValue_o(1));
}

TEST_F(BattleRun, WavesComeEveryEightTicksFromTheTopEdge) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    player()->endBullet();  // no shot takes a newborn enemy
    std::vector<int> waveFrames;
    for (int frame = 1; frame <= 600 && waveFrames.size() < 4; ++frame) {
        // A new wave's enemies carry the number the counter had before it rose, so this value
        // picks them out below from older waves still falling.
        const int before = enemies()->getWaveNumber();
        run(1);
        if (enemies()->getWaveNumber() == before) continue;
        waveFrames.push_back(frame);
        // The five of the opening stretch: kind 1 in the five lanes, born on the top edge.
        std::vector<float> xs;
        for (engine::Ref* object : *data().enemyList) {
            auto* enemy = static_cast<EnemyObj*>(object);
            if (enemy->waveNumber != before) continue;
            EXPECT_EQ(enemy->type, 1);
            EXPECT_FLOAT_EQ(enemy->getPositionY(), 800);
            xs.push_back(enemy->getPositionX());
        }
        // The lanes lie 97.5 points apart, from 45 to 435, and the comparison also fixes the order
        // in which they are filled.
        EXPECT_EQ(xs, (std::vector<float>{45, 142.5f, 240, 337.5f, 435}));
    }
    ASSERT_EQ(waveFrames.size(), 4u);
    // Eight ticks of 17 frames are 136 frames, about 2.4 s, so the limit of 600 frames has room
    // for four waves.
    for (size_t i = 1; i < waveFrames.size(); ++i) EXPECT_EQ(waveFrames[i] - waveFrames[i - 1], 8 * kSpawnTick);
    EXPECT_FALSE(enemies()->isCanStone());
}

TEST_F(BattleRun, EnemiesFallTheirSpeedTimesPointEightThreeThreeAFrame) {
    startBattle("1");
    while (data().enemyList->count() == 0) run(1);
    auto* enemy = static_cast<EnemyObj*>(data().enemyList->objectAtIndex(0));
    EXPECT_FLOAT_EQ(enemy->speed, 7);
    run(1);
    // One frame at speed 7 is 5.831 points, which leaves the enemy at 794.169.
    EXPECT_NEAR(enemy->getPositionY(), 800 - 7 * 0.833, 1e-3);
    enemies()->bossMode = true;
    run(1);
    // In boss mode the step is 1.666 whatever the enemy's own speed, twice 0.833.
    EXPECT_NEAR(enemy->getPositionY(), 800 - 7 * 0.833 - 1.666, 1e-3);
}

TEST_F(BattleRun, AShorterPeriodReleasesOnTheNextTickOnceTheCounterIsPast) {
    startBattle("1");
    while (enemies()->getWaveCounter() != 6) run(1);
    // The counter is already at 6 when the period drops to 4. A release that waited for the two to
    // be equal would miss its moment, so the rule has to be "at or past".
    enemies()->setCreateEnemySpeed(4);
    const int wave = enemies()->getWaveNumber();
    run(kSpawnTick);
    EXPECT_EQ(enemies()->getWaveNumber(), wave + 1);
    // Off for ten ticks, the counter stands still.
    enemies()->setCreateEnemy(false);
    // Nothing builds up while creation is off, so switching it on again releases no backlog.
    const int counter = enemies()->getWaveCounter();
    run(10 * kSpawnTick);
    EXPECT_EQ(enemies()->getWaveCounter(), counter);
}

TEST_F(BattleRun, DistanceIsTenMetresAPointTwoSecondTickFromTwoSeconds) {
    startBattle("1");
    std::vector<int> steps;
    int last = 0;
    // 112 frames are the two seconds before the distance counts, followed by 72 frames for six
    // ticks. The check below asks for only five steps, because the timer's phase against the
    // two-second mark is left open.
    for (int frame = 1; frame <= 112 + 6 * kDistanceTick; ++frame) {
        run(1);
        if (data().runDistance != last) {
            EXPECT_EQ(data().runDistance, last + 10);
            last = data().runDistance;
            steps.push_back(frame);
        }
    }
    ASSERT_GE(steps.size(), 5u);
    EXPECT_GE(steps[0], 112);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], kDistanceTick);
    EXPECT_EQ(UserInfo::GetInstance()->mapDistance, data().runDistance);
}

TEST_F(BattleRun, ShotsKillTheEnemiesAboveTheHeroAndThePoolTakesThemBack) {
    startBattle("1");
    // The limit of six seconds ends the loop when nothing is ever hit, and the next line then
    // reports it.
    for (int i = 0; i < 56 * 6 && touch()->killCount() == 0; ++i) run(1);
    EXPECT_GT(touch()->killCount(), 0);
    // 0.4 s is 22.4 frames, so the burst is over on the twenty-third.
    run(23);  // the 0.4 s burst ends and the enemy goes back to the pool
    EXPECT_GT(enemies()->pooledCount(), 0u);
}

TEST_F(BattleRun, ShotsAboveTheScreenGoBackToThePool) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    hero()->setPositionX(0);  // under no lane's enemy
    run(30);
    player()->endBullet();
    // Shots may already be back in the pool by now, so both places are counted; the same total
    // must sit in the pool at the end, with none lost on the way.
    const size_t flying = data().bulletList->count() + player()->pooledCount();
    EXPECT_GT(flying, 0u);
    // 650 points take 53 frames, and the rest is slack.
    run(70);  // 650 points at 12.495 a frame
    EXPECT_EQ(data().bulletList->count(), 0u);
    EXPECT_EQ(player()->pooledCount(), flying);
}

TEST_F(BattleRun, AnEnemyTouchingTheHeroDealsItsAttackAndVanishes) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    const int full = data().get_BattleHp();
    auto place = [this](int kind) { return placeEnemy(kind, hero()->getPositionX(), hero()->getPositionY()); };
    place(5);  // attack 30 × 5 + 50 = 200, 820 hit points
    run(1);
    EXPECT_EQ(data().get_BattleHp(), full - 200);
    EXPECT_EQ(data().enemyList->count(), 0u);
    // The enemy still had its 820 hit points, so a touch removes it without counting as a kill.
    EXPECT_EQ(touch()->killCount(), 0);
    EXPECT_TRUE(touch()->isInvincible());
    // Invincible: the next one passes through.
    EnemyObj* second = place(5);
    run(1);
    EXPECT_EQ(data().get_BattleHp(), full - 200);
    EXPECT_TRUE(data().enemyList->containsObject(second));
    // Sprinting, a touching enemy dies instead.
    touch()->sprinting = 1;
    // 112 frames are two seconds, by which time the invincibility from the first hit has run out.
    // Sprinting then spares the hero's health and makes the touch count as a kill.
    run(112);
    EXPECT_FALSE(touch()->isInvincible());
    place(5);
    run(1);
    EXPECT_EQ(touch()->killCount(), 1);
    EXPECT_EQ(data().get_BattleHp(), full - 200);
}

TEST_F(BattleRun, ShotsAgainstEnemies) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    player()->endBullet();
    // Shots already in flight leave the list, so the checks below deal only with the ones placed
    // by hand.
    data().bulletList->removeAllObjects();
    // Two shots into one enemy of 1 hit point in one frame: one kill, the second shot flies on.
    placeEnemy(1, 100, 500);
    placeShot(100, 480, 30);
    // This shot overlaps the enemy as well, its centre 10 points aside and 30 below. It survives
    // only because the first shot has already taken the enemy within the same pass.
    BulletObj* second = placeShot(110, 470, 30);
    run(1);
    EXPECT_EQ(touch()->killCount(), 1);
    EXPECT_TRUE(data().bulletList->containsObject(second));
    // A hurt enemy shows its bar at the health's percentage.
    EnemyObj* tough = placeEnemy(5, 300, 500);  // 820 hit points
    // 410 of 820 hit points leaves exactly half, so the bar must read 50.
    placeShot(300, 480, 410);
    run(1);
    EXPECT_EQ(tough->hp, 410);
    EXPECT_TRUE(tough->hpBar->isVisible());
    EXPECT_FLOAT_EQ(tough->hpBar->getPercentage(), 50);
    // The laser kills whatever is within 60 points of the hero's x, at any height.
    touch()->laserOn = 1;
    // The reach includes its edge: 60 points away dies, 61 lives. Both enemies have 820 hit points
    // and stand 550 points above the hero, so neither health nor height decides.
    EnemyObj* near = placeEnemy(5, hero()->getPositionX() + 60, 700);
    EnemyObj* far = placeEnemy(5, hero()->getPositionX() + 61, 700);
    run(1);
    EXPECT_FALSE(data().enemyList->containsObject(near));
    EXPECT_TRUE(data().enemyList->containsObject(far));
    touch()->laserOn = 0;
}

TEST_F(BattleRun, APooledEnemyStartsItsNewLifeClean) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    EnemyObj* enemy = EnemyObj::create();
    // The enemy is in no layer and no list here, so this reference keeps it alive for the rest of
    // the case.
    engine::RefPtr<EnemyObj> keep(enemy);
    enemy->CreateEnemy(30, 0);
    EXPECT_EQ(enemy->hp, 5320);  // 180 × 30 − 80
    EXPECT_EQ(enemy->atk, 950);  // 30 × 30 + 50
    EXPECT_TRUE(enemy->overlay()->isVisible());
    // The bars are shown by hand, as a wounded enemy would leave them; the second CreateEnemy()
    // has to hide them along with the overlay.
    enemy->hpBar->setVisible(true);
    enemy->hpBack->setVisible(true);
    enemy->CreateEnemy(2001, 4);
    EXPECT_FALSE(enemy->hpBar->isVisible());
    EXPECT_FALSE(enemy->hpBack->isVisible());
    EXPECT_FALSE(enemy->overlay()->isVisible());
    // Kind 2001 has values of its own; the formula above would give it 360100 hit points.
    EXPECT_EQ(enemy->hp, 111);
    EXPECT_EQ(enemy->atk, 20);
    EXPECT_EQ(enemy->waveNumber, 4);
    EXPECT_FLOAT_EQ(enemy->getScale(), 0.95f);
}

TEST_F(BattleRun, TheLineClearFlashesWhereAskedAndHidesWhenDone) {
    startBattle("1");
    run(2);
    enemies()->createBoomSp_1(400, 0);
    const engine::Node* flash = nullptr;
    // The flash is known only by its z-order of 2 among the layer's children.
    for (const auto& child : enemies()->getChildren())
        if (child->getZOrder() == 2) flash = child.get();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_FLOAT_EQ(flash->getPositionX(), 240);
    EXPECT_FLOAT_EQ(flash->getPositionY(), 400);
    // 0.7 s is 39.2 frames, so the last picture ends on the fortieth and two frames are to spare.
    run(42);  // 14 frames of 0.05 s
    EXPECT_FALSE(flash->isVisible());
}

TEST_F(BattleRun, AStoneKillsOutrightAndWithNoHeroLeftTheRunIsOver) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    // This goes past the two seconds before distance counts, so the standstill checked below means
    // something.
    run(120);
    dropStoneOnHero();
    run(1);
    EXPECT_TRUE(touch()->isDead());
    EXPECT_EQ(data().get_BattleHp(), 0);
    EXPECT_NE(hud()->fuhuoBox(), nullptr) << "the revive box";
    EXPECT_EQ(data().stoneList->count(), 0u);
    const int distance = data().runDistance;
    // 300 frames would hold 25 distance ticks, or 250 m, if the run were still going.
    run(300);
    EXPECT_EQ(data().runDistance, distance);
    EXPECT_TRUE(touch()->isDead());
}

TEST_F(BattleRun, AStoneWarnsForOneAndAQuarterSecondsBeforeItFalls) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    // The fraction is there on purpose: the stone takes the hero's x cut down to a whole number,
    // 300.
    hero()->setPositionX(300.7f);
    enemies()->CreateStoneType1();
    // During the warning the stone is not yet on the list, so the loop can time the warning by
    // waiting for the first entry.
    ASSERT_EQ(data().stoneList->count(), 0u);
    int frames = 0;
    while (data().stoneList->count() == 0 && frames < 200) {
        run(1);
        ++frames;
    }
    // 1.25 s is exactly 70 frames at 56 a second.
    EXPECT_EQ(frames, 70);  // 25 frames of 0.05 s
    auto* stone = static_cast<StoneObj*>(data().stoneList->objectAtIndex(0));
    EXPECT_FLOAT_EQ(stone->getPositionX(), 300);
    const float y = stone->getPositionY();
    run(1);
    EXPECT_NEAR(stone->getPositionY(), y - 16.66f, 1e-3);
}

TEST_F(BattleRun, AVolleyTakesFiveDifferentLanesHalfASecondApart) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    enemies()->setCreateEnemy(false);
    enemies()->setCanStone(false);  // the volley already asked for comes all the same
    enemies()->CreateStoneType2();
    auto stonesPlaced = [this] {
        size_t count = 0;
        // This counts the stones in the layer, those still warning included, while stoneList holds
        // only the falling ones; the difference separates placing from falling.
        for (const auto& child : enemies()->getChildren()) count += dynamic_cast<StoneObj*>(child.get()) != nullptr;
        return count;
    };
    std::vector<int> placed, falling;
    std::vector<float> xs;
    for (int frame = 1; frame <= 56 * 5; ++frame) {
        // Both counts are taken before the frame, so an increase dates the event to that very
        // frame.
        const size_t stones = stonesPlaced(), inList = data().stoneList->count();
        run(1);
        if (stonesPlaced() > stones) {
            placed.push_back(frame);
            // The newest child is the last one, so this is the x of the stone just placed.
            xs.push_back(enemies()->getChildren().back()->getPositionX());
        }
        if (data().stoneList->count() > inList) falling.push_back(frame);
    }
    // Placed 1.0, 1.5, 2.0, 2.5 and 3.0 s after the tick, each falling 1.25 s after its warning.
    ASSERT_EQ(placed.size(), 5u);
    // Placing and falling overlap: the first stone falls near frame 126, after the third was
    // placed near 112. Hence two lists, paired by index.
    ASSERT_EQ(falling.size(), 5u);
    EXPECT_NEAR(placed[0], 56, 1);
    for (size_t i = 0; i < 5; ++i) {
        if (i > 0) {
            EXPECT_EQ(placed[i] - placed[i - 1], 28) << i;
        }
        EXPECT_EQ(falling[i] - placed[i], 70) << i;
    }
    std::sort(xs.begin(), xs.end());
    // The lanes come in random order, so they are sorted; five different values then show that no
    // lane was used twice. 142.5 and 337.5 lose their fraction, as a stone's x is whole.
    EXPECT_EQ(xs, (std::vector<float>{45, 142, 240, 337, 435}));
}

TEST_F(BattleRun, TheBackgroundLeapfrogsFivePointsAFrameAndShakes) {
    startBattle("1");
    run(2);
    BackgroundLayer* background = scene()->backgroundLayer();
    const float y1 = background->sprite1()->getPositionY();
    run(1);
    EXPECT_FLOAT_EQ(background->sprite1()->getPositionY(), y1 - 5);
    // Every 160 frames the pair stands as before, the two copies having swapped places.
    run(160);
    // At 5 points a frame, 160 frames are one picture of 800. The first copy has jumped up by two
    // pictures on the way and now stands above the second.
    EXPECT_FLOAT_EQ(background->sprite2()->getPositionY(), y1 - 5);
    EXPECT_FLOAT_EQ(background->sprite1()->getPositionY(), y1 - 5 + 800);
    background->startShakeMode();
    run(1);
    const float first = background->sprite1()->getPositionX();
    run(1);
    // Which side the shake starts on is left open; only its width and the change of side in the
    // next frame are fixed.
    EXPECT_FLOAT_EQ(std::abs(first), 7.5f);
    EXPECT_FLOAT_EQ(background->sprite1()->getPositionX(), -first);
    background->endShakeMode();
    run(1);
    EXPECT_FLOAT_EQ(background->sprite1()->getPositionX(), 0);
}

TEST_F(BattleRun, DraggingMovesTheHeroOnePointEightTimesAndAQuickReleaseThrowsIt) {
    double now = 1.7e9;
    // The clock reads the local variable by reference, so the test decides how long a touch lasts.
    // It is taken away again at the end, before the variable goes out of scope.
    TimeManager::GetInstance()->setClock([&now] {
        return TimeManager::Instant{static_cast<int64_t>(now),
                                    static_cast<int32_t>((now - static_cast<int64_t>(now)) * 1e6)};
    });
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    runner.touch(Phase::Began, 100, 100);
    runner.touch(Phase::Moved, 150, 100);
    // 50 points of finger travel times 1.8 are 90.
    EXPECT_FLOAT_EQ(hero()->getPositionX(), 240 + 90);
    runner.touch(Phase::Moved, 250, 100);
    // Another 100 points would carry the hero by 180 to 510, so it is held at the screen's edge.
    EXPECT_FLOAT_EQ(hero()->getPositionX(), 480);
    now += 0.2;
    // The speed is measured from where the touch began, x 100, and not from the last move at 250.
    runner.touch(Phase::Ended, 140, 100);  // 40 points in 0.2 s: v = 200, no throw
    run(30);
    EXPECT_FLOAT_EQ(hero()->getPositionX(), 480);
    runner.touch(Phase::Began, 300, 100);
    runner.touch(Phase::Moved, 259, 100);
    const float x = hero()->getPositionX();
    now += 0.2;
    // 41 points in 0.2 s are 205 a second, just over the 200 that did not throw, and the throw
    // covers a tenth of that: 20.5 points, to the left like the drag.
    runner.touch(Phase::Ended, 259, 100);  // 41 points left in 0.2 s: thrown 20.5 further
    run(30);
    EXPECT_NEAR(hero()->getPositionX(), x - 20.5f, 1e-3);
    // Released at the instant it began: no speed, no throw.
    runner.touch(Phase::Began, 100, 100);
    // No time has passed on the clock, so a speed worked out from it would divide by zero; the
    // hero must stay although the finger is 200 points away.
    runner.touch(Phase::Ended, 300, 100);
    run(30);
    EXPECT_NEAR(hero()->getPositionX(), x - 20.5f, 1e-3);
    TimeManager::GetInstance()->setClock({});
}

TEST_F(BattleRun, ATouchBeforeControlSteersNothingAndANewTouchStopsAThrow) {
    double now = 1.7e9;
    TimeManager::GetInstance()->setClock([&now] {
        return TimeManager::Instant{static_cast<int64_t>(now),
                                    static_cast<int32_t>((now - static_cast<int64_t>(now)) * 1e6)};
    });
    startBattle("1");
    run(1);
    ASSERT_FALSE(touch()->isControlOn());
    // A touch that begins with control off stays dead for its whole life, even though control
    // comes on before it moves.
    runner.touch(Phase::Began, 100, 100);
    ASSERT_GT(runUntilHeroPlaced(), 0);
    ASSERT_TRUE(touch()->isControlOn());
    const float y = hero()->getPositionY();
    runner.touch(Phase::Moved, 200, 100);
    now += 0.1;
    runner.touch(Phase::Ended, 300, 100);
    run(30);
    EXPECT_FLOAT_EQ(hero()->getPositionX(), 240) << "the touch began with control off";

    runner.touch(Phase::Began, 100, 300);
    now += 0.1;
    runner.touch(Phase::Ended, 140, 340);  // 400 points a second: thrown 40 further over 0.35 s
    // A throw of 0.35 s lasts about 20 frames, so after five the hero is under way, strictly
    // between 240 and 280.
    run(5);
    const float thrown = hero()->getPositionX();
    EXPECT_GT(thrown, 240);
    EXPECT_LT(thrown, 280);
    runner.touch(Phase::Began, 100, 100);
    // 30 frames would be enough to finish the old throw, so an unchanged x proves that it was
    // stopped.
    run(30);
    EXPECT_FLOAT_EQ(hero()->getPositionX(), thrown) << "the new touch stopped the throw";
    EXPECT_FLOAT_EQ(hero()->getPositionY(), y) << "the hero only ever moves sideways";
    runner.touch(Phase::Ended, 100, 100);
    TimeManager::GetInstance()->setClock({});
}

TEST_F(BattleRun, APetFliesBesideTheHeroAndFiresItsOwnShots) {
    startBattle("1", 7, [](UserInfo& record) {
        BaobaoInfo fire;
        fire.type = 301;
        fire.isGo = 2;
        fire.isGoSt = 1;
        record.pets[0] = fire;
        // Only the second slot is filled, so below the first pet node must be null and the second
        // one present.
        record.petSlot[0][1] = 1;
    });
    ASSERT_GT(runUntilHeroPlaced(), 0);
    EXPECT_EQ(hero()->petNode1(), nullptr);
    ASSERT_NE(hero()->petNode2(), nullptr);
    EXPECT_FLOAT_EQ(hero()->petNode2()->getPositionX(), 82.5f);
    EXPECT_FLOAT_EQ(hero()->petNode2()->getPositionY(), -24.99f);
    bool petShot = false;
    for (int i = 0; i < 120 && !petShot; ++i) {
        run(1);
        for (engine::Ref* object : *data().bulletList) {
            auto* shot = static_cast<BulletObj*>(object);
            if (shot->type != 99993) continue;
            petShot = true;
            // The shot is found some frames after it was fired; the check works because it flies
            // straight up and keeps the x it had at the pet, 322.5.
            EXPECT_FLOAT_EQ(shot->getPositionX(), 240 + 82.5f);
        }
    }
    EXPECT_TRUE(petShot);
}

TEST_F(BattleRun, DoubleAttackFiresTwoShotsSeventySixApart) {
    startBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    player()->endBullet();
    // With the list empty, the pair fired below sits at indices 0 and 1.
    data().bulletList->removeAllObjects();
    BattleCfg::MyStat_doubleatk = 1;
    player()->shootB(240, 150, BULLET_NORMAL);
    ASSERT_EQ(data().bulletList->count(), 2u);
    auto* left = static_cast<BulletObj*>(data().bulletList->objectAtIndex(0));
    auto* right = static_cast<BulletObj*>(data().bulletList->objectAtIndex(1));
    // The two shots stand 38 points to either side of 240.
    EXPECT_FLOAT_EQ(left->getPositionX(), 202);
    EXPECT_FLOAT_EQ(right->getPositionX(), 278);
    EXPECT_EQ(left->getZOrder(), 0);
    EXPECT_EQ(right->getZOrder(), 5);
    EXPECT_EQ(left->atk, data().get_BattleAtk());
    // The flag is static and would otherwise double the shots of later cases.
    BattleCfg::MyStat_doubleatk = 0;
}

TEST_F(BattleRun, HeroesTwoAndSevenFlyWithTheirMagnet) {
    startBattle("21");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    EXPECT_TRUE(hero()->magnetRing()->isVisible());
    EXPECT_EQ(BattleCfg::MyStat_xiprop, 1);
    // The ring is hidden for the length of the speed-up only and has to return by itself
    // afterwards.
    hero()->startSpeed(0);
    EXPECT_FALSE(hero()->magnetRing()->isVisible());
    hero()->stopSpeed();
    EXPECT_TRUE(hero()->magnetRing()->isVisible());
}

TEST_F(BattleRun, TheBeamOfHeroOneHasFourPartsAndHeroFiveAddsSparks) {
    struct Case {
        const char* lineup;
        bool firstPartShown;
        size_t parts;
    };
    for (const Case& c : {Case{"1", true, 4}, Case{"5", false, 4 + 51}}) {
        startBattle(c.lineup);
        ASSERT_GT(runUntilHeroPlaced(), 0);
        hero()->laserStart();
        engine::Layer* beam = hero()->beam();
        ASSERT_NE(beam, nullptr);
        // A second start while the beam is on must keep the same layer, so its parts are not added
        // twice.
        hero()->laserStart();
        EXPECT_EQ(hero()->beam(), beam) << c.lineup;
        EXPECT_EQ(beam->getChildrenCount(), c.parts) << c.lineup;
        for (const auto& part : beam->getChildren()) {
            // The part at z-order 1 exists for both heroes, but hero 5 keeps it hidden; its total
            // is the same 4 parts plus 51 sparks.
            if (part->getZOrder() == 1) {
                EXPECT_EQ(part->isVisible(), c.firstPartShown) << c.lineup;
            }
        }
        hero()->laserEnd();
        EXPECT_EQ(hero()->beam(), nullptr);
        // Ending twice is allowed: with no beam left, the call does nothing visible.
        hero()->laserEnd();
        // The battle is left here so that the next round enters a new one.
        SceneManager::GetInstance()->goToScene(kSceneHall);
        run(2);
    }
}

TEST_F(BattleRun, PauseVariantsFreezeTheirLayersOnly) {
    startBattle("1");
    while (data().enemyList->count() == 0) run(1);
    auto* enemy = static_cast<EnemyObj*>(data().enemyList->objectAtIndex(0));
    scene()->pauseAll();
    // Pauses do not add up: after two of them, the single resumeAll() below must set everything
    // going again.
    scene()->pauseAll();
    EXPECT_FALSE(touch()->isTouchEnabled());
    const float y = enemy->getPositionY();
    const int distance = data().runDistance;
    run(30);
    EXPECT_FLOAT_EQ(enemy->getPositionY(), y);
    EXPECT_EQ(data().runDistance, distance);
    scene()->resumeAll();
    EXPECT_TRUE(touch()->isTouchEnabled());
    run(1);
    EXPECT_LT(enemy->getPositionY(), y);
    // The death's variant leaves the collision pass running: a shot above the screen goes.
    scene()->fuhuoPauseAll();
    BulletObj* shot = BulletObj::create();
    // 900 is above the top edge at 800, so the next collision pass has to take the shot off the
    // list while the enemy stands still.
    shot->setPosition(240, 900);
    player()->addChild(shot);
    data().bulletList->addObject(shot);
    const float still = enemy->getPositionY();
    run(1);
    EXPECT_FALSE(data().bulletList->containsObject(shot));
    EXPECT_FLOAT_EQ(enemy->getPositionY(), still);
    scene()->resumeAll();
}

TEST_F(BattleRun, TheSameSeedGivesTheSameRun) {
    // Changed before the first start, because startBattle() loads this configuration each time.
    config.enemies[0].dis = "100";  // waves of every kind and stones from the start
    auto trace = [this] {
        startBattle("12", 42);
        std::vector<int> marks;
        for (int i = 0; i < 40; ++i) {
            run(56);
            // Six values a second for 40 seconds make 240 marks, so two runs that part for a while
            // and end alike still differ.
            marks.insert(marks.end(), {data().runDistance, touch()->killCount(), data().get_BattleHp(),
                                       static_cast<int>(data().enemyList->count()),
                                       static_cast<int>(data().stoneList->count()), data().chuzhanStep});
        }
        // Leaving for the hall makes the second trace start from a new battle, with the record and
        // the seed set again by startBattle().
        SceneManager::GetInstance()->goToScene(kSceneHall);
        run(2);
        return marks;
    };
    const std::vector<int> first = trace();
    EXPECT_EQ(first, trace());
}

}  // namespace
