// Drops on a running battle: what kills throw, the coins the hero picks up, the magnet's catch,
// drops lost below the screen, and the pool taking each drop back once.
#include "BattleCfg.h"
#include "BattleEndFixture.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "PropObj.h"
#include "ScoreObj.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UiLayer.h"
#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"

#include <map>
#include <vector>

namespace {

// A started battle with the first hero placed and its guns stopped, on which the tests throw drops
// by direct calls. The list holds the drops still to be caught or lost, while the layer's pool
// holds the nodes waiting to be used again.
class Drops : public BattleEnd {
protected:
    void SetUp() override {
        BattleEnd::SetUp();
        startSavedBattle("1");
        // A fatal failure here keeps the test body from running, so the tests can rely on a placed
        // hero.
        ASSERT_GT(runUntilHeroPlaced(), 0);
        player()->endBullet();
    }
    PropLayer* props() const { return scene()->propLayer(); }
    engine::Array& list() const { return *data().propList; }
    std::map<int, int> kindsOnScreen() const {
        std::map<int, int> kinds;
        for (engine::Ref* object : list()) ++kinds[static_cast<PropObj*>(object)->kind];
        return kinds;
    }
};

TEST_F(Drops, TheOpeningStretchDropsOneSprintAtATime) {
    // Kills far above the hero, so that nothing is picked up.
    for (int kill = 0; kill < 100; ++kill) touch()->dropProp(240, 700);
    std::map<int, int> kinds = kindsOnScreen();
    EXPECT_EQ(kinds[2], 1) << "one sprint drop on screen at most";
    EXPECT_EQ(BattleCfg::ItemStat_speedup, 1);
    int coins = 0;
    // Counts the drops that carry coins, not their value. The lookup of kind 2 above may have
    // added an entry of 0, which leaves this sum unchanged.
    for (const auto& [kind, count] : kinds) coins += PropObj::coinsOf(kind) > 0 ? count : 0;
    // Apart from the one sprint, each drop must carry coins: 15 coin drops would mean a list of
    // 16.
    EXPECT_EQ(coins + 1, static_cast<int>(list().count()));
    EXPECT_LT(coins, 30) << "coins and bundles are rare before 1000 m of map 1";

    run(56 * 2);  // every drop has fallen off the screen
    EXPECT_EQ(list().count(), 0u);
    // The count goes down when a sprint drop is lost, not only when one is caught; otherwise the
    // first miss would block sprints for good.
    EXPECT_EQ(BattleCfg::ItemStat_speedup, 0);
    for (int kill = 0; kill < 10; ++kill) touch()->dropProp(240, 700);
    EXPECT_EQ(kindsOnScreen()[2], 1) << "a sprint can drop again";
}

TEST_F(Drops, ATreasureEnemyGivesSeventyCoinsInTenDrops) {
    touch()->dropPropSp(240, 700);
    ASSERT_EQ(list().count(), 10u);
    int coins = 0;
    // Sums the worth of the drops, so ten drops must average 7 coins; how the 70 is split among
    // them is left open.
    for (engine::Ref* object : list()) coins += PropObj::coinsOf(static_cast<PropObj*>(object)->kind);
    EXPECT_EQ(coins, 70);
}

TEST_F(Drops, TheHeroPicksUpCoinsAndThePoolTakesThemBack) {
    const engine::Vec2 at = hero()->getPosition();
    // Placed on the hero itself, so a single frame is enough for the pickup. Kind 12 is worth 15
    // coins.
    props()->Create(12, static_cast<int>(at.x), static_cast<int>(at.y));
    run(1);
    EXPECT_EQ(data().runCoins, 15);
    EXPECT_EQ(list().count(), 0u);
    EXPECT_EQ(props()->pooledCount(), 1u);
    props()->Create(1, 240, 700);
    EXPECT_EQ(props()->pooledCount(), 0u) << "the pooled drop is used again";
}

TEST_F(Drops, APickupPopsUpRisesOffTheScreenAndIsUsedAgainOpaque) {
    const engine::Vec2 at = hero()->getPosition();
    props()->Create(11, static_cast<int>(at.x), static_cast<int>(at.y));
    run(1);
    ASSERT_EQ(data().scoreList->count(), 1u);
    auto* popup = static_cast<ScoreObj*>(data().scoreList->objectAtIndex(0));
    run(56 * 5 + 10);  // it rises above the screen in 5 s
    EXPECT_EQ(data().scoreList->count(), 0u);
    EXPECT_EQ(props()->pooledScoreCount(), 1u);
    props()->ShowScore(1, 0, 0);
    ASSERT_EQ(data().scoreList->objectAtIndex(0), popup) << "the pooled pop-up";
    // The sprites hang under the pop-up's first child. Each must be back at 255, whatever opacity
    // the last showing ended on.
    for (const auto& child : popup->getChildren().front()->getChildren())
        EXPECT_EQ(static_cast<engine::Sprite*>(child.get())->getOpacity(), 255);
}

TEST_F(Drops, UnderTheMagnetACoinInTheLowerHalfFliesToTheHeroAndAMagnetDoesNot) {
    // Switched on by hand, without a pickup, so the test has to switch it off again at its end.
    BattleCfg::MyStat_xiprop = 1;
    PropObj* drop = props()->Create(1, 30, 300);
    run(1);
    // The coin is booked and leaves the list in the first frame, but its node stays on the layer
    // until the flight ends. Only then does the pool get it.
    EXPECT_EQ(data().runCoins, 1);
    EXPECT_EQ(list().count(), 0u);
    EXPECT_EQ(drop->getParent(), props()) << "still flying to the hero";
    run(13);
    EXPECT_EQ(props()->pooledCount(), 1u);
    // A magnet drop is taken where it is.
    PropObj* magnet = props()->Create(4, 30, 300);
    run(1);
    EXPECT_EQ(list().count(), 0u);
    EXPECT_EQ(magnet->getParent(), nullptr) << "back in the pool at once";
    BattleCfg::MyStat_xiprop = 0;
}

TEST_F(Drops, DoubleAttackAndMagnetRunTheirTimeFromTheLastPickup) {
    struct Case {
        int kind;
        // A reference, so each check reads the flag as it is at that moment and not a copy from
        // the start.
        uint8_t& running;
        int seconds;
    };
    const Case cases[] = {{3, BattleCfg::MyStat_doubleatk, 15}, {4, BattleCfg::MyStat_xiprop, 10}};
    player()->startBullet();  // the hero's lane stays clear for the whole time
    for (const Case& c : cases) {
        const engine::Vec2 at = hero()->getPosition();
        PropObj* drop = props()->Create(c.kind, static_cast<int>(at.x), static_cast<int>(at.y));
        run(1);
        EXPECT_EQ(c.running, 1) << c.kind;
        EXPECT_FALSE(list().containsObject(drop)) << c.kind;
        // The second pickup comes before the first runs out. For kind 3 that is about 13 s in, and
        // the check 14 s later is 27 s after the first pickup, well past its 15 s. Two more
        // seconds make 16 s from the second, so the flag must be off.
        run(56 * (c.seconds - 2));
        props()->Create(c.kind, static_cast<int>(hero()->getPositionX()), static_cast<int>(hero()->getPositionY()));
        run(1);
        run(56 * (c.seconds - 1));
        EXPECT_EQ(c.running, 1) << c.kind << ": the second pickup's full time";
        run(56 * 2);
        EXPECT_EQ(c.running, 0) << c.kind;
    }
}

TEST_F(Drops, ALineClearerEndsItsWaveAndEveryOlderOne) {
    // Steps frame by frame for at most 20 s, so a battle that sends no waves fails at the
    // assertion instead of hanging.
    for (int frame = 0; frame < 56 * 20 && enemies()->getWaveNumber() < 3; ++frame) run(1);
    ASSERT_GE(enemies()->getWaveNumber(), 3);
    std::vector<EnemyObj*> older, newer;
    EnemyObj* clearer = nullptr;
    // At a count of 3 this is wave 1: the older group is wave 1 and below, and wave 2 must
    // survive.
    const int wave = enemies()->getWaveNumber() - 2;  // the wave before the latest
    // Both groups are gathered before the kill, because the kill takes enemies out of this list.
    for (engine::Ref* object : *data().enemyList) {
        auto* enemy = static_cast<EnemyObj*>(object);
        (enemy->waveNumber <= wave ? older : newer).push_back(enemy);
        if (enemy->waveNumber == wave) clearer = enemy;
    }
    ASSERT_NE(clearer, nullptr);
    ASSERT_FALSE(newer.empty());
    clearer->type = 1001;
    const int kills = touch()->killCount();
    touch()->killEnemy(clearer);
    // The clearer is in the older group itself, so its own kill is already part of the size.
    EXPECT_EQ(touch()->killCount(), kills + static_cast<int>(older.size()));
    // The saved pointers are only compared with the list here, never followed, since these enemies
    // may be gone by now.
    for (EnemyObj* enemy : older) EXPECT_FALSE(data().enemyList->containsObject(enemy));
    for (EnemyObj* enemy : newer) EXPECT_TRUE(data().enemyList->containsObject(enemy));
}

TEST_F(Drops, ADropReturnedTwiceIsPooledOnce) {
    PropObj* drop = props()->Create(1, 240, 700);
    touch()->disPropObj(drop, true);
    touch()->disPropObj(drop, true);
    EXPECT_EQ(props()->pooledCount(), 1u);
    // Two creations in a row expose a double entry: a pool holding the node twice would hand it
    // out both times.
    PropObj* first = props()->Create(1, 240, 700);
    PropObj* second = props()->Create(1, 240, 700);
    EXPECT_EQ(first, drop);
    EXPECT_NE(second, drop) << "one node never gets two parents";
}

// Separate from the fixture above, whose setup starts hero 1; this test needs hero 7, who flies
// with the magnet on from the start.
class OwnMagnet : public BattleFixture {};

TEST_F(OwnMagnet, APickedUpMagnetRunningOutLeavesTheHerosOwnOn) {
    startBattle("7");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    enemies()->setCreateEnemy(false);
    ASSERT_EQ(BattleCfg::MyStat_xiprop, 1);
    // A magnet drop left on the screen by an earlier hero.
    scene()->propLayer()->Create(4, static_cast<int>(hero()->getPositionX()), static_cast<int>(hero()->getPositionY()));
    run(1);
    ASSERT_EQ(data().propList->count(), 0u);
    // Two frames past the 10 s of a picked-up magnet, so its end has come and must not switch off
    // the built-in one.
    run(56 * 10 + 2);
    EXPECT_EQ(BattleCfg::MyStat_xiprop, 1);
    EXPECT_TRUE(hero()->magnetRing()->isVisible());
}

}  // namespace
