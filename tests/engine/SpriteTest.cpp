// Sprites, sprite frames and sheets, batching, and labels, drawn on the headless context.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "GLTestContext.h"
#include "TempDir.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/GLState.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace engine;
using testsupport::GLTestContext;

namespace {

using namespace testsupport::colors;

// Draws into a 32 × 32 view and reads pixels back, with x to the right and y upwards. The pictures
// are plain colours written afresh for each test, so an exact colour tells which sprite, and which
// part of it, reached a pixel. Tests build their sprites under root, which belongs to no scene,
// and draw() paints that tree.
class SpriteTest : public testsupport::GLTest<32, 32> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        testsupport::writePng(dir.file("red.png"), 4, 4, [](int, int) { return kRed; });
        testsupport::writePng(dir.file("blue.png"), 4, 4, [](int, int) { return kBlue; });
        testsupport::writePng(dir.file("white.png"), 4, 4, [](int, int) { return kWhite; });
        // Left half red, right half blue.
        testsupport::writePng(dir.file("halves.png"), 4, 4, [](int x, int) { return x < 2 ? kRed : kBlue; });
        root = RefPtr<Node>(Node::create());
    }
    // The order matters: the nodes let go of their textures first, then the frame cache, then the
    // texture cache, and the base class's teardown comes last because deleting textures needs the
    // GL context. Both caches are shared between tests, and one test counts the cached frames, so
    // leftovers would break it.
    void TearDown() override {
        root = RefPtr<Node>();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
    // The file must exist, as the sprite is used without a null check. root owns the sprite, so
    // the returned pointer is good while it stays a child.
    Sprite* add(const std::string& file, Vec2 position, int z = 0) {
        Sprite* sprite = Sprite::create(dir.file(file));
        // Nearest filtering keeps the colours pure; with blending between texels an edge pixel
        // could miss the exact comparison.
        sprite->getTexture()->setAliasTexParameters();
        sprite->setPosition(position);
        root->addChild(sprite, z);
        return sprite;
    }
    void draw() { testsupport::drawTree(root.get()); }

    testsupport::TempDir dir;
    RefPtr<Node> root;
};

// A sheet of two frames over a 4 × 2 image: "a.png" red (left), "b.png" blue (right).
void writeSheet(const testsupport::TempDir& dir, const std::string& plistName, bool withTextureName) {
    testsupport::writePng(dir.file("sheet_image.png"), 4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; });
    std::string plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>a.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict>
  <key>b.png</key><dict><key>frame</key><string>{{2,0},{2,2}}</string><key>rotated</key><false/></dict>
</dict>)";
    // Without this block the loader falls back on the plist's own name, so the caller must then
    // pass sheet_image.plist to match the picture written above.
    if (withTextureName)
        plist += "<key>metadata</key><dict><key>textureFileName</key><string>sheet_image.png</string></dict>";
    plist += "</dict></plist>";
    testsupport::writeFile(dir.file(plistName), plist);
}

}  // namespace

// Ranges exclude their upper end: a 4 × 4 sprite centred on 8 fills pixels 6 to 9, and one with
// its corner there fills 8 to 11. Pixel 9 lies in both, and the blue one wins by its higher z.
TEST_F(SpriteTest, AnchorPlacesTheSpriteAndHigherZDrawsOver) {
    add("red.png", Vec2(8, 8));                       // centred: covers 6..10
    Sprite* corner = add("blue.png", Vec2(8, 8), 1);  // anchored at its corner: 8..12
    corner->setAnchorPoint(Vec2(0, 0));
    Sprite* under = add("white.png", Vec2(20, 20), -1);
    add("red.png", Vec2(20, 20));  // later z 0 over the z -1 one
    draw();
    EXPECT_EQ(pixel(6, 6), kRed);
    EXPECT_EQ(pixel(5, 5), kBlack);
    EXPECT_EQ(pixel(9, 9), kBlue);
    EXPECT_EQ(pixel(11, 11), kBlue);
    EXPECT_EQ(pixel(12, 12), kBlack);
    EXPECT_EQ(pixel(20, 20), kRed);
    EXPECT_EQ(under->getContentSize(), Size(4, 4));
}

