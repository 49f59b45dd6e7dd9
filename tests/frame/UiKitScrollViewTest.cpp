// The paged scroll views: the snap, and which callback a touch ends in.
#include <gtest/gtest.h>

#include <functional>

#include <cstdlib>
#include <string>
#include <vector>

#include "FrameRunner.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"
#include "scrollViewLayer.h"
#include "scrollViewLayer2.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {

// Checks how scrollViewLayer snaps to a page and which callback a touch ends in. Calls writes each
// callback into seen as text, so one comparison covers which ones came, how often and in what
// order. The Snap tests call getMoveDir and adjustScrollView directly, while the ScrollTouch tests
// send touches through the frame runner to carousels on a running scene.
class Calls : public Ref {
public:
    // The cast is unchecked, so this may be registered only where the argument is a String;
    // point() needs a Dictionary with x and y.
    void page(Ref* text) { seen.push_back("page " + static_cast<String*>(text)->getString()); }
    void changed(Ref* text) { seen.push_back("changed " + static_cast<String*>(text)->getString()); }
    void point(Ref* where) {
        auto* d = static_cast<Dictionary*>(where);
        seen.push_back("point " + d->valueForKey("x")->getString() + "," + d->valueForKey("y")->getString());
    }
    std::vector<std::string> seen;
};

// A carousel of three pages, the window at the origin, as the hall builds it.
scrollViewLayer* carousel(scrollViewLayer* layer, const Vec2& offset,
                          ScrollViewDirection direction = ScrollViewDirection::Horizontal) {
    // Three pages of 480 lie behind a window of 480, so pages 1, 2 and 3 rest at offsets 0, -480
    // and -960.
    layer->build(Layer::create(), Size(3 * 480, 800), Size(480, 800), Vec2(0, 0), offset, direction);
    layer->setPageMax(3);
    return layer;
}

// The state before a release and after it. The offset and the page number are set separately, so
// each case must give a pair that fits together.
struct SnapCase {
    float offset;
    int page;
    float drag;  // the finger's sideways displacement; its sign picks the direction
    float target;
    int pageAfter;
};

class Snap : public ::testing::TestWithParam<SnapCase> {};

}  // namespace

TEST_P(Snap, TurnsOnePageInTheDragDirectionAndLandsOnABoundary) {
    const SnapCase c = GetParam();
    RefPtr<Calls> calls(new Calls());
    // The object starts with a reference of its own; dropping it leaves the RefPtr as the sole
    // owner.
    calls->release();
    RefPtr<scrollViewLayer> layer = carousel(scrollViewLayer::create(), Vec2(c.offset, 0));
    layer->setPageNow(c.page);
    layer->setCallback_refreshPage(calls.get(), callfuncO_selector(Calls::changed));
    // The direction must be recorded before the snap: adjustScrollView gets a zero vector in every
    // case, so it can't learn the direction from its argument.
    layer->getMoveDir(Vec2(c.drag, 0));
    layer->adjustScrollView(Vec2());
    // No frame has run, so the snap has to set the offset at once.
    EXPECT_FLOAT_EQ(layer->getScrollView()->getContentOffset().x, c.target);
    EXPECT_EQ(layer->getNowPage(), c.pageAfter);
    // The callback comes exactly once, also when the page stays the same at either end.
    EXPECT_EQ(calls->seen, std::vector<std::string>{"changed " + std::to_string(c.pageAfter)});
}

// In the first case page 1 has been dragged to -100; the finger moved left, so the content goes on
// to -480 and the page becomes 2. In the third, page 3 at -1060 has nothing after it and returns
// to -960.
INSTANTIATE_TEST_SUITE_P(scrollViewLayer, Snap,
                         ::testing::Values(SnapCase{-100, 1, -30, -480, 2},  // to the next page
                                           SnapCase{-580, 2, -30, -960, 3},
                                           SnapCase{-1060, 3, -30, -960, 3},        // past the last: back to it
                                           SnapCase{-380, 2, 30, 0, 1},             // to the previous page
                                           SnapCase{60, 1, 30, 0, 1},               // before the first: back to it
                                           SnapCase{-500, 2, 0, -480, 1},           // no sideways move: as backwards
                                           SnapCase{-100.5f, 1, -30, -480.5f, 2}),  // the fraction is kept
                         [](const ::testing::TestParamInfo<SnapCase>& param) {
                             const SnapCase& c = param.param;
                             // Names can't hold a minus or a point, so the offset is written in
                             // tenths: -100.5 becomes "OffsetMinus1005", distinct from
                             // "OffsetMinus1000" for -100.
                             const int tenths = int(c.offset * 10);
                             return (tenths < 0 ? "OffsetMinus" : "Offset") + std::to_string(std::abs(tenths)) +
                                    "Page" + std::to_string(c.page) +
                                    (c.drag < 0   ? "DraggedLeft"
                                     : c.drag > 0 ? "DraggedRight"
                                                  : "NotSideways");
                         });

