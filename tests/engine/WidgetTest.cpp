// Progress timers, nine-slice sprites and scroll-view clipping, drawn on the headless context.
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "TempDir.h"
#include "engine/base/Director.h"
#include "engine/platform/EGLView.h"
#include "engine/render/GLState.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/LayerColor.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;
using testsupport::GLTestContext;

namespace {

using namespace testsupport::colors;

// Cases draw into a 40 by 40 target and compare single pixels. There y grows upwards, so row 19 is
// the top of a 20-pixel-high node at the origin.
class WidgetTest : public testsupport::GLTest<40, 40> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        testsupport::writePng(dir.file("white.png"), 20, 20, [](int, int) { return kWhite; });
        root = RefPtr<Node>(Node::create());
    }
    void TearDown() override {
        // The root goes before the cache, so the nodes give up their textures first, and both go
        // before the base fixture is torn down.
        root = RefPtr<Node>();
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
    // Puts a white 20 by 20 timer under root with its lower left corner at (0, 0). Sampling is
    // aliased because whiteIn() counts exact matches and would miss blended edge pixels.
    ProgressTimer* progress(ProgressTimer::Type type, float percent) {
        Sprite* sprite = Sprite::create(dir.file("white.png"));
        sprite->getTexture()->setAliasTexParameters();
        ProgressTimer* timer = ProgressTimer::create(sprite);
        timer->setType(type);
        timer->setAnchorPoint(Vec2(0, 0));
        timer->setPercentage(percent);
        root->addChild(timer);
        return timer;
    }
    // Upper bounds are exclusive: (0, 0, 10, 20) covers 10 × 20 = 200 pixels, and neighbouring
    // ranges share none.
    int whiteIn(int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += pixel(x, y) == kWhite ? 1 : 0;
        return count;
    }
    void redraw() {
        // White from the previous round of a loop would otherwise be counted again, since a timer
        // draws nothing over the part it leaves empty.
        GLTestContext::clear(kBlack);
        testsupport::drawTree(root.get());
    }

    testsupport::TempDir dir;
    RefPtr<Node> root;
};

}  // namespace

TEST_F(WidgetTest, BarFillsFromTheLeftAndReverseShowsTheRest) {
    ProgressTimer* bar = progress(ProgressTimer::Type::Bar, 0);
    // With the midpoint at the left and change along x only, 50 percent fills columns 0 to 9 over
    // the full height: 200 white pixels on the left, none on the right.
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    struct Case {
        float percent;
        bool reverse;
        int leftWhite, rightWhite;
        unsigned draws;
    };
    const Case cases[] = {
        {0, false, 0, 0, 1},   {50, false, 200, 0, 1}, {100, false, 200, 200, 1},
        {50, true, 0, 200, 2}, {100, true, 0, 0, 2},   {0, true, 200, 200, 2},
    };
    for (const auto& c : cases) {
        bar->setReverseDirection(c.reverse);
        bar->setPercentage(c.percent);
        // Closes the count of earlier draws, so that drawCallsThisFrame() below holds those of
        // this redraw alone: one for the plain bar, two for the reversed one.
        gl::endFrameDrawCalls();
        redraw();
        EXPECT_EQ(whiteIn(0, 0, 10, 20), c.leftWhite) << c.percent << (c.reverse ? " reversed" : "");
        EXPECT_EQ(whiteIn(10, 0, 20, 20), c.rightWhite) << c.percent << (c.reverse ? " reversed" : "");
        EXPECT_EQ(gl::drawCallsThisFrame(), c.draws);
        EXPECT_EQ(bar->getVertexDataCount(), c.reverse ? 8 : 4);
    }
    EXPECT_EQ(whiteIn(20, 0, 40, 40), 0);
}

