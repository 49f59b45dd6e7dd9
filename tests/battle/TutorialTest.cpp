// The first-use tutorials: the first pickup of a power-up kind in a player's life stops the
// battle under the kind's box, and its OK runs the effect; the box is shown once per kind and
// one at a time, and nothing that resumes the battle meanwhile takes its drop a second time.
#include "AudioRecorder.h"
#include "BackgroundLayer.h"
#include "BattleCfg.h"
#include "BattleEndFixture.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "MyLayer.h"
#include "NodeTap.h"
#include "PropLayer.h"
#include "PropObj.h"
#include "ResourceManager.h"
#include "ScreenSize.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprite/Sprite.h"

#include <functional>

namespace {

class Tutorial : public BattleEnd {
protected:
    void SetUp() override {
        BattleEnd::SetUp();
        startSavedBattle("1");
        record().isFirstP2 = record().isFirstP3 = record().isFirstP4 = record().isFirstP5 = 0;  // a new player
        ASSERT_GT(runUntilHeroPlaced(), 0);
        // No kills, so every drop is the test's own; no stones, so the hero lives.
        enemies()->setCreateEnemy(false);
        enemies()->setCanStone(false);
        run(56 * 3);  // the distance counts and the HUD buttons are on
        enemyAside();
    }
    // An enemy out of the guns' way, falling while the battle runs.
    void enemyAside() {
        EnemyObj* enemy = EnemyObj::create();
        enemy->CreateEnemy(1, 0);
        enemy->setContentSize({60, 60});
        enemy->setPosition(20, 780);
        enemies()->addChild(enemy, 3);
        data().enemyList->addObject(enemy);
    }
    PropLayer* props() const { return scene()->propLayer(); }
    UserInfo& record() const { return *UserInfo::GetInstance(); }
    // A drop of the kind where the hero is, picked up by the next frame's pass.
    PropObj* dropOnHero(int kind) {
        return props()->Create(kind, static_cast<int>(hero()->getPositionX()),
                               static_cast<int>(hero()->getPositionY()));
    }
    // The box's OK, tapped as a player would; its callback comes after the press bounce.
    void tapOk() {
        ASSERT_TRUE(testsupport::tapNode(imageQuery("alert_qd_a")));
        run(13);
    }
    // What the frozen layers move: distance, the drop, the background, the enemy aside.
    struct World {
        int distance;
        float dropY, backgroundY, enemyY;
        bool operator==(const World& o) const {
            return distance == o.distance && dropY == o.dropY && backgroundY == o.backgroundY && enemyY == o.enemyY;
        }
    };
    World world(const PropObj* drop) const {
        const engine::Array& list = *data().enemyList;
        const float enemyY =
            list.count() ? static_cast<engine::Node*>(list.objectAtIndex(list.count() - 1))->getPositionY() : 0;
        return {data().runDistance, drop->getPositionY(), scene()->backgroundLayer()->sprite1()->getPositionY(),
                enemyY};
    }
    testsupport::AudioRecorder audio;
};

TEST_F(Tutorial, TheFirstMagnetOfAPlayersLifeStopsTheBattleUntilOk) {
    ASSERT_EQ(record().isFirstP4, 0);
    PropObj* drop = dropOnHero(4);
    run(1);
    ASSERT_TRUE(player()->isFirstOpen());
    EXPECT_EQ(record().isFirstP4, 1) << "flagged from the moment the box opens";
    engine::Node* box = player()->firstLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), touch());
    EXPECT_EQ(box->getZOrder(), 19);
    const engine::Node* spotlight = box->getChildren().front().get();
    EXPECT_EQ(spotlight->getPosition(), drop->getPosition()) << "the spotlight is on the drop";
    EXPECT_TRUE(data().propList->containsObject(drop)) << "the drop waits under the box";

    const World before = world(drop);
    run(56);
    EXPECT_TRUE(world(drop) == before) << "distance, drops, background and enemies stand still";
    EXPECT_TRUE(gunsFiredLately()) << "the hero's guns go on";

    audio.clear();
    tapOk();
    EXPECT_FALSE(player()->isFirstOpen());
    EXPECT_EQ(player()->firstLayer(), nullptr);
    EXPECT_FALSE(data().propList->containsObject(drop));
    EXPECT_TRUE(audio.playedEffect("get_item.wav"));
    EXPECT_FALSE(audio.playedEffect("get_invincible.wav"));
    EXPECT_TRUE(hero()->magnetRing()->isVisible());
    run(14);  // under the magnet the drop flies to the hero first
    EXPECT_EQ(props()->pooledCount(), 1u);
    EXPECT_GT(data().runDistance, before.distance) << "the battle goes on";

    run(56 * 10 - 28);
    EXPECT_EQ(BattleCfg::MyStat_xiprop, 1) << "the magnet runs its 10 s from the OK";
    run(28);
    EXPECT_EQ(BattleCfg::MyStat_xiprop, 0);
    EXPECT_FALSE(hero()->magnetRing()->isVisible());
}