// Each sprite is 4 wide, so the flipped one fills 2 to 5 and shows blue on the left. White times
// the tint gives the tint itself, and opacity 128 over black gives about 255 * 128 / 255 = 128.
TEST_F(SpriteTest, FlipColourAndOpacity) {
    Sprite* flipped = add("halves.png", Vec2(4, 4));
    flipped->setFlipX(true);
    Sprite* tinted = add("white.png", Vec2(12, 4));
    tinted->setColor(Color3B(0, 255, 0));
    Sprite* hidden = add("white.png", Vec2(20, 4));
    hidden->setOpacity(0);
    Sprite* half = add("white.png", Vec2(28, 4));
    half->setOpacity(128);
    draw();
    EXPECT_EQ(pixel(2, 4), kBlue);
    EXPECT_EQ(pixel(5, 4), kRed);
    EXPECT_EQ(pixel(12, 4), kGreen);
    EXPECT_EQ(pixel(20, 4), kBlack);
    EXPECT_NEAR(pixel(28, 4).r, 128, 2);
}

TEST_F(SpriteTest, ReInitialisingKeepsPlacementAndTakesTheNewImage) {
    Sprite* sprite = add("red.png", Vec2(8, 8));
    sprite->setScale(2);
    ASSERT_TRUE(sprite->initWithFile(dir.file("halves.png")));
    sprite->getTexture()->setAliasTexParameters();
    // The failed call must leave the picture just set in place, as the pixels below show.
    EXPECT_FALSE(sprite->initWithFile(dir.file("missing.png")));
    draw();
    EXPECT_EQ(sprite->getPosition(), Vec2(8, 8));
    EXPECT_EQ(pixel(5, 8), kRed);  // scaled 2×: covers 4..12
    EXPECT_EQ(pixel(10, 8), kBlue);
}

TEST_F(SpriteTest, MissingImagesAndFramesGiveNoSprite) {
    EXPECT_EQ(Sprite::create(dir.file("missing.png")), nullptr);
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    root->addChild(empty);
    draw();  // an empty sprite draws nothing
    EXPECT_EQ(pixel(0, 0), kBlack);
}

TEST_F(SpriteTest, SheetFramesResolveTheirTextureBesideThePlist) {
    writeSheet(dir, "sheet.plist", true);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(dir.file("sheet.plist"));
    ASSERT_NE(cache->spriteFrameByName("a.png"), nullptr);
    Sprite* a = Sprite::createWithSpriteFrameName("a.png");
    Sprite* b = Sprite::createWithSpriteFrameName("b.png");
    ASSERT_TRUE(a && b);
    a->getTexture()->setAliasTexParameters();
    EXPECT_EQ(a->getContentSize(), Size(2, 2));
    a->setPosition(Vec2(4, 4));
    b->setPosition(Vec2(10, 4));
    root->addChild(a);
    root->addChild(b);
    draw();
    EXPECT_EQ(pixel(4, 4), kRed);
    EXPECT_EQ(pixel(10, 4), kBlue);

    // Forgetting a sheet clears its names from the cache, while a sprite made from it holds its
    // own reference to the texture.
    cache->removeSpriteFramesFromFile(dir.file("sheet.plist"));
    EXPECT_EQ(cache->spriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(a->getTexture()->referenceCount() > 0, true);  // sprites keep what they show
}

TEST_F(SpriteTest, SheetWithoutTextureNameUsesThePlistNameAsPng) {
    writeSheet(dir, "sheet_image.plist", false);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("sheet_image.plist"));
    EXPECT_NE(SpriteFrameCache::getInstance()->spriteFrameByName("b.png"), nullptr);
    // Neither a cut-off plist nor a missing one may add frames or disturb those loaded, so the
    // count stays at the sheet's two.
    testsupport::writeFile(dir.file("broken.plist"), "<plist><dict><key>frames</key>");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("broken.plist"));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("missing.plist"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->count(), 2u);
}

