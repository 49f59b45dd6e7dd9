// Menus and menu items: hit tests, tracking, priorities, visibility and the press-scale bounce.
#include <gtest/gtest.h>

#include <functional>

#include "FrameRunner.h"
#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {

// Counts the taps it is called for and remembers what the item looked like then.
class Counter : public Ref {
public:
    // The sender is cast unchecked, so this may only be the target of a menu item. The animating
    // flag is read before the removal, while the item is certainly still there.
    void tapped(Ref* sender) {
        ++calls;
        auto* item = static_cast<MenuItem*>(sender);
        animatingDuringCall = item->pressScale().animating;
        if (removeSender) item->removeFromParent();
    }
    int calls = 0;
    bool animatingDuringCall = false;
    // Makes the callback take its own item out of the menu, in the middle of the item's call.
    bool removeSender = false;
};

// A layer that takes every single touch at its priority.
class CatchAll : public Layer {
public:
    static CatchAll* create(int priority) {
        auto* layer = new CatchAll();
        layer->init();
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    // Returning true claims the touch. The count therefore shows which touches got past everything
    // of an earlier priority.
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// A 100 × 50 item centred on the menu, itself at the centre of the 480 × 800 screen.
MenuItemSprite* makeItem(Counter* counter) {
    // A bare node with a size is enough, as the tests look at hit areas and scales and not at
    // pictures.
    Node* image = Node::create();
    image->setContentSize(Size(100, 50));
    return MenuItemSprite::create(image, nullptr, counter, menu_selector(Counter::tapped));
}

class MenuTest : public ::testing::Test {
protected:
    // The scene is run for one frame first, so the menus that the tests add join a scene already
    // on stage. Releasing the counter leaves the RefPtr as its only owner.
    void SetUp() override {
        counter = RefPtr<Counter>(new Counter());
        counter->release();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        frames.run();
    }
    Menu* addMenu(MenuItem* item, Node* parent = nullptr) {
        Menu* menu = Menu::createWithItems({item});
        (parent ? parent : scene)->addChild(menu);
        return menu;
    }

    // Declared before the counter, so it is built first and torn down last.
    testsupport::FrameRunner frames;
    RefPtr<Counter> counter;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(MenuTest, TapOnAnItemCallsItsTargetAndMissesDoNot) {
    MenuItemSprite* item = makeItem(counter.get());
    addMenu(item);
    frames.tap(240, 400);
    EXPECT_EQ(counter->calls, 1);
    // The item spans 190 to 290 across and 375 to 425 up, so (289, 424) is just inside and x 292
    // just outside.
    frames.tap(240 + 49, 400 + 24);  // inside the corner
    EXPECT_EQ(counter->calls, 2);
    frames.tap(240 + 52, 400);
    EXPECT_EQ(counter->calls, 2);
    item->setScale(1.5f);  // hit where it is drawn
    // At scale 1.5 the half size is 75 × 37.5, so an offset of (70, 35) hits, though it would miss
    // the unscaled item, and 76 misses.
    frames.tap(240 + 70, 400 + 35);
    EXPECT_EQ(counter->calls, 3);
    frames.tap(240 + 76, 400);
    EXPECT_EQ(counter->calls, 3);
    EXPECT_EQ(item->getTab(), 0);
}

TEST_F(MenuTest, ClaimsOnlyWhileEnabledVisibleAndTouchable) {
    // Sits behind the menu in priority, so it gets a touch only when the menu lets it pass.
    CatchAll* below = CatchAll::create(0);
    scene->addChild(below);
    Node* parent = Node::create();
    scene->addChild(parent);
    MenuItemSprite* item = makeItem(counter.get());
    Menu* menu = addMenu(item, parent);

    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    // Passing true puts the obstacle in place and false takes it away, which is why the setters
    // receive the opposite value.
    const Case cases[] = {
        {"hidden ancestor", [&](bool on) { parent->setVisible(!on); }},
        {"hidden menu", [&](bool on) { menu->setVisible(!on); }},
        {"disabled item", [&](bool on) { item->setEnabled(!on); }},
        {"hidden item", [&](bool on) { item->setVisible(!on); }},
        {"disabled menu", [&](bool on) { menu->setEnabled(!on); }},
        {"touch off", [&](bool on) { menu->setTouchEnabled(!on); }},
    };
    for (const auto& c : cases) {
        c.set(true);
        frames.run();
        // The counters run on through all the rows, so each row compares with what they held
        // before its own tap.
        const int calls = counter->calls, passed = below->began;
        frames.tap(240, 400);
        EXPECT_EQ(counter->calls, calls) << c.what;
        EXPECT_EQ(below->began, passed + 1) << c.what << ": the layer below gets the touch";
        c.set(false);
        frames.run();
        frames.tap(240, 400);
        EXPECT_EQ(counter->calls, calls + 1) << c.what << " undone";
        EXPECT_EQ(below->began, passed + 1) << c.what << " undone: the menu swallows";
    }
}

TEST_F(MenuTest, DefaultPriorityIsAheadOfLayersAndCanBeChanged) {
    // Lower numbers are served first: -150 comes ahead of the menu's default, and -200 later puts
    // the menu ahead of this layer.
    CatchAll* ahead = CatchAll::create(-150);
    scene->addChild(ahead);
    Menu* menu = addMenu(makeItem(counter.get()));
    EXPECT_EQ(menu->getTouchPriority(), kMenuHandlerPriority);
    frames.run();
    frames.tap(240, 400);
    EXPECT_EQ(counter->calls, 0);
    menu->setHandlerPriority(-200);
    frames.run();
    frames.tap(240, 400);
    EXPECT_EQ(counter->calls, 1);
    // Still 1 from the first tap, because the menu swallowed the second.
    EXPECT_EQ(ahead->began, 1);
}

TEST_F(MenuTest, TrackingFollowsTheFingerAndActivatesWhereItLifts) {
    RefPtr<Counter> other(new Counter());
    other->release();
    MenuItemSprite* left = makeItem(counter.get());
    MenuItemSprite* right = makeItem(other.get());
    // The items are centred at x 180 and 300 on the screen, spanning 130 to 230 and 250 to 350, so
    // no point lies in both.
    left->setPosition(Vec2(-60, 0));
    right->setPosition(Vec2(60, 0));
    Menu* menu = Menu::createWithItems({left, right});
    scene->addChild(menu);

    frames.touch(Phase::Began, 180, 400);
    EXPECT_TRUE(left->isSelected());
    frames.touch(Phase::Moved, 300, 400);
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    frames.touch(Phase::Moved, 240, 600);  // off both
    EXPECT_FALSE(right->isSelected());
    // Coming back onto an item selects it again, even after the finger was off both.
    frames.touch(Phase::Moved, 300, 400);
    frames.touch(Phase::Ended, 300, 400);
    // The press began on the left item, yet only the item under the lifting finger is activated.
    EXPECT_EQ(counter->calls, 0);
    EXPECT_EQ(other->calls, 1);
    EXPECT_FALSE(right->isSelected());

    frames.touch(Phase::Began, 180, 400);
    // A cancel clears the selection like a lift, but calls no target.
    frames.touch(Phase::Cancelled, 180, 400);
    EXPECT_FALSE(left->isSelected());
    EXPECT_EQ(counter->calls, 0);
}

TEST_F(MenuTest, WithoutScaleModeTheTargetRunsOnReleaseThenTheScriptEvent) {
    MenuItemSprite* item = makeItem(counter.get());
    std::vector<std::string> order;
    // Reads the counter at the moment it runs, so "after" is recorded only if the target has
    // already been called once.
    item->registerScriptTapHandler([&](MenuItem*) { order.push_back(counter->calls == 1 ? "after" : "before"); });
    addMenu(item);
    frames.tap(240, 400);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(order, std::vector<std::string>{"after"});
    EXPECT_EQ(item->getScale(), 1.f);
}

// The game's values: 0.2 s, peak 1.7, half the time rising.
TEST_F(MenuTest, BounceTable) {
    MenuItemSprite* item = makeItem(counter.get());
    item->enableScaleMode(true);
    item->setScaleParam(0.2f, 1.7f, 0.5f);
    // The press must give 0.8 and the release 1.0 whatever scale was set before; a relative scale
    // would show here as 1.6 and 2.0.
    item->setScale(2.0f);  // pressed and released scales are absolute
    int scriptTaps = 0;
    item->registerScriptTapHandler([&](MenuItem*) { ++scriptTaps; });
    addMenu(item);

    frames.touch(Phase::Began, 240, 400);
    EXPECT_FLOAT_EQ(item->getScale(), 0.8f);
    frames.touch(Phase::Ended, 240, 400);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    // In scale mode the release only starts the bounce; the target waits for its end.
    EXPECT_EQ(counter->calls, 0);

    struct Step {
        float dt;
        float scale;
        int calls;
    };
    // The scale rises from 1.0 to 1.7 in the first 0.1 s and falls back in the second. At 0.05 s
    // it is 1 + 0.7 · 0.5 = 1.35, and at 0.19 s a tenth of the fall is left: 1 + 0.7 · 0.1 = 1.07.
    // The step that reaches 0.2 s calls the target, and the one after it must not call it again.
    const Step steps[] = {
        {0.05f, 1.35f, 0}, {0.05f, 1.7f, 0}, {0.05f, 1.35f, 0}, {0.04f, 1.07f, 0}, {0.01f, 1.0f, 1}, {0.05f, 1.0f, 1},
    };
    for (const auto& step : steps) {
        // The item is stepped by hand and no frames are run, so the elapsed time is exactly the
        // sum of the steps.
        item->update(step.dt);
        EXPECT_NEAR(item->getScale(), step.scale, 1e-4) << "after +" << step.dt;
        EXPECT_EQ(counter->calls, step.calls);
    }
    EXPECT_TRUE(counter->animatingDuringCall);  // called before the state is reset
    EXPECT_FALSE(item->pressScale().animating);
    // The script handler is not called on this path, unlike a tap without scale mode.
    EXPECT_EQ(scriptTaps, 0);
}

TEST_F(MenuTest, BounceEndsOnTheFirstFrameAtOrAfterItsDurationAndIgnoresASecondTap) {
    MenuItemSprite* item = makeItem(counter.get());
    item->enableScaleMode(true);
    item->setScaleParam(0.2f, 1.7f, 0.5f);
    addMenu(item);
    frames.tap(240, 400);
    frames.run(5);
    // This tap must neither restart the bounce, which would delay the call beyond the twelfth
    // frame, nor be kept for later, which the twenty extra frames would show as a second call.
    frames.tap(240, 400);  // while bouncing
    frames.run(6);         // 11 frames: 0.196 s
    EXPECT_EQ(counter->calls, 0);
    frames.run(1);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(item->getScale(), 1.0f);
    frames.run(20);
    EXPECT_EQ(counter->calls, 1);
    frames.tap(240, 400);
    frames.run(12);
    EXPECT_EQ(counter->calls, 2);
}

TEST_F(MenuTest, EdgeParametersNeverDivideByZero) {
    MenuItemSprite* item = makeItem(counter.get());
    item->enableScaleMode(true);
    // With no duration there is no fraction of it to compute; even an update of zero seconds ends
    // the bounce and calls the target.
    item->setScaleParam(0, 1.7f, 0.5f);
    addMenu(item);
    frames.tap(240, 400);
    item->update(0);
    EXPECT_EQ(counter->calls, 1);
    // A rising share of 1 leaves no time to fall, so the falling part has zero length. Halfway
    // through, at 0.1 s, the scale is 1 + 0.5 · 0.5 = 1.25.
    item->setScaleParam(0.2f, 1.5f, 1.0f);
    frames.tap(240, 400);
    item->update(0.1f);
    EXPECT_NEAR(item->getScale(), 1.25f, 1e-4);
    item->update(0.1f);
    EXPECT_EQ(counter->calls, 2);
}

TEST_F(MenuTest, TargetMayRemoveTheItemDuringItsCallback) {
    counter->removeSender = true;
    MenuItemSprite* item = makeItem(counter.get());
    item->enableScaleMode(true);
    item->setScaleParam(0.2f, 1.7f, 0.5f);
    Menu* menu = addMenu(item);
    frames.tap(240, 400);
    // The call comes from the item's own update at the end of the bounce, so the item is removed
    // while that update is still running.
    frames.run(12);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    // Further frames would reveal an update still scheduled for the removed item.
    frames.run(2);
}

// A press whose lift never reaches the menu (the global switch off when it lifts, or the menu
// taken off the dispatcher meanwhile) must not leave it deaf to the next tap.
TEST_F(MenuTest, APressWhoseLiftNeverArrivesDoesNotDeafenTheMenu) {
    TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
    const struct {
        const char* way;
        std::function<void(Menu*, bool)> lose;  // false while the lift is lost, true after
    } cases[] = {
        {"switch off", [&](Menu*, bool on) { touches->setDispatchEvents(on); }},
        {"menu unregistered", [](Menu* menu, bool on) { menu->setTouchEnabled(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // One counter serves both rows, so it starts again from zero.
        counter->calls = 0;
        MenuItemSprite* item = makeItem(counter.get());
        Menu* menu = addMenu(item);
        frames.run();
        frames.touch(Phase::Began, 240, 400);
        // The order matters: the menu has claimed the press, loses the lift, and is only then
        // reachable again, still holding a touch that never ended.
        c.lose(menu, false);
        frames.touch(Phase::Ended, 240, 400);
        c.lose(menu, true);
        frames.run();
        EXPECT_EQ(counter->calls, 0);  // the lost lift activates nothing
        frames.tap(240, 400);
        EXPECT_EQ(counter->calls, 1);
        EXPECT_FALSE(item->isSelected());
        // Taken away so that it cannot catch the tap meant for the next row's menu, which sits in
        // the same place.
        menu->removeFromParent();
        frames.run();
    }
}
