// A whole run in the lethal world that pays for a revive: the hero chosen on the box's
// line-up strip flies again, and with the gems spent a later death offers a recharge instead.
#include "ScenarioFixture.h"

#include "PbLayer.h"
#include "ResourceManager.h"
#include "TouchLayer.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace {

constexpr float kStripY = 400;  // the strip's window spans y 341.69 to 453.69

class Reviving : public Scenario {
protected:
    static bool touchDispatchOn() { return engine::Director::getInstance()->getTouchDispatcher()->isDispatchEvents(); }
    // The line-up position whose highlight shows, 0 when none does.
    static int highlightedSlot() {
        for (int slot = 1; slot <= 7; ++slot) {
            auto* highlight =
                dynamic_cast<engine::Node*>(PbLayer::m_chuzhanListSelected->objectForKey(std::to_string(slot)));
            if (highlight && highlight->isVisible()) return slot;
        }
        return 0;
    }
    bool busyShown() const { return saysText(scene()->getAlertLayer(), "操作中"); }
    // Flies until the revived hero is back in the battle.
    void flyThroughRevive() {
        ASSERT_GE(flyUntil([this] { return !touch()->isDead(); }, 80), 0);
        ASSERT_GE(flyUntil([this] { return touch()->isInvincible(); }, 60), 0);
    }
};

TEST_F(Reviving, APaidReviveBringsBackTheHeroChosenOnTheStrip) {
    startLethal("12", [](UserInfo& record) { record.gems = 25; });
    UserInfo& user = *UserInfo::GetInstance();
    ASSERT_GT(flyIntoDeath(), 0);
    EXPECT_EQ(data().getChuzhanId(), 2) << "the line-up's next hero takes over";
    fly(140);
    flyThroughRevive();
    ASSERT_GT(flyIntoDeath(), 0);
    ASSERT_NE(hud()->fuhuoBox(), nullptr) << "no hero left to take over";
    EXPECT_EQ(hud()->chosenHero(), 1) << "the record's current hero";
    EXPECT_EQ(highlightedSlot(), 1);
    fly(30);

    // The strip's cells are 97 wide from screen x 127.5, but a tap chooses by x ≤ 97 × cell:
    // x 300 lies in the second cell yet asks for the empty third slot, x 250 chooses slot 2.
    tap(300, kStripY);
    EXPECT_EQ(hud()->chosenHero(), 1);
    EXPECT_EQ(highlightedSlot(), 1);
    tap(250, kStripY);
    EXPECT_EQ(hud()->chosenHero(), 2);
    EXPECT_EQ(highlightedSlot(), 2);

    tap("fuhuo_btn_1");
    ASSERT_GE(flyUntil([this] { return busyShown(); }, kBounce + 1), 0);
    EXPECT_EQ(user.gems, 5);
    EXPECT_EQ(savedNumber("user_newGold"), 5) << "the gems spent are saved at once";
    EXPECT_FALSE(touchDispatchOn());
    const int paid = frame;
    ASSERT_GE(flyUntil([this] { return !busyShown(); }, 40), 0);
    EXPECT_NEAR(frame - paid, 28, 1) << "the first 0.5 s poll completes it";
    EXPECT_TRUE(touchDispatchOn());
    EXPECT_EQ(data().getChuzhanId(), 2);
    EXPECT_EQ(data().get_BattleHp(), user.getHpValue_o(2));
    EXPECT_TRUE(touch()->isDead()) << "until the revive animation ends";
    const int completed = frame;
    flyThroughRevive();
    EXPECT_NEAR(frame - completed, 66 + 57, 2) << "1.15 s of animation, then a second";
    fly(56);
    EXPECT_EQ(hud()->fuhuoBox(), nullptr);

    // The next death opens the box again; without the gems the revive offers a recharge.
    ASSERT_GT(flyIntoDeath(), 0);
    ASSERT_NE(hud()->fuhuoBox(), nullptr);
    fly(30);
    press("fuhuo_btn_1");
    ASSERT_NE(openAlert(), nullptr);
    EXPECT_TRUE(saysText(openAlert(), ResourceManager::GetInstance()->getLocalizedString("not_enough_gold")));
    EXPECT_EQ(user.gems, 5);
    fly(60);
    EXPECT_NE(hud()->fuhuoBox(), nullptr) << "the box stays";
    EXPECT_TRUE(touch()->isDead());
}

TEST_F(Reviving, APauseDuringTheReviveAnimationHoldsUntilGoOn) {
    startLethal("1", [](UserInfo& record) { record.gems = 25; });
    ASSERT_GT(flyIntoDeath(), 0);
    fly(30);
    tap("fuhuo_btn_1");
    ASSERT_GE(flyUntil([this] { return busyShown(); }, kBounce + 1), 0);
    ASSERT_GE(flyUntil([this] { return !busyShown(); }, 40), 0);
    ASSERT_TRUE(hud()->isUiTouchOn()) << "the HUD's buttons come back with the revive";
    // The pause button while the revived hero is still rising.
    press("pause");
    ASSERT_TRUE(hud()->isPaused());
    const int distance = data().runDistance;
    fly(3 * 56);  // past the revive's end
    EXPECT_TRUE(hud()->isPaused());
    EXPECT_EQ(data().runDistance, distance) << "the battle stays paused under the menu";
    press("pause_goon");
    EXPECT_FALSE(hud()->isPaused());
    EXPECT_EQ(hud()->pauseLayer(), nullptr);
    fly(56);
    EXPECT_GT(data().runDistance, distance);
    EXPECT_FALSE(touch()->isDead());
}

}  // namespace