// A 4 × 2 picture stored turned clockwise in a 2 × 4 sheet comes out upright.
TEST_F(SpriteTest, RotatedFramesDrawUpright) {
    auto picture = [](int x, int y) { return x >= 2 ? kBlue : y == 0 ? kGreen : kRed; };  // top-left green
    // Sheet pixel (sx, sy) takes picture pixel (sy, 1 - sx): the picture's top-left (0, 0) lands
    // at (1, 0), the sheet's top right, which is a clockwise quarter turn. The blue half ends up
    // in the lower two rows.
    testsupport::writePng(dir.file("turned.png"), 2, 4, [&](int sx, int sy) { return picture(sy, 1 - sx); });
    // The frame gives its upright size of 4 × 2, although it occupies 2 × 4 in the sheet.
    testsupport::writeFile(dir.file("turned.plist"), R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>frames</key><dict><key>t.png</key><dict><key>frame</key><string>{{0,0},{4,2}}</string>
<key>rotated</key><true/></dict></dict>
<key>metadata</key><dict><key>textureFileName</key><string>turned.png</string></dict></dict></plist>)");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("turned.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("t.png");
    ASSERT_NE(sprite, nullptr);
    sprite->getTexture()->setAliasTexParameters();
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(4);  // 16 × 8 on screen
    root->addChild(sprite);
    draw();
    // Each picture pixel covers 4 × 4 here and y points up, so the green spans x 0 to 7 and y 4 to
    // 7, with red below it and blue from x 8 on. A mirrored picture or a turn the wrong way would
    // put other colours at these points.
    EXPECT_EQ(pixel(2, 6), kGreen);
    EXPECT_EQ(pixel(2, 2), kRed);
    EXPECT_EQ(pixel(6, 2), kRed);
    EXPECT_EQ(pixel(12, 6), kBlue);
    EXPECT_EQ(pixel(12, 2), kBlue);
}

TEST_F(SpriteTest, DisplayFrameSwapsTheImage) {
    writeSheet(dir, "sheet.plist", true);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("sheet.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
    sprite->getTexture()->setAliasTexParameters();
    SpriteFrame* b = SpriteFrameCache::getInstance()->spriteFrameByName("b.png");
    sprite->setDisplayFrame(b);
    EXPECT_TRUE(sprite->isFrameDisplayed(b));
    sprite->setPosition(Vec2(4, 4));
    root->addChild(sprite);
    draw();
    EXPECT_EQ(pixel(4, 4), kBlue);
}

TEST_F(SpriteTest, ConsecutiveSpritesOfOneTextureDrawInOneCall) {
    SpriteBatchNode* batch = SpriteBatchNode::create(dir.file("red.png"));
    ASSERT_NE(batch, nullptr);
    root->addChild(batch);
    for (int i = 0; i < 5; ++i) {
        Sprite* s = Sprite::createWithTexture(batch->getTexture());
        s->setPosition(Vec2(4.f + 5 * i, 4));
        batch->addChild(s);
    }
    // Ending the frame starts the count anew, so that the next check sees the calls of one draw
    // alone.
    gl::endFrameDrawCalls();
    draw();
    EXPECT_EQ(gl::drawCallsThisFrame(), 1u);
    add("blue.png", Vec2(4, 20));
    // Same texture as the batch, but the blue sprite in between forces a separate call: joining
    // the reds would change the drawing order.
    add("red.png", Vec2(12, 20));
    gl::endFrameDrawCalls();
    draw();
    EXPECT_EQ(gl::drawCallsThisFrame(), 3u);  // red batch, blue, red again
    EXPECT_EQ(pixel(24, 4), kRed);
}

TEST_F(SpriteTest, LabelIsTintedAndSizedByItsText) {
    LabelTTF* label = LabelTTF::create("\xe4\xbd\xa0\xe5\xa5\xbd", "Arial", 24);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getContentSize().width, 30);
    label->setColor(Color3B(255, 0, 0));
    label->setAnchorPoint(Vec2(0, 0));
    root->addChild(label);
    draw();
    EXPECT_GT(testsupport::countPixels(32, 32, [](Color4B c) { return c.r > 200 && c.g < 40 && c.b < 40; }), 10);
    // Smooth glyph edges are darker reds, so green and blue must stay low over the whole view.
    EXPECT_EQ(testsupport::countPixels(32, 32, [](Color4B c) { return c.g > 40 || c.b > 40; }), 0);

    LabelTTF* boxed = LabelTTF::create("x", "Arial", 24, Size(262.5f, 0), TextHAlignment::Center);
    EXPECT_NEAR(boxed->getContentSize().width, 263, 1);
    boxed->setString("");
    EXPECT_GE(boxed->getContentSize().height, 1);
}

