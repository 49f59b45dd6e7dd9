// The revive box on a running battle: the distance it shows, the hero each strip cell chooses,
// the payment bridge's revive, and a downed hero's world under the pause menu.
#include "BackgroundLayer.h"
#include "BattleEndFixture.h"
#include "EnemyLayer.h"
#include "HttpServerManager.h"
#include "OpenPurchases.h"
#include "SceneManager.h"
#include "TouchLayer.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/label/LabelAtlas.h"

namespace {

// Deaths come from stones dropped on the hero and time is counted in frames, so the waits below
// have to follow the lengths of the death, the take-over and the revive.
class Revive : public BattleEnd {
protected:
    // A run with this line-up whose last hero is down with the box open.
    void dieWithNoTakeOver(const std::string& lineup) {
        startSavedBattle(lineup);
        ASSERT_GT(runUntilHeroPlaced(), 0);
        // Each hero but the last is followed by 376 frames, in which the next one takes over and
        // can be hit again. No wait follows the last death, as the box must be open right away.
        for (size_t hero = 0; hero < lineup.size(); ++hero) {
            while (touch()->sprinting) run(1);  // a sprinting hero passes stones
            dropStoneOnHero();
            run(1);
            ASSERT_TRUE(touch()->isDead());
            if (hero + 1 < lineup.size()) run(140 + 66 + 57 + 113);
        }
        ASSERT_NE(hud()->fuhuoBox(), nullptr);
    }
    // A tap reaches the HUD as a dictionary of strings; y stays 0 because the tests vary only x.
    static engine::Dictionary* tapAt(int x) {
        engine::Dictionary* point = engine::Dictionary::create();
        point->setObject(engine::String::create(std::to_string(x)), "x");
        point->setObject(engine::String::create("0"), "y");
        return point;
    }
    // Leaving the app opens the pause menu over the downed hero; then "go on".
    void leaveTheAppAndGoOn() {
        engine::NotificationCenter::getInstance()->postNotification("event_come_to_background");
        ASSERT_NE(hud()->pauseLayer(), nullptr);
        hud()->CBgoon(nullptr);
        ASSERT_FALSE(hud()->isPaused());
    }
    // The background does not scroll, no wave comes and no enemy moves for these frames.
    bool worldStands(int frames) {
        // Positions are compared exactly, as a standing world adds nothing to them. Comparing
        // whole vectors also catches an enemy that appeared or left, since their lengths then
        // differ. With no enemies on the screen, the background and the wave count decide alone.
        const float background = scene()->backgroundLayer()->sprite1()->getPositionY();
        const int waves = enemies()->getWaveNumber();
        std::vector<float> heights;
        for (engine::Ref* enemy : *data().enemyList)
            heights.push_back(static_cast<engine::Node*>(enemy)->getPositionY());
        run(frames);
        std::vector<float> after;
        for (engine::Ref* enemy : *data().enemyList) after.push_back(static_cast<engine::Node*>(enemy)->getPositionY());
        return scene()->backgroundLayer()->sprite1()->getPositionY() == background &&
               enemies()->getWaveNumber() == waves && after == heights;
    }
    // The box's labels have no names, so the one reading "20" is passed over and the first other
    // label is taken as the distance. A distance of exactly 20 could not be told apart, so tests
    // need a longer one. An empty string means none was found.
    std::string distanceShown() {
        for (const auto& child : hud()->fuhuoBox()->getChildren()) {
            auto* label = dynamic_cast<engine::LabelAtlas*>(child.get());
            if (label && label->getString() != "20") return label->getString();
        }
        return "";
    }
};

TEST_F(Revive, TheBoxShowsTheMetresToTheNextMap) {
    config.mapStarts[1] = "500";
    dieWithNoTakeOver("1");
    // Map 2 is set to start at 500, so a hero down after 130 m of map 1 would show 370.
    EXPECT_EQ(distanceShown(), std::to_string(500 - UserInfo::GetInstance()->mapDistance));
    EXPECT_EQ(hud()->chosenHero(), UserInfo::GetInstance()->currentHero);
}

TEST_F(Revive, TheStripChoosesTheHeroOfTheTappedSlot) {
    struct Case {
        int x, hero;
    };
    // Line-up "142": cells are 97 wide and the first cell reports slot 0.
    const Case cases[] = {{194, 1}, {195, 4}, {291, 4}, {292, 2}, {388, 2}, {389, 2}, {50, 2}};
    // The pairs 194 and 195, and 291 and 292, sit on either side of a cell's edge: 195 to 291 is
    // one cell of 97, slot 1, hero 4. The last two taps fall outside the three cells and must
    // leave hero 2 from the tap before, so the order of the cases matters.
    dieWithNoTakeOver("142");
    for (const Case& c : cases) {
        hud()->getBackT(tapAt(c.x));
        EXPECT_EQ(hud()->chosenHero(), c.hero) << "x " << c.x;
    }
}

TEST_F(Revive, GoingOnFromThePauseMenuLeavesTheWorldUnderTheBoxAsTheDeathLeftIt) {
    dieWithNoTakeOver("1");
    run(30);
    leaveTheAppAndGoOn();
    // Three seconds are long enough for a wave to come in a running battle, so a world set going
    // again by the pause menu would show.
    EXPECT_TRUE(worldStands(56 * 3));
    ASSERT_NE(hud()->fuhuoBox(), nullptr);

    UserInfo::GetInstance()->gems = 25;
    hud()->goToFuhuo(nullptr);
    run(28 + 66 + 57 + 20);
    ASSERT_FALSE(touch()->isDead());
    EXPECT_FALSE(worldStands(56 * 3)) << "the revive brings the world back";
}

TEST_F(Revive, GoingOnFromThePauseMenuWhileTheNextHeroGetsReadyKeepsTheWorldStill) {
    startSavedBattle("12");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    while (touch()->sprinting) run(1);
    ASSERT_FALSE(touch()->isDead());
    dropStoneOnHero();
    run(1);
    ASSERT_TRUE(touch()->isDead());
    // The app is left one frame after the death, while hero 2 has yet to take over.
    leaveTheAppAndGoOn();
    EXPECT_TRUE(worldStands(100));
    // The check above already used 100 of the 140 frames of waiting, so 40 remain before the
    // take-over's own 66 and 57; the last 20 are a margin.
    run(140 - 100 + 66 + 57 + 20);  // the take-over keeps its time
    EXPECT_EQ(data().getChuzhanId(), 2);
    ASSERT_FALSE(touch()->isDead());
    EXPECT_FALSE(worldStands(56 * 3));
}

TEST_F(Revive, ThePaymentBridgeRevivesOnlyAnOpenPurchaseWithTheBoxOpen) {
    HttpServerManager* server = Singleton<HttpServerManager>::GetInstance();
    startSavedBattle("1");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    OpenPurchases::getInstance()->open(1002);
    server->androidPay("order", 1002);
    EXPECT_EQ(data().getChuzhanId(), 1) << "no box: nothing happens";

    dropStoneOnHero();
    run(1);
    ASSERT_NE(hud()->fuhuoBox(), nullptr);
    // The first answer used up the open purchase although no box was there, so this one finds none
    // open and must not revive, even with the box showing.
    server->androidPay("order", 1002);
    run(1);
    EXPECT_NE(hud()->fuhuoBox(), nullptr) << "an answer without an open purchase";
    // Only now do both conditions hold, an open purchase and an open box, and the same answer
    // revives the hero.
    OpenPurchases::getInstance()->open(1002);
    server->androidPay("order", 1002);
    run(56 + 66 + 57);
    EXPECT_EQ(hud()->fuhuoBox(), nullptr);
    EXPECT_FALSE(touch()->isDead());
    // The purchases live in a singleton, so what is open would carry over into later tests.
    OpenPurchases::getInstance()->clear();
}

}  // namespace
