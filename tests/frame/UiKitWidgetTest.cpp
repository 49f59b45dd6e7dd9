// The nine-slice panel, the tooltip frame and the text button.
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "ImageTextButton.h"
#include "NSprite.h"
#include "NSpriteLayer.h"
#include "TempDir.h"
#include "createStroke.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/widgets/RenderTexture.h"

using namespace engine;

namespace {

using namespace testsupport::colors;

// Gives each test a 32 × 32 target to draw on and a folder of its own for the pictures it writes.
class WidgetTest : public testsupport::GLTest<32, 32> {
protected:
    // Both caches are singletons that outlive a test, so they are emptied here; otherwise a later
    // test could be handed an earlier one's frames or textures. The base's teardown comes last,
    // after the textures are let go.
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
    testsupport::TempDir dir;
};

}  // namespace

TEST_F(WidgetTest, PanelsStretchTheirSourceRectangle) {
    // A 60 × 30 source whose left half is red: the panel keeps that split at any size.
    testsupport::writePng(dir.file("round.png"), 60, 30, [](int x, int) { return x < 30 ? kRed : kBlue; });
    // The call takes no insets, so the ones checked below are the function's own choice: a 1 × 1
    // centre at (1, 1).
    NSprite* panel = NSprite::Create9Sprite(dir.file("round.png"), Rect(0, 0, 60, 30), Size(20, 10));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(20, 10));
    EXPECT_EQ(panel->getCapInsets(), Rect(1, 1, 1, 1));
    RefPtr<Node> root(Node::create());
    // With its lower left corner on the origin the panel covers x 0 to 20 and y 0 to 10, so (0, 5)
    // lies inside and (25, 5) outside.
    panel->setAnchorPoint(Vec2(0, 0));
    root->addChild(panel);
    testsupport::drawTree(root.get());
    EXPECT_EQ(pixel(0, 5), kRed);
    EXPECT_EQ(pixel(25, 5), kBlack);  // nothing past its size

    // A missing picture and an empty path both give null, not an empty panel.
    EXPECT_EQ(NSprite::Create9Sprite(dir.file("none.png"), Rect(0, 0, 60, 30), Size(20, 10)), nullptr);
    EXPECT_EQ(NSprite::Create9Sprite("", Rect(0, 0, 60, 30), Size(20, 10)), nullptr);
}

TEST_F(WidgetTest, TooltipFramesFillTheirSizeFromNinePieces) {
    testsupport::writePng(dir.file("tips.png"), 4, 4, [](int, int) { return kRed; });
    Texture2D* texture = TextureCache::getInstance()->addImage(dir.file("tips.png"));
    // Registers nine names, tips_top_l.png to tips_bot_r.png. Create_type_A is given only a size,
    // so the frames must be in the cache before it is called.
    for (const char* row : {"top", "mid", "bot"})
        for (const char* column : {"l", "m", "r"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 4, 4)),
                                                            std::string("tips_") + row + "_" + column + ".png");
    NSpriteLayer* frame = NSpriteLayer::Create_type_A(Size(20, 12));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), Size(20, 12));
    ASSERT_EQ(frame->getChildrenCount(), 9u);
    testsupport::drawTree(frame);
    // Nine unstretched 4 × 4 pieces cover at most 144 pixels, so 240 needs stretching. A gap would
    // lower the count and a spill past the edges would raise it.
    EXPECT_EQ(testsupport::countPixels(32, 32, [](Color4B c) { return c == kRed; }), 20 * 12);
}

TEST_F(WidgetTest, TextButtonsCentreTheirTextPicture) {
    testsupport::writePng(dir.file("button.png"), 20, 10, [](int, int) { return kBlue; });
    testsupport::writePng(dir.file("text.png"), 4, 2, [](int, int) { return kRed; });
    ImageTextButton* button = ImageTextButton::itemFromNormalImage(dir.file("button.png"), dir.file("button.png"), "",
                                                                   dir.file("text.png"), nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getTextSprite(), nullptr);
    // Half of the 20 × 10 button, in the button's own coordinates.
    EXPECT_EQ(button->getTextSprite()->getPosition(), Vec2(10, 5));
    EXPECT_EQ(button->getTextSprite()->getZOrder(), 1);
    EXPECT_EQ(button->getTab(), 0);

    Sprite* other = Sprite::create(dir.file("text.png"));
    button->setTextSprite(other);
    EXPECT_EQ(button->getTextSprite(), other);
    EXPECT_EQ(other->getParent(), button);
    // Without its normal picture there is no button, even though the text picture exists.
    EXPECT_EQ(
        ImageTextButton::itemFromNormalImage(dir.file("none.png"), "", "", dir.file("text.png"), nullptr, nullptr),
        nullptr);
}

TEST_F(WidgetTest, OutlinesAreStampedAroundTheSpriteWhichIsLeftAsItWas) {
    testsupport::writePng(dir.file("white.png"), 4, 4, [](int, int) { return Color4B(255, 255, 255, 255); });
    Sprite* sprite = Sprite::create(dir.file("white.png"));
    // Position, colour and opacity are set to unusual values so that any change createStroke fails
    // to undo shows up below.
    sprite->setPosition(Vec2(8, 8));
    sprite->setColor(Color3B(10, 20, 30));
    sprite->setOpacity(200);
    RenderTexture* stroke = createStroke(sprite, 2, Color3B(0, 255, 0), 255);
    ASSERT_NE(stroke, nullptr);
    // The 4 pixel sprite plus an outline of 2 on both sides: 4 + 2 × 2 = 8.
    EXPECT_EQ(stroke->getSprite()->getContentSize(), Size(8, 8));
    EXPECT_EQ(stroke->getPosition(), Vec2(8, 8));
    EXPECT_EQ(sprite->getPosition(), Vec2(8, 8));
    EXPECT_EQ(sprite->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(sprite->getOpacity(), 200);
    EXPECT_EQ(sprite->getBlendFunc(), kBlendAlpha);

    RefPtr<Node> root(Node::create());
    root->addChild(stroke);  // centred on (8, 8): covers 4 .. 12
    // Nearest sampling keeps the edge pixels from blending with their neighbours, so exact colours
    // can be compared.
    stroke->getTexture()->setAliasTexParameters();
    testsupport::drawTree(root.get());
    EXPECT_EQ(pixel(8, 8), kGreen);  // the middle, under every stamp
    EXPECT_EQ(pixel(4, 8), kGreen);  // the left edge, from the stamp moved left
    // The sprite covers 6 to 10 both ways. To cover this pixel's centre, (4.5, 4.5), a stamp would
    // have to move at least 1.5 both left and down, about 2.12 in all, more than the radius of 2.
    EXPECT_EQ(pixel(4, 4), kBlack);  // the corner is out of reach of a round outline
    EXPECT_EQ(createStroke(nullptr, 2, Color3B(0, 255, 0), 255), nullptr);
}