TEST(scrollViewLayer, SnappingOffMovesNothing) {
    RefPtr<scrollViewLayer> layer = carousel(scrollViewLayer::create(), Vec2(-100, 0));
    // The same offset and drag turn to page 2 in the first Snap case; with this switched off both
    // offset and page stay as they were.
    layer->setXPJ(false);
    layer->getMoveDir(Vec2(-30, 0));
    layer->adjustScrollView(Vec2());
    EXPECT_FLOAT_EQ(layer->getScrollView()->getContentOffset().x, -100);
    EXPECT_EQ(layer->getNowPage(), 1);
}

TEST(scrollViewLayer, PageButtonsRealignAtTheEnds) {
    testsupport::FrameRunner runner;
    RefPtr<scrollViewLayer> layer = carousel(scrollViewLayer::create(), Vec2(0, 0));
    layer->goToLeft();
    EXPECT_EQ(layer->getNowPage(), 1);
    EXPECT_FLOAT_EQ(layer->getScrollView()->getContentOffset().x, 0);
    layer->goToRight();
    layer->goToRight();
    // The third step finds the last page already showing and stays at 3.
    layer->goToRight();
    EXPECT_EQ(layer->getNowPage(), 3);
    EXPECT_FLOAT_EQ(layer->getScrollView()->getContentOffset().x, -960);
    layer->goToLeft();
    EXPECT_FLOAT_EQ(layer->getScrollView()->getContentOffset().x, -480);

    RefPtr<scrollViewLayer> gliding = carousel(scrollViewLayer2::create(), Vec2(0, 0));
    gliding->goToRight();
    EXPECT_FLOAT_EQ(gliding->getScrollView()->getContentOffset().x, 0);  // moves over 0.1 s
    // Seven frames are enough for the glide to finish; the page is then exactly one window
    // further.
    runner.run(7);
    EXPECT_FLOAT_EQ(gliding->getScrollView()->getContentOffset().x, -480);
    EXPECT_EQ(gliding->getNowPage(), 2);
}

namespace {

// A carousel on stage, driven by touches.
class ScrollTouch : public ::testing::Test {
protected:
    void SetUp() override {
        calls = RefPtr<Calls>(new Calls());
        calls->release();
        scene = RefPtr<Scene>(Scene::create());
        Director::getInstance()->runWithScene(scene.get());
        // One frame puts the scene on stage before a test adds layers or sends touches.
        runner.run();
    }
    scrollViewLayer* add(const Vec2& offset, ScrollViewDirection direction = ScrollViewDirection::Horizontal) {
        scrollViewLayer* layer = carousel(scrollViewLayer::create(), offset, direction);
        // Movement up to this limit still counts as a tap.
        layer->setTouchLimit(10);
        scene->addChild(layer);
        return layer;
    }
    void drag(Vec2 from, Vec2 to) {
        runner.touch(Phase::Began, from.x, from.y);
        // The halfway step makes the drag arrive as two moves: from 300 to 250 it passes 275. The
        // lift comes at the last moved point, so it adds no movement.
        runner.touch(Phase::Moved, (from.x + to.x) / 2, (from.y + to.y) / 2);
        runner.touch(Phase::Moved, to.x, to.y);
        runner.touch(Phase::Ended, to.x, to.y);
        runner.run();
    }
    float offsetX(scrollViewLayer* layer) const { return layer->getScrollView()->getContentOffset().x; }

    testsupport::FrameRunner runner;
    RefPtr<Calls> calls;
    RefPtr<Scene> scene;
};

}  // namespace

TEST_F(ScrollTouch, ATapCallsThePageCallbackOnlyAndDoesNotSnap) {
    scrollViewLayer* layer = add(Vec2(-480, 0));
    layer->setPageNow(2);
    // All three callbacks are set, so the single "page 2" also shows that the page callback takes
    // precedence over the point callback.
    layer->setCallback(calls.get(), callfuncO_selector(Calls::page));
    layer->setCallback_point(calls.get(), callfuncO_selector(Calls::point));
    layer->setCallback_refreshPage(calls.get(), callfuncO_selector(Calls::changed));
    drag(Vec2(200, 300), Vec2(205, 302));  // within the tolerance of 10
    EXPECT_EQ(calls->seen, std::vector<std::string>{"page 2"});
    EXPECT_FLOAT_EQ(offsetX(layer), -480);
}

