/*
 * Checks how a view fits a 480 × 800 design into windows of other shapes and converts between
 * window positions, counted down from the top, and design points, counted up from the bottom. The
 * parameterised suite sets a frame size and then the ShowAll policy, and compares the viewport and
 * the mapping in both directions. The last test sends window touches through the director's view
 * and dispatcher to a layer that records the touch's history.
 */
#include <gtest/gtest.h>

#include "FrameRunner.h"
#include "engine/input/Touch.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {
struct ShowAllCase {
    Size frame;
    Rect viewport;  // pixels, origin bottom-left
};
// googletest finds this by the argument's namespace and prints the frame size in place of the
// struct's raw bytes.
void PrintTo(const ShowAllCase& c, std::ostream* out) { *out << c.frame.width << "x" << c.frame.height; }
class ShowAll : public ::testing::TestWithParam<ShowAllCase> {};
}  // namespace

TEST_P(ShowAll, KeepsTheWholeDesignVisibleCentredAndMapsTouchesBack) {
    testsupport::FrameRunner runner;  // drains the release pool at the end
    RefPtr<GLView> view = GLView::create();
    view->setFrameSize(GetParam().frame.width, GetParam().frame.height);
    view->setDesignResolutionSize(480, 800, ResolutionPolicy::ShowAll);
    const Rect& viewport = view->getViewPortRect();
    EXPECT_NEAR(viewport.origin.x, GetParam().viewport.origin.x, 1e-3);
    EXPECT_NEAR(viewport.origin.y, GetParam().viewport.origin.y, 1e-3);
    EXPECT_NEAR(viewport.size.width, GetParam().viewport.size.width, 1e-3);
    EXPECT_NEAR(viewport.size.height, GetParam().viewport.size.height, 1e-3);

    // The window's top-left corner of the picture is the design's top-left, (0, 800).
    const Vec2 topLeft = view->frameToDesign(
        Vec2(viewport.origin.x, GetParam().frame.height - viewport.origin.y - viewport.size.height));
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 800, 1e-3);
    const Vec2 back = view->frameToDesign(view->designToFrame(Vec2(123, 456)));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(480, 800));
}

// The smaller of the two ratios sets the scale and the rest is split into equal bars. For 1280 ×
// 720 that is min(2.67, 0.9) = 0.9, a picture 432 wide, and (1280 - 432) / 2 = 424 on each side.
INSTANTIATE_TEST_SUITE_P(Windows, ShowAll,
                         ::testing::Values(ShowAllCase{{480, 800}, {0, 0, 480, 800}},
                                           ShowAllCase{{960, 1600}, {0, 0, 960, 1600}},
                                           ShowAllCase{{1080, 1920}, {0, 60, 1080, 1800}},  // bars top and bottom
                                           ShowAllCase{{800, 800}, {160, 0, 480, 800}},     // bars left and right
                                           ShowAllCase{{1280, 720}, {424, 0, 432, 720}},    // landscape
                                           ShowAllCase{{240, 400}, {0, 0, 240, 400}}));

TEST(GLView, WindowTouchesArriveInDesignPointsWithTheirHistory) {
    testsupport::FrameRunner runner(1080, 1920);
    struct Catcher : Layer {
        Vec2 start, previous, last;
        // Claiming the touch here is what brings its later phases to this layer.
        bool touchBegan(Touch* touch) override { return true; }
        void touchEnded(Touch* touch) override {
            start = touch->getStartLocation();
            previous = touch->getPreviousLocation();
            last = touch->getLocation();
        }
    };
    RefPtr<Catcher> catcher(new Catcher());
    catcher->release();
    runner.director()->getTouchDispatcher()->addTargetedDelegate(catcher.get(), 0, true);
    GLView* view = runner.director()->getOpenGLView();
    using Phase = TouchDispatcher::Phase;
    // The scale is 2.25 with bars of 60, so window y 1860 is design y 0, and (540, 960) becomes
    // (540 / 2.25, (1860 - 960) / 2.25) = (240, 400).
    view->handleFrameTouch(Phase::Began, 1, Vec2(0, 1860));   // bottom-left of the picture
    view->handleFrameTouch(Phase::Moved, 1, Vec2(540, 960));  // the centre
    view->handleFrameTouch(Phase::Ended, 1, Vec2(1080, 60));  // top-right
    EXPECT_EQ(catcher->start, Vec2(0, 0));
    // At the lift, the previous location is that of the move, not of the start.
    EXPECT_EQ(catcher->previous, Vec2(240, 400));
    EXPECT_EQ(catcher->last, Vec2(480, 800));
}
