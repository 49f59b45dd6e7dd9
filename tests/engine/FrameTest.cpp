// Whole frames through the offscreen EGL view: colour layers, batching and screenshots.
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "TempDir.h"
#include "engine/platform/EGLView.h"
#include "engine/render/GLState.h"
#include "engine/render/Image.h"
#include "engine/sprite/LayerColor.h"

using namespace engine;
using testsupport::GLTestContext;

namespace {

using FrameTest = testsupport::GLTest<480, 800>;

}  // namespace

TEST_F(FrameTest, ScreenshotHoldsTheWholeFrameTopDown) {
    EGLView* view = GLTestContext::view();
    ASSERT_NE(view, nullptr);
    // The design has the same 480 × 800 size as the surface, so one design point is one pixel in
    // the screenshot.
    view->setDesignResolutionSize(480, 800, ResolutionPolicy::ShowAll);
    RefPtr<Node> root(Node::create());
    root->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 480, 800));
    LayerColor* corner = LayerColor::create(Color4B(0, 255, 0, 255), 100, 50);
    root->addChild(corner);
    // Drawn last and over everything, so a layer that ignored its zero alpha would turn the red
    // and green checks below blue.
    LayerColor* faint = LayerColor::create(Color4B(0, 0, 255, 0), 480, 800);
    faint->setOpacity(0);
    root->addChild(faint);

    testsupport::TempDir dir;
    view->requestScreenshot(dir.file("frame.png"));
    view->beginFrame();
    root->visit(Mat4());
    view->swapBuffers();
    EXPECT_EQ(gl::drawCallsLastFrame(), 1u);  // colour fills batch together
    EXPECT_FALSE(view->lastScreenshotFailed());

    Image shot;
    ASSERT_TRUE(shot.initWithImageFile(dir.file("frame.png")));
    EXPECT_EQ(shot.getWidth(), 480);
    EXPECT_EQ(shot.getHeight(), 800);
    // Row 0 of the image is the top, so (10, 10) lies in the red fill, far above the 50-point
    // green corner.
    const unsigned char* top = shot.pixelAt(10, 10);
    EXPECT_EQ(top[0], 255);
    EXPECT_EQ(top[1], 0);
    // Row 790 is within the bottom 50 rows, where the green corner lies.
    const unsigned char* bottomLeft = shot.pixelAt(10, 790);
    EXPECT_EQ(bottomLeft[0], 0);
    EXPECT_EQ(bottomLeft[1], 255);
    const unsigned char* pastCorner = shot.pixelAt(110, 790);
    EXPECT_EQ(pastCorner[0], 255);

    // The folder is not there to write into. The flag is read only after the frame has been
    // swapped, and must replace the first shot's success.
    view->requestScreenshot(dir.file("no/such/folder/frame.png"));
    view->beginFrame();
    view->swapBuffers();
    EXPECT_TRUE(view->lastScreenshotFailed());
}