// Glyph cells of the strip are coloured: cell 0 red, 1 green, 2 blue.
TEST_F(SpriteTest, CharacterMapPicksCellsFromTheFirstCharacter) {
    const Color4B cells[] = {kRed, kGreen, kBlue};
    // Cells are 2 pixels wide, so x / 2 is the cell number: columns 0 and 1 are red, 2 and 3
    // green, 4 and 5 blue.
    testsupport::writePng(dir.file("digits.png"), 6, 2, [&](int x, int) { return cells[x / 2]; });
    LabelAtlas* digits = LabelAtlas::create("10", dir.file("digits.png"), 2, 2, '0');
    // A character's cell is its code less that of the first character. '/' comes just before '0'
    // in ASCII, so '/', '0' and '1' are cells 0, 1 and 2 here, while with '0' first '1' is cell 1.
    LabelAtlas* slashed = LabelAtlas::create("0/1", dir.file("digits.png"), 2, 2, '/');
    ASSERT_TRUE(digits && slashed);
    digits->getTexture()->setAliasTexParameters();
    EXPECT_EQ(digits->getContentSize(), Size(4, 2));
    EXPECT_EQ(slashed->getContentSize(), Size(6, 2));
    slashed->setPosition(Vec2(0, 10));
    root->addChild(digits);
    root->addChild(slashed);
    draw();
    EXPECT_EQ(pixel(0, 0), kGreen);  // '1' is cell 1
    EXPECT_EQ(pixel(2, 0), kRed);
    EXPECT_EQ(pixel(0, 10), kGreen);  // from '/': '0' is cell 1
    EXPECT_EQ(pixel(2, 10), kRed);    // '/' itself
    EXPECT_EQ(pixel(4, 10), kBlue);

    digits->setString("9");  // past the strip: nothing drawn, still one cell wide
    EXPECT_EQ(digits->getContentSize(), Size(2, 2));
    // Wiped first, as this pixel was green before and the old drawing must not decide the check.
    GLTestContext::clear(kBlack);
    draw();
    EXPECT_EQ(pixel(0, 0), kBlack);
}

// A new GL context does not have the old one's textures. The sprite's picture comes from a file
// and the label's from its text, so both kinds are compared, pixel for pixel.
TEST_F(SpriteTest, ReCreatedContextKeepsSpritesAndLabelsDrawing) {
    add("halves.png", Vec2(4, 4));
    LabelTTF* label = LabelTTF::create("\xe5\xa5\xbd", "Arial", 20);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(8, 8));
    root->addChild(label);
    auto snapshot = [&] {
        std::vector<Color4B> pixels;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) pixels.push_back(pixel(x, y));
        return pixels;
    };
    draw();
    const auto before = snapshot();
    ASSERT_TRUE(GLTestContext::recreate());
    Texture2D* sheet = TextureCache::getInstance()->textureForKey(dir.file("halves.png"));
    ASSERT_NE(sheet, nullptr);
    // Nearest filtering again, so that the second picture is sampled as the first was.
    sheet->setAliasTexParameters();
    draw();
    EXPECT_EQ(snapshot(), before);
}

