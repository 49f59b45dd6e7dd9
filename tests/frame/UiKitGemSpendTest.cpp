// The gem purchase every screen uses: the wait, its completion and save, its time-outs, one
// purchase at a time, and the not-enough offers.
#include <gtest/gtest.h>

#include "AlertCommand.h"
#include "AlertLayer.h"
#include "BaseScene.h"
#include "DataHost.h"
#include "DataManager.h"
#include "FrameDataHost.h"
#include "GameDataFixture.h"
#include "GemSpend.h"
#include "HttpServerManager.h"
#include "LoadingCommand.h"
#include "SceneManager.h"
#include "UiKitFixture.h"
#include "UserInfo.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;

namespace {

// Runs purchases on a real screen with 50 gems in hand. The tests judge them by the gems left, the
// children of the screen's alert layer, the touch switch and the two step counters.
class GemSpendTest : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        // The order matters: the game's tables and the data host have to be in place before the
        // data manager's init, which reads the player's record.
        ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig()));
        DataHost::install(FrameDataHost::shared());
        ASSERT_TRUE(DataManager::GetInstance()->init());
        SceneManager* scenes = Singleton<SceneManager>::GetInstance();
        // The first switch leaves the start screen current, so the second one is a real change to
        // the screen that hosts the purchases.
        scenes->goToScene(kSceneStart);
        scenes->goToScene(kSceneUserinfo);
        runner.run();
        // Set after init, which loads the record and would overwrite an earlier value.
        UserInfo::GetInstance()->gems = 50;
    }
    void TearDown() override {
        DataHost::install(nullptr);
        UiKitFixture::TearDown();
    }
    static BaseScene* current() { return dynamic_cast<BaseScene*>(SceneManager::getCurrentScene()); }
    static Node* host() { return current()->getBaseLayer(); }
    static Layer* alerts() { return current()->getAlertLayer(); }
    // The alert layer holds both message boxes and the purchase's waiting overlay. Only the boxes
    // are AlertLayers, so the cast tells them apart, and overlays() counts whatever is left.
    static int boxes() {
        int open = 0;
        for (const auto& child : alerts()->getChildren()) open += dynamic_cast<AlertLayer*>(child.get()) != nullptr;
        return open;
    }
    static int overlays() { return static_cast<int>(alerts()->getChildrenCount()) - boxes(); }
    static bool touchOn() { return Director::getInstance()->getTouchDispatcher()->isDispatchEvents(); }
    // Clears the answer flag so that the wait finds no completion. The tests call it after start,
    // once the purchase is already waiting.
    static void neverAnswer() { Singleton<HttpServerManager>::GetInstance()->done = false; }
    // Spoils the value in memory and loads the record again, so the result can only come from the
    // save. Afterwards the live record is the loaded one.
    static int savedGems() {
        UserInfo::GetInstance()->gems = -1;
        EXPECT_TRUE(DataManager::GetInstance()->init());
        return UserInfo::GetInstance()->gems;
    }

    testsupport::SaveDirectory saves;
    int credited = 0, timedOut = 0;
    // The step holds a pointer to the fixture, so it may only run while the test lives. It counts
    // its calls, which shows a double credit as well as a missing one.
    GemSpend::Step credit() {
        return [this] { ++credited; };
    }
    GemSpend::Step noteTimeOut() {
        return [this] { ++timedOut; };
    }
};

TEST_F(GemSpendTest, APurchaseWaitsHalfASecondThenCreditsAndSavesTheWholeRecord) {
    ASSERT_TRUE(GemSpend::start(host(), 20, GemSpend::Timeout::BuyFail, credit(), noteTimeOut()));
    EXPECT_EQ(UserInfo::GetInstance()->gems, 30) << "taken at once";
    EXPECT_EQ(overlays(), 1);
    EXPECT_FALSE(touchOn());
    EXPECT_TRUE(GemSpend::waiting());
    // Rounded up to frames, this is 26 frames or 0.464 s, just short of the half second; the next
    // 0.1 s brings the total to 32 frames or 0.571 s, just past it.
    runSeconds(0.45f);
    EXPECT_EQ(credited, 0);
    runSeconds(0.1f);
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(overlays(), 0);
    EXPECT_TRUE(touchOn());
    EXPECT_FALSE(GemSpend::waiting());
    // Runs beyond the five seconds of the time-out, which would show by now if the completion had
    // left it pending.
    runSeconds(6);
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(timedOut, 0) << "a completed purchase cancels its time-out";
    EXPECT_EQ(boxes(), 0) << "no buy_fail after a completion";
    EXPECT_EQ(savedGems(), 30);
}

TEST_F(GemSpendTest, OnePurchaseWaitsAtATime) {
    ASSERT_TRUE(GemSpend::start(host(), 20, GemSpend::Timeout::None, credit()));
    // Refused because the first is still waiting, not for lack of gems: 30 are left and 20 are
    // asked. The refusal comes before any gems are taken.
    EXPECT_FALSE(GemSpend::start(host(), 20, GemSpend::Timeout::None, credit()));
    EXPECT_EQ(UserInfo::GetInstance()->gems, 30) << "the second took nothing";
    runSeconds(0.6f);
    EXPECT_EQ(credited, 1);
    EXPECT_TRUE(GemSpend::start(host(), 20, GemSpend::Timeout::None, credit())) << "the next may start";
    runSeconds(0.6f);
    EXPECT_EQ(credited, 2);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 10);
}