TEST_F(ScrollTouch, APointTapReportsTheContentPosition) {
    scrollViewLayer* layer = add(Vec2(-480, 0));
    layer->setCallback_point(calls.get(), callfuncO_selector(Calls::point));
    // The content is shifted by -480, so 150.7 on screen is 630.7 in the content; the fractions
    // are dropped, giving 630 and 300.
    runner.tap(150.7f, 300.2f);
    EXPECT_EQ(calls->seen, std::vector<std::string>{"point 630,300"});
}

TEST_F(ScrollTouch, ADragEitherWayIsNoTapAndTurnsOnePage) {
    scrollViewLayer* layer = add(Vec2(0, 0));
    layer->setCallback(calls.get(), callfuncO_selector(Calls::page));
    layer->setCallback_refreshPage(calls.get(), callfuncO_selector(Calls::changed));
    drag(Vec2(300, 300), Vec2(250, 300));  // left: next page
    EXPECT_EQ(layer->getNowPage(), 2);
    EXPECT_FLOAT_EQ(offsetX(layer), -480);
    drag(Vec2(200, 300), Vec2(240, 300));  // right: back
    // Nothing lies before page 1, yet the callback still reports it, hence the second "changed 1".
    drag(Vec2(200, 300), Vec2(240, 300));  // right on the first page: stays there
    EXPECT_EQ(calls->seen, (std::vector<std::string>{"changed 2", "changed 1", "changed 1"}));
    EXPECT_FLOAT_EQ(offsetX(layer), 0);
}

TEST_F(ScrollTouch, ASmallSidewaysReleaseAfterAVerticalDragDoesNothing) {
    scrollViewLayer* layer = add(Vec2(0, 0));
    layer->setCallback(calls.get(), callfuncO_selector(Calls::page));
    layer->setCallback_refreshPage(calls.get(), callfuncO_selector(Calls::changed));
    // 200 upwards is too far for a tap, and 3 sideways is too little to turn a page.
    drag(Vec2(200, 300), Vec2(197, 500));
    EXPECT_TRUE(calls->seen.empty());
    EXPECT_EQ(layer->getNowPage(), 1);
}

TEST_F(ScrollTouch, VerticalListsAndPageMaxZeroCallNothing) {
    scrollViewLayer* list = add(Vec2(0, 0), ScrollViewDirection::Vertical);
    list->setCallback(calls.get(), callfuncO_selector(Calls::page));
    runner.tap(200, 300);
    drag(Vec2(300, 300), Vec2(200, 300));
    // Taken away so that only the second carousel gets the touches that follow.
    list->removeFromParent();

    scrollViewLayer* off = add(Vec2(0, 0));
    // Replaces the 3 set by carousel().
    off->setPageMax(0);
    off->setCallback(calls.get(), callfuncO_selector(Calls::page));
    runner.tap(200, 300);
    drag(Vec2(300, 300), Vec2(200, 300));
    EXPECT_TRUE(calls->seen.empty());
    EXPECT_EQ(off->getNowPage(), 1);
}

namespace {

// Takes every touch ahead of the carousels without hiding it, and on its lift runs `onLift`.
class AheadOnLift : public Layer {
public:
    static AheadOnLift* create() {
        auto* layer = createObject<AheadOnLift>();
        layer->setTouchMode(TouchMode::OneByOne);
        // Lower numbers are served first, so this layer sees the lift before the carousel does.
        layer->setTouchPriority(-1);
        layer->setSwallowsTouches(false);
        layer->setTouchEnabled(true);
        return layer;
    }
    // Claiming the touch here is what brings touchEnded later.
    bool touchBegan(Touch*) override { return true; }
    // onLift must be set before the first touch ends, as calling an empty std::function throws.
    void touchEnded(Touch*) override { onLift(); }
    std::function<void()> onLift;
};

}  // namespace

// A tap that switches the scene on its way through the handlers: a carousel of the old screen,
// taken off the stage during that dispatch, calls none of its callbacks for it.
TEST_F(ScrollTouch, ACarouselTakenOffTheStageDuringATapCallsNothing) {
    scrollViewLayer* layer = add(Vec2(-480, 0));
    layer->setPageNow(2);
    layer->setCallback(calls.get(), callfuncO_selector(Calls::page));
    layer->setCallback_point(calls.get(), callfuncO_selector(Calls::point));
    AheadOnLift* ahead = AheadOnLift::create();
    // This drops the scene's reference to the carousel, so after the tap the test looks only at
    // calls and no longer at layer.
    ahead->onLift = [layer] { layer->removeFromParentAndCleanup(true); };
    scene->addChild(ahead);
    runner.run();
    // Were the carousel still on stage, this tap would record "page 2".
    runner.tap(200, 300);
    EXPECT_TRUE(calls->seen.empty());
}