// A quadrant holds 10 × 10 = 100 pixels. Unlike the bar, reversing turns the sweep round instead
// of showing the rest: 25 percent reversed fills the top left quadrant, not the other three.
TEST_F(WidgetTest, RadialSweepsClockwiseFromTwelve) {
    ProgressTimer* radial = progress(ProgressTimer::Type::Radial, 0);
    struct Case {
        float percent;
        bool reverse;
        int topLeft, topRight, bottomRight, bottomLeft;
    };
    const Case cases[] = {
        {0, false, 0, 0, 0, 0},           {25, false, 0, 100, 0, 0}, {50, false, 0, 100, 100, 0},
        {100, false, 100, 100, 100, 100}, {25, true, 100, 0, 0, 0},  {50, true, 100, 0, 0, 100},
    };
    for (const auto& c : cases) {
        radial->setReverseDirection(c.reverse);
        radial->setPercentage(c.percent);
        redraw();
        const std::string what = std::to_string(c.percent) + (c.reverse ? " reversed" : "");
        EXPECT_EQ(whiteIn(0, 10, 10, 20), c.topLeft) << what;
        EXPECT_EQ(whiteIn(10, 10, 20, 20), c.topRight) << what;
        EXPECT_EQ(whiteIn(10, 0, 20, 10), c.bottomRight) << what;
        EXPECT_EQ(whiteIn(0, 0, 10, 10), c.bottomLeft) << what;
    }
    radial->setReverseDirection(false);
    radial->setPercentage(50);
    EXPECT_EQ(radial->getVertexDataCount(), 5);  // centre, top, two corners, bottom middle
    radial->setPercentage(0);
    EXPECT_EQ(radial->getVertexData(), nullptr);
    radial->setPercentage(250);
    EXPECT_EQ(radial->getPercentage(), 100);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(WidgetTest, NineSliceKeepsItsCornersAndStretchesTheCentre) {
    // 6 × 6: 2-pixel corners red, green (top) / blue, white (bottom); grey edges; yellow centre.
    testsupport::writePng(dir.file("panel.png"), 6, 6, [](int x, int y) {
        // Row 0 of the written picture is its top, so red ends up at y 19 on the target.
        const int col = x < 2 ? 0 : x < 4 ? 1 : 2, row = y < 2 ? 0 : y < 4 ? 1 : 2;
        if (row == 0 && col == 0) return kRed;
        if (row == 0 && col == 2) return kGreen;
        if (row == 2 && col == 0) return kBlue;
        if (row == 2 && col == 2) return kWhite;
        return row == 1 && col == 1 ? kYellow : kGrey;
    });
    // Aliasing is set on the cached texture before the panel is made from the same file; blended
    // samples would spoil the exact colours at the slice borders.
    TextureCache::getInstance()->addImage(dir.file("panel.png"))->setAliasTexParameters();
    Scale9Sprite* panel = Scale9Sprite::create(dir.file("panel.png"), Rect(0, 0, 6, 6), Rect(2, 2, 2, 2));
    ASSERT_NE(panel, nullptr);
    panel->setAnchorPoint(Vec2(0, 0));
    // Growing 6 × 6 to 30 × 20 leaves the corners at 2 pixels and stretches the centre to 26 × 16,
    // so (2, 17) is the first centre pixel diagonally inside the red corner.
    panel->setContentSize(Size(30, 20));
    root->addChild(panel);
    redraw();
    EXPECT_EQ(pixel(0, 19), kRed);
    EXPECT_EQ(pixel(1, 18), kRed);
    EXPECT_EQ(pixel(2, 17), kYellow);
    EXPECT_EQ(pixel(29, 19), kGreen);
    EXPECT_EQ(pixel(28, 18), kGreen);
    EXPECT_EQ(pixel(0, 0), kBlue);
    EXPECT_EQ(pixel(29, 0), kWhite);
    EXPECT_EQ(pixel(15, 10), kYellow);
    EXPECT_EQ(pixel(15, 0), kGrey);
    EXPECT_EQ(pixel(30, 10), kBlack);
    EXPECT_EQ(Scale9Sprite::create(dir.file("missing.png"), Rect(0, 0, 6, 6), Rect(2, 2, 2, 2)), nullptr);
}

TEST_F(WidgetTest, ScrollViewClipsToItsWindowThroughTheViewport) {
    EGLView* view = GLTestContext::view();
    view->setDesignResolutionSize(480, 800, ResolutionPolicy::ShowAll);
    // The reference keeps the director's former view alive while it is replaced, so that it can be
    // put back at the end for later cases.
    RefPtr<GLView> previous(Director::getInstance()->getOpenGLView());
    Director::getInstance()->setOpenGLView(view);
    GLTestContext::begin(40, 40);

    Node* content = Node::create();
    content->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 40, 40));
    ScrollView* scroll = ScrollView::create(Size(10, 10), content);
    scroll->setContentSize(Size(40, 40));
    scroll->setPosition(Vec2(5, 5));
    // After the offset the content starts at 5 - 3 = 2 and reaches past the window's 5 to 14 on
    // each side, so the black pixels at 4, 15 and 20 come from clipping and not from the content's
    // edge.
    scroll->setContentOffset(Vec2(-3, -3));
    root->addChild(scroll);
    root->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 2, 2));  // after it: not clipped
    redraw();
    EXPECT_EQ(pixel(5, 5), kRed);
    EXPECT_EQ(pixel(14, 14), kRed);
    EXPECT_EQ(pixel(15, 15), kBlack);
    EXPECT_EQ(pixel(4, 10), kBlack);
    EXPECT_EQ(pixel(20, 20), kBlack);
    EXPECT_EQ(pixel(0, 0), kBlue);
    Director::getInstance()->setOpenGLView(previous.get());
}
