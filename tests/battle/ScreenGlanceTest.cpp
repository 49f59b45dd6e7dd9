// What the monkey's glance sees of a run's HUD buttons: coming on in the run's first seconds
// and while a downed hero waits for the next one, and not once something on the screen can be
// acted on (the buttons themselves, the pause menu, the revive box, a first-use tutorial).
#include "BattleEndFixture.h"
#include "MyLayer.h"
#include "NodeTap.h"
#include "ResourceManager.h"
#include "ScreenGlance.h"
#include "TouchLayer.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/NotificationCenter.h"

namespace {

class GlanceAtABattle : public BattleEnd {
protected:
    static bool hudWaking() { return host::ScreenGlance::now().hudWaking; }
    void downTheHero() {
        while (touch()->sprinting) run(1);  // a sprinting hero passes stones
        dropStoneOnHero();
        run(1);
        ASSERT_TRUE(touch()->isDead());
    }
};

TEST_F(GlanceAtABattle, SeesTheHudButtonsComingOnOnlyWithNothingElseToActOn) {
    startSavedBattle("12");
    ASSERT_GT(runUntilHeroPlaced(), 0);
    EXPECT_TRUE(hudWaking()) << "the run's first seconds";
    run(3 * 56);
    ASSERT_TRUE(hud()->isUiTouchOn());
    EXPECT_FALSE(hudWaking());

    downTheHero();
    EXPECT_TRUE(hudWaking()) << "the next hero is coming";
    engine::NotificationCenter::getInstance()->postNotification("event_come_to_background");
    ASSERT_NE(hud()->pauseLayer(), nullptr);
    EXPECT_FALSE(hudWaking()) << "the pause menu is there to use";
    hud()->CBgoon(nullptr);
    EXPECT_TRUE(hudWaking());
    run(5 * 56);  // 2.5 s, the revive, 1 s more
    ASSERT_TRUE(hud()->isUiTouchOn());
    EXPECT_FALSE(hudWaking());

    run(2 * 56);  // past the revive's invincibility
    downTheHero();
    ASSERT_NE(hud()->fuhuoBox(), nullptr) << "no hero left to take over";
    EXPECT_FALSE(hudWaking()) << "the revive box is there to close";
}

// The run-start case of a new player: the tutorial's pause stops the buttons' clock, so they
// come on only seconds after its OK.
TEST_F(GlanceAtABattle, AFirstUseTutorialIsThereToCloseAndHoldsTheButtonsOff) {
    startSavedBattle("1", [](UserInfo& user) { user.isFirstP5 = 0; });
    ASSERT_GT(runUntilHeroPlaced(), 0);
    ASSERT_TRUE(player()->startFirstUse(5, 3, nullptr));  // the shockwave's
    EXPECT_FALSE(hudWaking()) << "its OK is there to tap";
    run(4 * 56);
    ASSERT_FALSE(hud()->isUiTouchOn());
    ASSERT_TRUE(testsupport::tapNode(imageQuery("alert_qd_a")));
    run(13);
    ASSERT_FALSE(player()->isFirstOpen());
    EXPECT_TRUE(hudWaking()) << "the buttons' clock goes on from where the tutorial stopped it";
    run(3 * 56);
    EXPECT_FALSE(hudWaking());
}

}  // namespace
