// The frame's events on a running screen: the busy overlay, alert boxes and the pop-one rule,
// the counter refreshes.
#include <gtest/gtest.h>

#include <functional>

#include "AlertCommand.h"
#include "AlertLayer.h"
#include "AppFixture.h"
#include "BaseLayer.h"
#include "BaseScene.h"
#include "CounterRefresh.h"
#include "LoadingCommand.h"
#include "SceneManager.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"

namespace {

// Each test starts in the hall with an empty alert layer. The helpers post through the real
// commands, and held() reads the result back from the layer's children.
class EventCommandTest : public AppFixture {
protected:
    // A fatal failure in here makes the test body be skipped, so the tests can rely on the hall
    // being the current scene.
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(launch());
        ASSERT_GT(runUntilScene(kSceneHall), 0);
        // Three frames make 0.05 s, so 12 frames cover the 0.2 s. Without them the hall's own
        // clearing could remove boxes that a test has just posted.
        runFrames(12);  // the hall clears its alert layer 0.2 s after it is built
    }
    // Gives null when the current scene is no BaseScene. The callers use the result unchecked, so
    // they must run while such a scene is up.
    BaseScene* scene() { return dynamic_cast<BaseScene*>(SceneManager::getCurrentScene()); }
    engine::Layer* alerts() { return scene()->getAlertLayer(); }

    static void busy(const std::string& msg) { LoadingCommand::create()->postOB_ON(msg); }
    static void idle() { LoadingCommand::create()->postOB_OFF(); }
    static void alert(AlertType type, bool popOne) {
        AlertCommand::create()->postOB("", "消息", nullptr, nullptr, popOne, false, type);
    }
    // The kinds of what the alert layer holds, bottom first: "box" or "overlay".
    std::vector<std::string> held() {
        // Whatever is not an AlertLayer counts as an overlay. The order of the children is the
        // drawing order, so the last entry is the one on top.
        std::vector<std::string> kinds;
        for (const auto& child : alerts()->getChildren())
            kinds.push_back(dynamic_cast<AlertLayer*>(child.get()) ? "box" : "overlay");
        return kinds;
    }
};

// The posts run on an emptied layer, and held is what must be left afterwards, bottom first.
struct AlertCase {
    const char* name;
    std::function<void()> posts;
    std::vector<std::string> held;
};

TEST_F(EventCommandTest, AlertLayerFollowsThePopOneRule) {
    // The lambdas capture nothing; they can call busy, idle and alert because those are static.
    const AlertCase cases[] = {
        {"two plain boxes, the second on top",
         [] {
             alert(kAlertPlain, false);
             alert(kAlertPlain, false);
         },
         {"box", "box"}},
        {"a plain pop-one box over the overlay is dropped",
         [] {
             busy("操作中");
             alert(kAlertPlain, true);
         },
         {"overlay"}},
        {"a plain box without pop-one shows over the overlay",
         [] {
             busy("操作中");
             alert(kAlertPlain, false);
         },
         {"overlay", "box"}},
        {"a typed box always pops one",
         [] {
             alert(kAlertPlain, false);
             alert(kAlertRecharge, false);
         },
         {"box"}},
        {"a typed box on an empty layer shows", [] { alert(kAlertBuyCoins, false); }, {"box"}},
        {"overlays stack",
         [] {
             busy("a");
             busy("b");
         },
         {"overlay", "overlay"}},
        {"loading off clears overlays and open boxes",
         [] {
             busy("a");
             alert(kAlertPlain, false);
             idle();
         },
         {}},
        {"loading off on an empty layer does nothing", [] { idle(); }, {}},
    };
    for (const AlertCase& c : cases) {
        // Empties the layer between cases; otherwise the boxes of one case would decide whether
        // the next one's are shown.
        scene()->delAlert(nullptr);
        c.posts();
        EXPECT_EQ(held(), c.held) << c.name;
    }
    scene()->delAlert(nullptr);
    // Typed boxes pop one even when popOne is false, so over an overlay each of these kinds is
    // dropped and the overlay stays alone.
    for (AlertType type : {kAlertBuyCoins, kAlertRecharge, kAlertFriendId, kAlertBuyShockwave, kAlertBuyHeal}) {
        busy("操作中");
        alert(type, false);
        EXPECT_EQ(held(), std::vector<std::string>{"overlay"}) << "kind " << type;
        scene()->delAlert(nullptr);
    }
}

