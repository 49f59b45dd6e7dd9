/*
 * Checks who receives a touch or the back key, in what order, and what happens when the handlers
 * change halfway through. Handlers append entries such as "menu.began" to one shared log, so a
 * test compares a whole sequence with a single expected list. Dispatch ties together the log, a
 * running director and the handlers, and its press, drag and lift send events through the runner.
 * A press has to come first, because a targeted handler gets the rest of a touch only after
 * claiming its start.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FrameRunner.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;
using testsupport::FrameRunner;
using Phase = TouchDispatcher::Phase;
using Log = std::vector<std::string>;

namespace {

// A targeted handler that logs every event and claims when told to.
class Handler : public Layer {
public:
    static Handler* create(Log* log, std::string name, bool claims = true) {
        auto* handler = createObject<Handler>();
        handler->log_ = log;
        handler->name_ = std::move(name);
        handler->claims_ = claims;
        return handler;
    }
    // The entry is written before the hook runs and whatever the answer, so a handler that
    // declines still shows up in the log with its began.
    bool touchBegan(Touch*) override {
        log_->push_back(name_ + ".began");
        if (onBegan) onBegan();
        return claims_;
    }
    void touchMoved(Touch*) override { log_->push_back(name_ + ".moved"); }
    void touchEnded(Touch*) override { log_->push_back(name_ + ".ended"); }
    void touchCancelled(Touch*) override { log_->push_back(name_ + ".cancelled"); }
    // The "all-" prefix tells a call made to a standard delegate, which gets a list of touches,
    // from one made to a targeted delegate.
    void touchesBegan(const TouchList& touches) override { log_->push_back(name_ + ".all-began"); }
    void touchesMoved(const TouchList& touches) override { log_->push_back(name_ + ".all-moved"); }
    void touchesEnded(const TouchList& touches) override { log_->push_back(name_ + ".all-ended"); }
    void keyBackClicked() override {
        log_->push_back(name_ + ".back");
        if (onBack) onBack();
    }
    std::function<void()> onBegan;
    std::function<void()> onBack;

private:
    Log* log_ = nullptr;
    std::string name_;
    bool claims_ = true;
};

struct Dispatch {
    Log log;  // outlives the runner, which ends the director
    FrameRunner runner;
    // Members are initialised in the order they are declared, so this must stay below the runner
    // it is taken from.
    TouchDispatcher& touches = *runner.director()->getTouchDispatcher();
    Handler* make(const std::string& name, bool claims = true) {
        RefPtr<Handler> handler(Handler::create(&log, name, claims));
        kept.push_back(handler);
        return handler.get();
    }
    void press() { runner.touch(Phase::Began, 10, 10); }
    void drag() { runner.touch(Phase::Moved, 12, 12); }
    void lift() { runner.touch(Phase::Ended, 12, 12); }
    // Keeps every handler alive after a test takes it out of the dispatcher or the scene, so raw
    // pointers to it stay usable. Handlers sit here in the order they were made.
    std::vector<RefPtr<Handler>> kept;
};

}  // namespace

TEST(TouchDispatch, LowerPriorityFirstRegistrationOrderAmongEqualsAndOnlyClaimersFollow) {
    Dispatch d;
    d.touches.addTargetedDelegate(d.make("late"), 1, false);
    d.touches.addTargetedDelegate(d.make("first"), -128, false);
    d.touches.addTargetedDelegate(d.make("zeroA", false), 0, false);
    d.touches.addTargetedDelegate(d.make("zeroB"), 0, false);
    d.press();
    d.drag();
    d.lift();
    // Priorities run -128, 0, 0, 1, whatever the order of the calls. zeroA declines the touch, so
    // it logs a began and then neither moved nor ended.
    EXPECT_EQ(d.log, (Log{"first.began", "zeroA.began", "zeroB.began", "late.began", "first.moved", "zeroB.moved",
                          "late.moved", "first.ended", "zeroB.ended", "late.ended"}));
}

TEST(TouchDispatch, ASwallowingClaimHidesTheTouchFromLaterHandlersOfBothKinds) {
    Dispatch d;
    d.touches.addTargetedDelegate(d.make("passes", false), -1, true);  // swallows only what it claims
    d.touches.addTargetedDelegate(d.make("menu"), 0, true);
    d.touches.addTargetedDelegate(d.make("below"), 1, false);
    d.touches.addStandardDelegate(d.make("all"), 0);
    d.press();
    d.lift();
    EXPECT_EQ(d.log, (Log{"passes.began", "menu.began", "menu.ended"}));

    d.log.clear();
    // kept[1] is "menu", the second handler made. With the swallowing claim gone, the touch gets
    // through to the handlers behind it.
    d.touches.removeDelegate(d.kept[1].get());
    d.press();
    d.lift();
    // "below" with priority 1 comes before "all" with priority 0: targeted handlers go ahead of
    // standard ones, and priority orders them only within their own kind.
    EXPECT_EQ(d.log, (Log{"passes.began", "below.began", "all.all-began", "below.ended", "all.all-ended"}));
}

TEST(TouchDispatch, TheGlobalSwitchDropsEventsAndATouchBegunWhileOffReachesNobody) {
    Dispatch d;
    d.touches.addTargetedDelegate(d.make("a"), 0, false);
    d.touches.addStandardDelegate(d.make("all"), 1);
    d.touches.setDispatchEvents(false);
    d.press();
    d.touches.setDispatchEvents(true);  // back on in the middle of the touch
    d.drag();
    d.lift();
    EXPECT_TRUE(d.log.empty());

    // Off in the middle of a claimed touch: the rest is dropped, and the next touch is fresh.
    d.press();
    d.touches.setDispatchEvents(false);
    d.lift();
    d.touches.setDispatchEvents(true);
    d.press();
    d.lift();
    // The first touch leaves only its began entries, since its lift fell in the switched-off
    // spell. The second logs one ended for each handler, so nothing of the first claim lingers.
    EXPECT_EQ(d.log, (Log{"a.began", "all.all-began", "a.began", "all.all-began", "a.ended", "all.all-ended"}));
}

TEST(TouchDispatch, ChangesDuringADispatchTakeEffectAfterIt) {
    Dispatch d;
    Handler* first = d.make("first");
    Handler* second = d.make("second");
    Handler* newcomer = d.make("newcomer");
    // Adds, removes and reorders in the middle of the began. "second" is still called in that
    // round although it has already been removed.
    first->onBegan = [&] {
        d.touches.addTargetedDelegate(newcomer, -5, false);
        d.touches.removeDelegate(second);
        d.touches.setPriority(10, first);
    };
    d.touches.addTargetedDelegate(first, 0, false);
    d.touches.addTargetedDelegate(second, 1, false);
    d.press();
    EXPECT_EQ(d.log, (Log{"first.began", "second.began"}));
    // Without this the next press would run the same changes again.
    first->onBegan = nullptr;
    d.lift();  // the newcomer missed the began; the removed handler gets nothing more
    EXPECT_EQ(d.log, (Log{"first.began", "second.began", "first.ended"}));
    d.log.clear();
    d.press();
    // The new order shows only now: "newcomer" at -5 goes first, "first" has moved to 10, and
    // "second" is gone.
    EXPECT_EQ(d.log, (Log{"newcomer.began", "first.began"}));
    EXPECT_EQ(d.touches.getPriority(first), 10);
}

TEST(TouchDispatch, LayersRegisterWhileOnStageAndTheBackKeyReachesKeyEnabledOnes) {
    Dispatch d;
    RefPtr<Scene> scene = Scene::create();
    Handler* touchy = d.make("touchy");
    Handler* keyed = d.make("keyed");
    Handler* offStage = d.make("offStage");
    touchy->setTouchMode(Layer::TouchMode::OneByOne);
    touchy->setTouchEnabled(true);
    keyed->setKeypadEnabled(true);
    // Enabled in the same way as "keyed" but never added to the scene, so its absence from the log
    // shows that enabling alone does not register a layer.
    offStage->setKeypadEnabled(true);
    scene->addChild(touchy);
    scene->addChild(keyed);
    d.runner.director()->runWithScene(scene.get());
    d.runner.run();
    d.press();
    d.lift();
    d.runner.director()->getKeypadDispatcher()->dispatchKeypad(KeypadDispatcher::Key::Back);
    EXPECT_EQ(d.log, (Log{"touchy.began", "touchy.ended", "keyed.back"}));

    // Touches are still enabled on the layer; leaving the scene is what ends its registration.
    touchy->removeFromParent();
    d.log.clear();
    d.press();
    EXPECT_TRUE(d.log.empty());
}

TEST(TouchDispatch, ABackKeyHandlerThatLeavesTheStageStopsTheKeyForTheOldScene) {
    Dispatch d;
    RefPtr<Scene> scene = Scene::create();
    Handler* first = d.make("first");
    Handler* second = d.make("second");
    for (Handler* h : {first, second}) {
        h->setKeypadEnabled(true);
        scene->addChild(h);
    }
    // Takes both handlers off the stage during the first one's callback. "second" is still alive,
    // held by kept, so its silence comes from having left the scene and not from being destroyed.
    first->onBack = [&] { scene->removeAllChildren(); };
    d.runner.director()->runWithScene(scene.get());
    d.runner.run();
    d.runner.director()->getKeypadDispatcher()->dispatchKeypad(KeypadDispatcher::Key::Back);
    EXPECT_EQ(d.log, (Log{"first.back"}));
}
