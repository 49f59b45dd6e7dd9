// The grey and highlight programs drawn on the headless context, and their rebuild in place
// when the context comes back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "FlickerProgressBar.h"
#include "FlickerSprite.h"
#include "GLTestContext.h"
#include "GraySprite.h"
#include "ShaderManager.h"
#include "TempDir.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using testsupport::GLTestContext;

namespace {

// Draws grey and highlighted sprites and bars on a 16 by 16 surface and compares single pixels
// with the expected colours. image() writes a small one-colour picture, place() centres a node
// under root, and draw() clears to black and draws the tree. A test changes a flag and draws again
// before each new reading.
class ShaderTest : public testsupport::GLTest<16, 16> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // The result isn't needed; the call makes sure the manager exists before a test creates
        // sprites.
        ShaderManager::GetInstance();
        root = RefPtr<Node>(Node::create());
    }
    void TearDown() override {
        // The tree goes first, so its sprites let go of their textures before the cache is emptied
        // and the base class tears down.
        root = RefPtr<Node>();
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
    std::string image(const char* name, Color4B colour) {
        testsupport::writePng(dir.file(name), 4, 4, [=](int, int) { return colour; });
        return dir.file(name);
    }
    template <class S>
    S* place(S* sprite) {
        // A 4 by 4 image centred here covers 6 to 10 both ways, so pixel (8, 8) lies inside it.
        sprite->setPosition(Vec2(8, 8));
        root->addChild(sprite);
        return sprite;
    }
    void draw() {
        GLTestContext::clear(Color4B(0, 0, 0, 255));
        testsupport::drawTree(root.get());
    }

    testsupport::TempDir dir;
    RefPtr<Node> root;
};

::testing::AssertionResult near(Color4B actual, Color4B expected) {
    // Leaves room for rounding in the shader and in the 8-bit channels.
    const int tolerance = 2;
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not near " << expected;
}

}  // namespace

TEST_F(ShaderTest, GreyTakesTheLuminanceAndIgnoresTheSpriteColour) {
    GraySprite* sprite = place(GraySprite::create(image("red.png", Color4B(255, 0, 0, 255)).c_str()));
    ASSERT_NE(sprite, nullptr);
    draw();
    EXPECT_TRUE(near(pixel(8, 8), Color4B(255, 0, 0, 255)));  // flag off: the plain draw
    sprite->setGray(true);
    sprite->setColor(Color3B(0, 255, 0));
    draw();
    // Red counts for about 0.3 of the luminance, and 0.3 of 255 is about 76. If the green sprite
    // colour were applied, red times green would give black instead.
    EXPECT_TRUE(near(pixel(8, 8), Color4B(76, 76, 76, 255)));
}

TEST_F(ShaderTest, HighlightDoublesTheColourUnderTheVertexColour) {
    FlickerSprite* sprite = place(FlickerSprite::create(image("dim.png", Color4B(100, 60, 20, 255)).c_str()));
    ASSERT_NE(sprite, nullptr);
    draw();
    EXPECT_TRUE(near(pixel(8, 8), Color4B(100, 60, 20, 255)));
    sprite->setHighlight(true);
    draw();
    EXPECT_TRUE(near(pixel(8, 8), Color4B(200, 120, 40, 255)));
    sprite->setColor(Color3B(255, 0, 255));
    draw();
    // Doubling gives (200, 120, 40); the magenta vertex colour then removes the green and keeps
    // the rest.
    EXPECT_TRUE(near(pixel(8, 8), Color4B(200, 0, 40, 255)));
}