// Sprites wholly outside the view cost no drawing: no quad goes to the batch, and a draw that
// would split the batch (another texture between two of one sheet) does not split it.
TEST_F(SpriteTest, SpritesWhollyOutsideTheViewAreLeftOutOfTheBatch) {
    add("red.png", Vec2(4, 4));
    // At 4 wide, a centre 3 beyond an edge leaves a gap of 1 pixel: at x = -3 the sprite covers -5
    // to -1. These are blue and stand between the red ones in drawing order, so one that was kept
    // would raise both counts below.
    for (const Vec2& away : {Vec2(-3, 16), Vec2(35, 16), Vec2(16, -3), Vec2(16, 35), Vec2(100, 100)})
        add("blue.png", away);
    add("red.png", Vec2(30, 30));  // partly inside: kept
    // Upright it would reach up to y = -0.5; turned by 45 degrees its corner lies 2.83 from the
    // centre, at about y = 0.33.
    Sprite* turned = add("red.png", Vec2(16, -2.5f));
    turned->setRotation(45);  // upright it would lie below the view; turned, a corner reaches in
    // Visiting by itself leaves the quads queued, so they can be counted before flush() draws
    // them.
    root->visit(Mat4());
    EXPECT_EQ(quadbatch::pendingQuads(), 3u);
    gl::endFrameDrawCalls();
    quadbatch::flush();
    EXPECT_EQ(gl::drawCallsThisFrame(), 1u) << "the red sprites batch as neighbours";
    EXPECT_EQ(pixel(31, 31), kRed);
}