// The guns go on under the box while the collision pass is held; the shots that leave the
// screen still go back to the pool, so they do not pile up however long the box stays.
TEST_F(Tutorial, ShotsLeavingTheScreenUnderTheBoxGoBackToThePool) {
    dropOnHero(4);
    run(1);
    ASSERT_TRUE(player()->isFirstOpen());
    run(56 * 2);  // the first shots fired under the box have crossed the screen
    const std::size_t onScreen = data().bulletList->count();
    run(56 * 8);
    EXPECT_NEAR(static_cast<double>(data().bulletList->count()), static_cast<double>(onScreen), 2.0);
    for (engine::Ref* shot : *data().bulletList)
        EXPECT_LE(static_cast<engine::Node*>(shot)->getPositionY(), static_cast<float>(SCREEN_HIGH));
    for (engine::Ref* shot : *data().bulletList)
        EXPECT_EQ(static_cast<engine::Node*>(shot)->getParent(), player()) << "every listed shot is on the layer";
    tapOk();
    run(56);
    EXPECT_NEAR(static_cast<double>(data().bulletList->count()), static_cast<double>(onScreen), 2.0);
}

TEST_F(Tutorial, TheFirstShockwaveFromTheHudButtonIsExplainedOnTheHero) {
    record().item5 = 1;
    runner.tap(static_cast<float>(SCREEN_WIDTH / 2) - 195, 49.98f);  // the shockwave button
    run(13);
    EXPECT_EQ(record().item5, 0) << "taken at once";
    ASSERT_TRUE(player()->isFirstOpen());
    EXPECT_EQ(record().isFirstP5, 1);
    EXPECT_EQ(player()->firstLayer()->getChildren().front()->getPosition(), hero()->getPosition())
        << "the spotlight is on the hero";
    EXPECT_EQ(player()->laserOn, 0) << "not before the OK";
    run(56);
    tapOk();
    EXPECT_EQ(player()->laserOn, 1);
    EXPECT_EQ(touch()->laserOn, 1);
    EXPECT_NE(hero()->beam(), nullptr);
    run(56 * 3 - 5);
    EXPECT_EQ(player()->laserOn, 1);
    run(6);
    EXPECT_EQ(player()->laserOn, 0) << "3 s from the OK";
    EXPECT_EQ(hero()->beam(), nullptr);
}

TEST_F(Tutorial, EachKindIsExplainedOnceAndOneAtATime) {
    dropOnHero(3);
    run(1);
    ASSERT_TRUE(player()->isFirstOpen());
    // A new kind meanwhile runs at once, untold, and stays untold.
    EXPECT_TRUE(player()->xiprop(10, nullptr));
    EXPECT_EQ(record().isFirstP4, 0);
    tapOk();
    EXPECT_EQ(BattleCfg::MyStat_doubleatk, 1);

    run(56 * 16);  // the double attack has ended
    ASSERT_EQ(BattleCfg::MyStat_doubleatk, 0);
    PropObj* again = dropOnHero(3);
    run(1);
    EXPECT_FALSE(player()->isFirstOpen()) << "a kind is explained once";
    EXPECT_FALSE(data().propList->containsObject(again));
    EXPECT_EQ(BattleCfg::MyStat_doubleatk, 1);
}