TEST_F(ShaderTest, HighlightedBarsDrawTheirShownPartBrighter) {
    struct BarCase {
        ProgressTimer::Type type;
        bool reverse;
    };
    for (BarCase c : {BarCase{ProgressTimer::Type::Bar, false}, BarCase{ProgressTimer::Type::Bar, true},
                      BarCase{ProgressTimer::Type::Radial, false}}) {
        SCOPED_TRACE(int(c.type) * 2 + c.reverse);
        // The bar of the previous case must go, or both would be drawn at the same place.
        root->removeAllChildren();
        FlickerProgressBar* bar =
            FlickerProgressBar::create(Sprite::create(image("dim.png", Color4B(100, 60, 20, 255))));
        ASSERT_NE(bar, nullptr);
        bar->setScale(2);  // 8 × 8 over (4, 4) .. (12, 12)
        bar->setType(c.type);
        bar->setMidpoint(c.type == ProgressTimer::Type::Bar ? Vec2(0, 0) : Vec2(0.5f, 0.5f));
        // Only the width follows the percentage; the height stays full, so row 6 crosses the bar
        // in each case.
        bar->setBarChangeRate(Vec2(1, 0));
        bar->setReverseDirection(c.reverse);
        bar->setPercentage(50);
        place(bar);
        bar->setHighlight(true);
        draw();
        // The bar fills from the left (reversed: shows the right half); the sweep turns clockwise from twelve.
        const bool rightShown = c.type == ProgressTimer::Type::Radial || c.reverse;
        // At 50 percent the shown half is 4 to 8 or 8 to 12, so x = 5 and x = 10 fall on opposite
        // sides of the middle. The hidden half must stay the black of the clear.
        EXPECT_TRUE(near(pixel(rightShown ? 10 : 5, 6), Color4B(200, 120, 40, 255)));
        EXPECT_TRUE(near(pixel(rightShown ? 5 : 10, 6), Color4B(0, 0, 0, 255)));
        bar->setHighlight(false);
        draw();
        // Turning the highlight off brings back the plain colour on the same half.
        EXPECT_TRUE(near(pixel(rightShown ? 10 : 5, 6), Color4B(100, 60, 20, 255)));
    }
    EXPECT_EQ(FlickerProgressBar::create(nullptr), nullptr);
}

TEST_F(ShaderTest, MissingImagesGiveNoSprite) {
    EXPECT_EQ(GraySprite::create(dir.file("none.png").c_str()), nullptr);
    EXPECT_EQ(FlickerSprite::create(dir.file("none.png").c_str()), nullptr);
}

TEST_F(ShaderTest, BlinkingStillDrawsAfterTheContextIsRecreated) {
    FlickerSprite* sprite = place(FlickerSprite::create(image("dim.png", Color4B(100, 60, 20, 255)).c_str()));
    sprite->setHighlight(true);
    GraySprite* grey = GraySprite::create(image("red.png", Color4B(255, 0, 0, 255)).c_str());
    // Here the grey sprite covers 0 to 4, clear of the highlighted one, so (1, 1) and (8, 8) test
    // one program each.
    grey->setPosition(Vec2(2, 2));
    grey->setGray(true);
    root->addChild(grey);
    // Kept to compare with the program found after the context has been recreated.
    GLProgram* highlight = ShaderCache::getInstance()->getProgram(kShaderExHighlight);
    draw();
    // Both effects must work beforehand, or the later checks would prove nothing about the
    // rebuild.
    ASSERT_TRUE(near(pixel(8, 8), Color4B(200, 120, 40, 255)));
    ASSERT_TRUE(near(pixel(1, 1), Color4B(76, 76, 76, 255)));

    ASSERT_TRUE(GLTestContext::recreate());
    // The new context starts without the old programs; this notification triggers their rebuild.
    NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
    // The object must stay the same, so that pointers taken before the loss remain usable.
    EXPECT_EQ(ShaderCache::getInstance()->getProgram(kShaderExHighlight), highlight);  // rebuilt in place
    EXPECT_TRUE(highlight->isLinked());
    draw();
    EXPECT_TRUE(near(pixel(8, 8), Color4B(200, 120, 40, 255)));
    EXPECT_TRUE(near(pixel(1, 1), Color4B(76, 76, 76, 255)));
}