// What a kind of time-out does after five seconds without an answer: whether it ends the wait, and
// how many message boxes it leaves.
struct TimeoutCase {
    GemSpend::Timeout timeout;
    bool ends;
    int boxesAfter;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GemSpendTimeoutTest : public GemSpendTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(GemSpendTimeoutTest, AWaitThatNeverCompletesEndsAsItsKindSays) {
    const TimeoutCase& c = GetParam();
    ASSERT_TRUE(GemSpend::start(host(), 20, c.timeout, credit(), noteTimeOut()));
    neverAnswer();
    // The two runs stop at about 4.91 s and 5.13 s, one on each side of the five-second limit.
    runSeconds(4.9f);
    EXPECT_FALSE(touchOn());
    runSeconds(0.2f);
    // With None the wait has no limit: the overlay stays, touch stays off and the time-out step is
    // never called. The other two kinds clear the wait and call that step once.
    EXPECT_EQ(touchOn(), c.ends);
    EXPECT_EQ(GemSpend::waiting(), !c.ends);
    EXPECT_EQ(overlays(), c.ends ? 0 : 1);
    EXPECT_EQ(boxes(), c.boxesAfter);
    EXPECT_EQ(timedOut, c.ends ? 1 : 0);
    EXPECT_EQ(credited, 0);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 30) << "the gems stay taken";
}

INSTANTIATE_TEST_SUITE_P(Kinds, GemSpendTimeoutTest,
                         ::testing::Values(TimeoutCase{GemSpend::Timeout::None, false, 0},
                                           TimeoutCase{GemSpend::Timeout::Silent, true, 0},
                                           TimeoutCase{GemSpend::Timeout::BuyFail, true, 1}));

TEST_F(GemSpendTest, ATimeOutTakesOnlyItsOwnOverlayAndLeavesOtherBoxes) {
    ASSERT_TRUE(GemSpend::start(host(), 20, GemSpend::Timeout::Silent, credit()));
    neverAnswer();
    AlertCommand::create()->postOB("", "消息", nullptr, nullptr, false, false, kAlertPlain);  // up during the wait
    ASSERT_EQ(boxes(), 1);
    // Both the box and the overlay sit in the alert layer by now, so a time-out that emptied the
    // whole layer would take the box with it.
    runSeconds(5.1f);
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(boxes(), 1);
}

TEST_F(GemSpendTest, AWaitEndsWithItsHostAndCreditsNothing) {
    RefPtr<Node> layer(Node::create());
    host()->addChild(layer.get());
    ASSERT_TRUE(GemSpend::start(layer.get(), 20, GemSpend::Timeout::BuyFail, credit(), noteTimeOut()));
    // Removing the host ends the wait at once, before another frame runs. The six seconds below
    // pass both the completion and the time-out, and neither step may be called.
    layer->removeFromParentAndCleanup(true);
    EXPECT_FALSE(GemSpend::waiting());
    runSeconds(6);
    EXPECT_EQ(credited + timedOut, 0);
    // The place for a waiting purchase is free again, so a closed screen cannot block the next
    // one.
    EXPECT_TRUE(GemSpend::start(host(), 5, GemSpend::Timeout::None, credit()));
}

TEST_F(GemSpendTest, StopEndsOnlyTheHostsOwnPurchase) {
    ASSERT_TRUE(GemSpend::start(host(), 20, GemSpend::Timeout::None, credit()));
    GemSpend::stop(current());
    EXPECT_TRUE(GemSpend::waiting()) << "another node's stop";
    GemSpend::stop(host());
    EXPECT_FALSE(GemSpend::waiting());
    runSeconds(1);
    EXPECT_EQ(credited, 0);
}

TEST_F(GemSpendTest, AHostlessPurchaseOutlivesItsScreen) {
    // Without a host, the purchase is tied to no node, so the change of screen below does not end
    // it; it still credits and gives touch back.
    ASSERT_TRUE(GemSpend::start(nullptr, 20, GemSpend::Timeout::None, credit()));
    Singleton<SceneManager>::GetInstance()->goToScene(kSceneChar);
    runSeconds(0.6f);
    EXPECT_EQ(credited, 1);
    EXPECT_TRUE(touchOn());
}

TEST_F(GemSpendTest, TooFewGemsPostTheRechargeOfferAndSpendNothing) {
    // Having exactly the price is enough: with 50 gems, 50 passes without a box and 51 fails with
    // one. The call only checks, so the 50 gems remain after both.
    EXPECT_TRUE(GemSpend::afford(50));
    EXPECT_EQ(boxes(), 0);
    EXPECT_FALSE(GemSpend::afford(51));
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 50);
}

}  // namespace