TEST_F(EventCommandTest, BusyOverlayShowsBoxSpinnerAndMessage) {
    busy("");
    ASSERT_EQ(held(), std::vector<std::string>{"overlay"});
    engine::Node* overlay = alerts()->getChildren()[0].get();
    ASSERT_EQ(overlay->getChildrenCount(), 3u);
    // The label is found by its type, so its place among the three children does not matter. It
    // exists even for an empty message.
    engine::LabelTTF* label = nullptr;
    for (const auto& child : overlay->getChildren())
        if (auto* text = dynamic_cast<engine::LabelTTF*>(child.get())) label = text;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "");
    // (240, 400) is the middle of the 480x800 design size, and the text sits 41.65 below it. The
    // float literal matters, as the positions are compared exactly.
    EXPECT_EQ(label->getPosition(), engine::Vec2(240, 400 - 41.65f));
    // The spinner is taken by index, so this depends on the order in which the overlay adds its
    // children.
    const float before = overlay->getChildren()[1]->getRotation();
    runFrames(29);
    EXPECT_NE(overlay->getChildren()[1]->getRotation(), before) << "the spinner turns";
}

// What reports read: the message of the overlay on top, none without one, and each box's kind,
// title and message as it was posted.
TEST_F(EventCommandTest, TheShownBusyMessageIsTheTopOverlaysAndEachBoxKeepsWhatItWasBuiltWith) {
    EXPECT_EQ(LoadingCommand::shownMessage(), std::nullopt);
    busy("a");
    alert(kAlertPlain, false);
    // The layer now holds overlay, box, overlay from the bottom up, so a search that stopped at
    // the first overlay would give "a".
    busy("操作中");
    EXPECT_EQ(LoadingCommand::shownMessage(), std::optional<std::string>("操作中"));
    // Takes out both overlays and leaves the box between them, unlike idle(), which clears open
    // boxes too.
    LoadingCommand::removeOverlays();
    EXPECT_EQ(LoadingCommand::shownMessage(), std::nullopt) << "a box is no overlay";
    ASSERT_EQ(held(), std::vector<std::string>{"box"});
    const auto* box = dynamic_cast<AlertLayer*>(alerts()->getChildren()[0].get());
    EXPECT_EQ(box->getType(), kAlertPlain);
    EXPECT_EQ(box->getTitle(), "");
    EXPECT_EQ(box->getMessage(), "消息");
    // A typed box adds no second box to a layer that holds one, so the plain box has to go first
    // for child 0 to be the new one.
    scene()->delAlert(nullptr);
    alert(kAlertBuyHeal, false);
    EXPECT_EQ(dynamic_cast<AlertLayer*>(alerts()->getChildren()[0].get())->getType(), kAlertBuyHeal);
}

TEST_F(EventCommandTest, OkButtonClosesTheBoxAndCallsItsTarget) {
    // Counting the calls instead of setting a flag also catches a handler that is called twice.
    struct Target : engine::Ref {
        int calls = 0;
        void done(engine::Ref*) { ++calls; }
    } target;
    AlertCommand::create()->postOB("", "好", &target, menu_selector(Target::done), false, true, kAlertPlain);
    ASSERT_EQ(held(), std::vector<std::string>{"box"});
    auto* box = dynamic_cast<AlertLayer*>(alerts()->getChildren()[0].get());
    // Calls the button's handler directly, without a touch. The box leaves the layer during this
    // call, so the pointer must not be used afterwards.
    box->MsgBox_OK(nullptr);
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(held(), std::vector<std::string>{});
}

TEST_F(EventCommandTest, CounterRefreshSetsTheScreensCounterWhenItHasOne) {
    auto* layer = dynamic_cast<BaseLayer*>(scene()->getBaseLayer());
    ASSERT_NE(layer, nullptr);
    // Each object made with new holds one reference, which its release gives back after postOB. No
    // frame runs between a post and the checks, so the refresh has to happen inside postOB.
    auto post = [layer](int coins, int gems) {
        auto* coin = new CoinReplace_Callback(layer, coins);
        auto* coinCommand = new CoinReplace();
        coinCommand->postOB(coin);
        coinCommand->release();
        coin->release();
        auto* gold = new GoldReplace_Callback(layer, gems);
        auto* goldCommand = new GoldReplace();
        goldCommand->postOB(gold);
        goldCommand->release();
        gold->release();
    };
    // Both label fields are still unset here, so the callbacks must cope with a layer that has no
    // counters.
    post(5, 6);  // no counters yet: nothing happens
    layer->coinLabel = engine::LabelAtlas::create("0", "num_yellow2.png", 12, 19, '0');
    layer->goldLabel = engine::LabelAtlas::create("0", "num_yellow2.png", 12, 19, '0');
    layer->addChild(layer->coinLabel);
    layer->addChild(layer->goldLabel);
    // Two different numbers show a mix-up of the counters: coins belong in coinLabel, gems in
    // goldLabel.
    post(12345, 67);
    EXPECT_EQ(layer->coinLabel->getString(), "12345");
    EXPECT_EQ(layer->goldLabel->getString(), "67");
}

}  // namespace
