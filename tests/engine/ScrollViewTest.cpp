// The scroll view's offsets, dragging, gliding and its place in the touch order.
#include <gtest/gtest.h>

#include <functional>

#include "FrameRunner.h"
#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {

// Records the single touches it sees at its priority without claiming them for itself alone.
class Watcher : public Layer {
public:
    static Watcher* create(int priority) {
        auto* layer = new Watcher();
        layer->init();
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(false);
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    bool touchBegan(Touch*) override { return true; }
    void touchEnded(Touch*) override { ++ended; }
    int ended = 0;
};

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        frames.run();
        // A 400 × 100 window at (40, 100) over 1200 × 100 of content.
        scroll = ScrollView::create(Size(400, 100));
        scroll->setContentSize(Size(1200, 100));
        scroll->setDirection(ScrollViewDirection::Horizontal);
        scroll->setPosition(Vec2(40, 100));
        scene->addChild(scroll);
        frames.run();
    }
    void drag(float fromX, float toX, float y = 150, int steps = 4) {
        frames.touch(Phase::Began, fromX, y);
        for (int i = 1; i <= steps; ++i) frames.touch(Phase::Moved, fromX + (toX - fromX) * i / steps, y);
        frames.touch(Phase::Ended, toX, y);
    }

    testsupport::FrameRunner frames;
    Scene* scene = nullptr;
    ScrollView* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollViewTest, OffsetsAreTakenAsSetAndCanBeAnimated) {
    scroll->setContentOffset(Vec2(300, -50));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(300, -50));
    EXPECT_EQ(scroll->getContainer()->getPosition(), Vec2(300, -50));
    scroll->setContentOffsetInDuration(Vec2(-480, -50), 0.1f);
    EXPECT_EQ(scroll->getContentOffset(), Vec2(300, -50));
    frames.run(3);
    EXPECT_GT(scroll->getContentOffset().x, -480);
    EXPECT_LT(scroll->getContentOffset().x, 300);
    frames.run(3);  // 6 frames ≥ 0.1 s
    EXPECT_EQ(scroll->getContentOffset(), Vec2(-480, -50));
    EXPECT_EQ(scroll->minContainerOffset(), Vec2(-800, 0));
}

TEST_F(ScrollViewTest, DragMovesAlongItsAxisOnlyPastTheThreshold) {
    frames.touch(Phase::Began, 200, 150);
    frames.touch(Phase::Moved, 195, 152);  // within the threshold
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(scroll->isTouchMoved());
    frames.touch(Phase::Moved, 180, 170);
    frames.touch(Phase::Moved, 150, 190);
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_EQ(scroll->getContentOffset(), Vec2(-50, 0));  // x only, following the finger from its start
    frames.touch(Phase::Ended, 150, 190);
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollViewTest, AnyDirectionPastTheThresholdCountsAsMoved) {
    frames.touch(Phase::Began, 200, 150);
    frames.touch(Phase::Moved, 200, 140);  // vertical only, in a horizontal view
    EXPECT_TRUE(scroll->isTouchMoved());
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));
    frames.touch(Phase::Ended, 200, 140);
}

TEST_F(ScrollViewTest, TouchesOutsideTheWindowAreNotTaken) {
    drag(30, -100);       // starts left of the window
    drag(200, 100, 250);  // above it
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));
    scroll->setTouchEnabled(false);
    drag(300, 100);
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ReleaseGlidesOnItsOwnTimersAndSettlesInside) {
    drag(400, 200);
    const float released = scroll->getContentOffset().x;
    frames.run(3);
    EXPECT_LT(scroll->getContentOffset().x, released);
    frames.run(200);
    const Vec2 rest = scroll->getContentOffset();
    EXPECT_LE(rest.x, 0);
    EXPECT_GE(rest.x, -800);

    drag(100, 400);  // past the start: settles back to 0
    frames.run(200);
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));

    drag(400, 200);
    scroll->unscheduleAllSelectors();
    const Vec2 stopped = scroll->getContentOffset();
    frames.run(10);
    EXPECT_EQ(scroll->getContentOffset(), stopped);
}

namespace {
class Taps : public Ref {
public:
    void tapped(Ref*) { ++count; }
    int count = 0;
};
}  // namespace

TEST_F(ScrollViewTest, ButtonsScrolledOutOfTheWindowCannotBePressed) {
    RefPtr<Taps> taps(new Taps());
    taps->release();
    Node* image = Node::create();
    image->setContentSize(Size(100, 50));
    MenuItemSprite* item = MenuItemSprite::create(image, nullptr, taps.get(), menu_selector(Taps::tapped));
    item->setPosition(Vec2(500, 50));  // screen x 490..590: right of the window (40..440)
    Menu* menu = Menu::createWithItems({item});
    menu->setPosition(Vec2(0, 0));
    scroll->getContainer()->addChild(menu);
    frames.run();
    frames.tap(520, 150);  // on the item, outside the window
    EXPECT_EQ(taps->count, 0);
    scroll->setContentOffset(Vec2(-200, 0));
    frames.tap(340, 150);  // scrolled into view: now 290..390
    EXPECT_EQ(taps->count, 1);
}

TEST_F(ScrollViewTest, RunsBeforeAPriorityOneHandlerAndLetsItSeeTheTouch) {
    Watcher* wrapper = Watcher::create(1);
    scene->addChild(wrapper);
    frames.run();
    std::vector<std::string> order;
    struct OrderDelegate : ScrollViewDelegate {
        std::vector<std::string>* order;
        void scrollViewDidScroll(ScrollView*) override { order->push_back("scroll"); }
        void scrollViewDidZoom(ScrollView*) override {}
    } delegate;
    delegate.order = &order;
    scroll->setDelegate(&delegate);
    drag(300, 200);
    EXPECT_EQ(wrapper->ended, 1);
    EXPECT_FALSE(order.empty());
    // The wrapper's snap, after the scroll view's release, wins over the glide.
    scroll->unscheduleAllSelectors();
    scroll->setContentOffset(Vec2(-480, 0));
    frames.run(20);
    EXPECT_EQ(scroll->getContentOffset(), Vec2(-480, 0));
    scroll->setDelegate(nullptr);
}

// A drag whose lift never reaches the view (the global switch off when it lifts, or the view
// taken off the dispatcher meanwhile) must not leave it deaf to the next drag.
TEST_F(ScrollViewTest, ADragWhoseLiftNeverArrivesDoesNotDeafenTheView) {
    TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
    const struct {
        const char* way;
        std::function<void(bool)> lose;  // false while the lift is lost, true after
    } cases[] = {
        {"switch off", [&](bool on) { touches->setDispatchEvents(on); }},
        {"view unregistered", [&](bool on) { scroll->setTouchEnabled(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        scroll->setContentOffset(Vec2(0, 0));
        frames.touch(Phase::Began, 300, 150);
        c.lose(false);
        frames.touch(Phase::Ended, 300, 150);
        c.lose(true);
        frames.run();
        drag(300, 200);
        EXPECT_LT(scroll->getContentOffset().x, 0);
        frames.run(120);  // settles
    }
}