// Whatever resumes the battle while a box is open leaves it stopped: the pickup pass would
// take the waiting drop, and the OK would then return it to the pool a second time.
TEST_F(Tutorial, ResumingUnderAnOpenBoxLeavesItsDropAlone) {
    const struct {
        const char* how;
        std::function<void(UiLayer*)> resume;
    } cases[] = {
        {"pause, go on",
         [](UiLayer* hud) {
             hud->pause(nullptr);
             hud->CBgoon(nullptr);
         }},
        {"the shockwave offer closed",
         [](UiLayer* hud) {
             hud->pausegame();
             hud->resumegame();
         }},
        {"leaving the app, go on",
         [](UiLayer* hud) {
             engine::NotificationCenter::getInstance()->postNotification("event_come_to_background");
             hud->CBgoon(nullptr);
         }},
    };
    const int kind = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        record().isFirstP3 = 0;
        enemyAside();
        BattleCfg::MyStat_doubleatk = BattleCfg::ItemStat_doubleatk = 0;
        PropObj* drop = dropOnHero(kind);
        const std::size_t pooled = props()->pooledCount();
        run(1);
        ASSERT_TRUE(player()->isFirstOpen());
        const World before = world(drop);
        c.resume(hud());
        run(30);
        EXPECT_TRUE(world(drop) == before) << "still stopped";
        EXPECT_TRUE(data().propList->containsObject(drop));
        tapOk();
        EXPECT_FALSE(data().propList->containsObject(drop));
        EXPECT_EQ(props()->pooledCount(), pooled + 1) << "pooled once";
        PropObj* first = props()->Create(1, 240, 700);
        PropObj* second = props()->Create(1, 240, 700);
        EXPECT_NE(first, second);
        touch()->disPropObj(first, true);
        touch()->disPropObj(second, true);
        run(13);
        EXPECT_GT(data().runDistance, before.distance) << "running again after the OK";
        EXPECT_FALSE(hud()->isPaused());
    }
}

TEST_F(Tutorial, ClosedUnderThePauseMenuTheBattleWaitsForGoOn) {
    PropObj* drop = dropOnHero(3);
    run(1);
    hud()->pause(nullptr);
    tapOk();
    EXPECT_FALSE(player()->isFirstOpen());
    const World before = world(drop);
    run(30);
    EXPECT_EQ(data().runDistance, before.distance) << "the pause menu holds the battle";
    hud()->CBgoon(nullptr);
    run(30);
    EXPECT_GT(data().runDistance, before.distance);
}

// A laser drop refused during a sprint leaves no laser running behind it, so laser drops come
// again.
TEST_F(Tutorial, ARefusedLaserDropLeavesLaserDropsComing) {
    record().isFirstP5 = 1;
    touch()->sprinting = 1;
    PropObj* drop = dropOnHero(5);
    run(1);
    EXPECT_FALSE(data().propList->containsObject(drop)) << "used up";
    EXPECT_EQ(player()->laserOn, 0);
    EXPECT_EQ(BattleCfg::MyStat_cjb, 0);
    EXPECT_EQ(BattleCfg::ItemStat_cjb, 0);
    // Also when the laser's first-use box closes during the sprint.
    record().isFirstP5 = 0;
    dropOnHero(5);
    run(1);
    ASSERT_TRUE(player()->isFirstOpen());
    tapOk();
    EXPECT_EQ(player()->laserOn, 0);
    EXPECT_EQ(BattleCfg::MyStat_cjb, 0);
    touch()->sprinting = 0;
    record().recodeLevel = 5;  // every power-up kind drops here
    bool laserDropped = false;
    for (int kill = 0; kill < 400 && !laserDropped; ++kill) {
        touch()->dropProp(240, 790);
        laserDropped = BattleCfg::ItemStat_cjb == 1;
    }
    EXPECT_TRUE(laserDropped);
}

}  // namespace