namespace {

struct Reshow {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(Sprite*, SpriteFrame*, Texture2D* other)> between;
};

void PrintTo(const Reshow& c, std::ostream* out) { *out << c.name; }

// Compares bytes, which is stricter than comparing floats: 0 and -0 differ.
bool sameQuad(const V3F_C4B_T2F_Quad& a, const V3F_C4B_T2F_Quad& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class SpriteReshow : public SpriteTest, public ::testing::WithParamInterface<Reshow> {};

}  // namespace

// Showing a frame again, as idle animations do every round, looks exactly as showing it on a
// fresh sprite, whatever changed the sprite in between.
TEST_P(SpriteReshow, ShowingAFrameAgainLooksAsAFreshShow) {
    Texture2D* halves = TextureCache::getInstance()->addImage(dir.file("halves.png"));
    Texture2D* other = TextureCache::getInstance()->addImage(dir.file("blue.png"));
    // Trimmed and off-centre, so that flips move it.
    RefPtr<SpriteFrame> frame(
        SpriteFrame::createWithTexture(halves, Rect(0, 0, 2, 2), false, Vec2(1, 0.5f), Size(4, 4)));
    frame->setName("trimmed.png");
    RefPtr<Sprite> sprite(Sprite::create());
    sprite->setDisplayFrame(frame.get());
    GetParam().between(sprite.get(), frame.get(), other);
    // A shortcut for a frame that is already on show would have to notice what between() changed,
    // or the size, rect, texture or name checks below would fail.
    sprite->setDisplayFrame(frame.get());

    RefPtr<Sprite> fresh(Sprite::create());
    // Flips belong to the sprite and not to the frame, so the fresh sprite is given the same ones.
    // As the frame is off-centre, a flip moves it, and a stale offset would show in the quad.
    fresh->setFlipX(sprite->isFlipX());
    fresh->setFlipY(sprite->isFlipY());
    fresh->setDisplayFrame(frame.get());
    EXPECT_TRUE(sameQuad(sprite->getQuad(), fresh->getQuad()));
    EXPECT_EQ(sprite->getContentSize(), fresh->getContentSize());
    EXPECT_EQ(sprite->getTexture(), halves);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(sprite->getFrameName(), frame->getName());
    EXPECT_TRUE(sprite->isFrameDisplayed(frame.get()));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SpriteReshow,
    ::testing::Values(
        Reshow{"nothing", [](Sprite*, SpriteFrame*, Texture2D*) {}},
        Reshow{"flippedX", [](Sprite* s, SpriteFrame*, Texture2D*) { s->setFlipX(true); }},
        Reshow{"flippedY", [](Sprite* s, SpriteFrame*, Texture2D*) { s->setFlipY(true); }},
        Reshow{"resized", [](Sprite* s, SpriteFrame*, Texture2D*) { s->setContentSize(Size(1, 1)); }},
        Reshow{"otherRect", [](Sprite* s, SpriteFrame*, Texture2D*) { s->setTextureRect(Rect(1, 1, 1, 1)); }},
        Reshow{"otherTexture", [](Sprite* s, SpriteFrame*, Texture2D* texture) { s->setTexture(texture); }},
        Reshow{"reimaged", [](Sprite* s, SpriteFrame*, Texture2D* texture) { s->initWithTexture(texture); }},
        Reshow{"renamed", [](Sprite*, SpriteFrame* f, Texture2D*) { f->setName("renamed.png"); }}),
    [](const ::testing::TestParamInfo<Reshow>& c) { return std::string(c.param.name); });

namespace {

// A picture over the whole 32 × 32 view, drawn after a small blue sprite. Where it leaves nothing
// below it showing, the blue sprite is not drawn at all; the frame shows the same either way.
struct CoverCase {
    const char* what;
    Vec2 at;           // the cover's centre; (16, 16) fills the view
    bool holed;        // its top-left pixel transparent
    std::uint8_t opacity;
    BlendFunc blend;
    // 1 when the cover alone is drawn, 2 when the blue sprite is drawn too.
    unsigned drawCalls;
    bool blueShows;    // at the blue sprite
    bool cornerBlack;  // at the top-left pixel: the clear colour, or the cover's red
};

// The blue sprite is skipped where the cover is opaque throughout, blends so as to replace what is
// below, and fills the view. At opacity 254 a trace of blue remains, 255 * 1 / 255 = 1. The holed
// and the shifted cover still hide the blue sprite itself, yet both sprites are drawn, since the
// whole view counts. Centred on 17 the cover fills columns 1 to 32, leaving column 0 clear.
const CoverCase kCoverCases[] = {
    {"an opaque picture", {16, 16}, false, 255, kBlendAlpha, 1, false, false},
    {"premultiplied blending", {16, 16}, false, 255, {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, 1, false, false},
    {"no blending", {16, 16}, false, 255, {GL_ONE, GL_ZERO}, 1, false, false},
    {"a faded picture", {16, 16}, false, 254, kBlendAlpha, 2, true, false},
    {"a picture with a transparent pixel", {16, 16}, true, 255, kBlendAlpha, 2, false, true},
    {"additive blending", {16, 16}, false, 255, kBlendAdditive, 2, true, false},
    {"a picture a column short of the view", {17, 16}, false, 255, kBlendAlpha, 2, false, true},
};

void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.what; }

class CoverTest : public SpriteTest, public ::testing::WithParamInterface<CoverCase> {};

}  // namespace

TEST_P(CoverTest, WhatAnOpaquePictureOverTheViewHidesIsNotDrawn) {
    const CoverCase& c = GetParam();
    testsupport::writePng(dir.file("cover.png"), 32, 32,
                          [&](int x, int y) { return c.holed && x == 0 && y == 0 ? Color4B(0, 0, 0, 0) : kRed; });
    add("blue.png", Vec2(6, 6));
    Sprite* cover = add("cover.png", c.at);
    cover->setOpacity(c.opacity);
    cover->setBlendFunc(c.blend);
    draw();  // the first draw uploads the pictures
    // A faded or additive cover drawn over the first result would mix with it, so the counted draw
    // starts from black.
    GLTestContext::clear(kBlack);
    gl::endFrameDrawCalls();
    draw();
    EXPECT_EQ(gl::drawCallsThisFrame(), c.drawCalls) << c.what;
    EXPECT_GT(pixel(6, 6).r, 200) << c.what;
    EXPECT_EQ(pixel(6, 6).b > 0, c.blueShows) << c.what;
    // The picture's row 0 is at the top, while the view counts y upwards, so the hole shows at (0,
    // 31).
    EXPECT_EQ(pixel(0, 31) == kBlack, c.cornerBlack) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Covers, CoverTest, ::testing::ValuesIn(kCoverCases));
