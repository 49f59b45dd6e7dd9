// Labels' texts in the shared atlas: one texture for many labels, the same pixels as a texture
// of the text's own, room given back when a text changes or a label goes, big texts apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GLTestContext.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/LabelTTF.h"
#include "engine/label/TextAtlas.h"
#include "engine/render/GLState.h"
#include "engine/render/QuadBatch.h"
#include "engine/sprite/Sprite.h"

using namespace engine;
using testsupport::GLTestContext;

namespace {

constexpr int kSide = 64;

class TextAtlasTest : public testsupport::GLTest<kSide, kSide> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        root = RefPtr<Node>(Node::create());
    }
    void TearDown() override {
        root = RefPtr<Node>();
        GLTest::TearDown();
    }
    std::vector<Color4B> frame() {
        std::vector<Color4B> pixels;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) pixels.push_back(pixel(x, y));
        return pixels;
    }
    RefPtr<Node> root;
};

}  // namespace

TEST_F(TextAtlasTest, LabelsShareOneTextureAndDrawInOneCall) {
    std::vector<LabelTTF*> labels;
    for (int i = 0; i < 20; ++i) {
        LabelTTF* label = LabelTTF::create(std::to_string(i * 1234), "Arial", 12);
        label->setPosition(Vec2(32, 3.f * static_cast<float>(i)));
        root->addChild(label);
        labels.push_back(label);
    }
    for (LabelTTF* label : labels) EXPECT_EQ(label->getTexture(), labels.front()->getTexture());
    gl::endFrameDrawCalls();
    testsupport::drawTree(root.get());
    EXPECT_EQ(gl::drawCallsThisFrame(), 1u);
}

// Tinted, scaled and turned, a label shows the pixels its text has in a texture of its own: the
// margin keeps its neighbour out; only the last bits of the filtering may round apart (the
// same texel falls at other coordinates on a bigger texture). Upright at whole pixels, the
// gallery's, the hall's and the battle's screens come out identical.
TEST_F(TextAtlasTest, ALabelDrawsTheSamePixelsAsItsTextAlone) {
    const std::string text = "\xe5\xbe\x97\xe5\x88\x86 9";
    RefPtr<LabelTTF> neighbour(LabelTTF::create("WWWW", "Arial", 30));  // a busy neighbour on the page
    RefPtr<LabelTTF> label(LabelTTF::create(text, "Arial", 20));
    ASSERT_EQ(label->getTexture(), neighbour->getTexture());
    FontDefinition font;
    font.fontName = "Arial";
    font.fontSize = 20;
    const RefPtr<Texture2D> own = makeRef<Texture2D>();
    ASSERT_TRUE(own->initWithString(text, font));
    RefPtr<Sprite> alone(Sprite::createWithTexture(own.get()));
    auto drawn = [&](Sprite* sprite) {
        RefPtr<Node> holder(Node::create());
        sprite->setPosition(Vec2(31.5f, 30.25f));
        sprite->setColor(Color3B(255, 200, 0));
        sprite->setScale(0.8f);
        sprite->setRotation(10);
        holder->addChild(sprite);
        GLTestContext::clear(Color4B(0, 0, 0, 255));
        testsupport::drawTree(holder.get());
        holder->removeChild(sprite);
        return frame();
    };
    const std::vector<Color4B> fromAtlas = drawn(label.get()), fromOwn = drawn(alone.get());
    int worst = 0, differing = 0;
    for (std::size_t i = 0; i < fromAtlas.size(); ++i) {
        const Color4B a = fromAtlas[i], b = fromOwn[i];
        const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        worst = std::max(worst, d);
        differing += d > 0;
    }
    EXPECT_LE(worst, 2) << differing << " pixels differ";
    EXPECT_LE(differing, 16);
}

TEST_F(TextAtlasTest, ChangedTextsAndGoneLabelsGiveTheirRoomBack) {
    RefPtr<LabelTTF> score(LabelTTF::create("0", "Arial", 24));
    const std::size_t pages = textatlas::pageCount();
    for (int i = 0; i < 20000; ++i) score->setString(std::to_string(i * 7919));
    for (int i = 0; i < 2000; ++i) {
        ASSERT_NE(LabelTTF::create("+" + std::to_string(i), "Arial", 18), nullptr);
        AutoreleasePool::shared().drain();  // as every frame does
    }
    EXPECT_EQ(textatlas::pageCount(), pages);
}

TEST_F(TextAtlasTest, ATextTooBigForTheAtlasKeepsATextureOfItsOwn) {
    LabelTTF* small = LabelTTF::create("a", "Arial", 20);
    LabelTTF* box = LabelTTF::create("a", "Arial", 20, Size(300, 400), TextHAlignment::Left);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->getTexture(), small->getTexture());
    EXPECT_EQ(box->getTexture()->getPixelsWide(), 300);
    EXPECT_EQ(box->getContentSize(), Size(300, 400));
}
