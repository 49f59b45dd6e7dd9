// Images, textures and the texture cache, including a re-created context.
#include <gtest/gtest.h>

#include <cstdio>

#include "GLTestContext.h"
#include "TempDir.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace engine;
using testsupport::GLTestContext;

namespace {

using namespace testsupport::colors;

// Left half red, right half blue, the top row green.
Color4B pattern(int x, int y) {
    if (y == 0) return Color4B(0, 255, 0, 255);
    return x < 2 ? kRed : kBlue;
}

class TextureTest : public testsupport::GLTest<16, 16> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        path = dir.file("pattern.png");
        testsupport::writePng(path, 4, 4, pattern);
    }
    void TearDown() override {
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
    testsupport::TempDir dir;
    std::string path;
};

}  // namespace

TEST_F(TextureTest, PngRoundTripKeepsPixelsTopDown) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_EQ(image.getHeight(), 4);
    EXPECT_EQ(image.pixelAt(0, 0)[1], 255);  // green top row
    EXPECT_EQ(image.pixelAt(0, 3)[0], 255);  // red
    EXPECT_EQ(image.pixelAt(3, 3)[2], 255);  // blue
}

TEST_F(TextureTest, DamagedOrMissingPngIsRefused) {
    const std::string bytes = testsupport::readFile(path);
    for (std::size_t keep : {std::size_t(0), std::size_t(8), std::size_t(40), bytes.size() - 10}) {
        Image image;
        EXPECT_FALSE(image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), keep)) << keep;
    }
    Image image;
    EXPECT_FALSE(image.initWithImageFile(dir.file("missing.png")));
    testsupport::writeFile(dir.file("text.png"), "not a picture at all");
    EXPECT_FALSE(image.initWithImageFile(dir.file("text.png")));
}

TEST_F(TextureTest, TextureDrawsTheImageUpright) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    ASSERT_NE(texture, nullptr);
    texture->setAliasTexParameters();
    testsupport::drawTexture(texture, Rect(0, 0, 16, 16));
    EXPECT_EQ(GLTestContext::readPixel(2, 2), kRed);
    EXPECT_EQ(GLTestContext::readPixel(13, 2), kBlue);
    EXPECT_EQ(GLTestContext::readPixel(2, 14), Color4B(0, 255, 0, 255));
}

TEST_F(TextureTest, FramebufferReadBackIsTopDown) {
    GLTestContext::clear(kBlack);
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    texture->setAliasTexParameters();
    testsupport::drawTexture(texture, Rect(0, 0, 16, 16));
    const std::string shot = dir.file("shot.png");
    ASSERT_TRUE(saveFramebufferToPng(shot, 0, 0, 16, 16));
    Image image;
    ASSERT_TRUE(image.initWithImageFile(shot));
    EXPECT_EQ(image.pixelAt(0, 0)[1], 255);
    EXPECT_EQ(image.pixelAt(0, 15)[0], 255);
}

TEST_F(TextureTest, CacheSharesTexturesAndPurgesOnlyUnusedOnes) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* first = cache->addImage(path);
    EXPECT_EQ(cache->addImage(path), first);
    EXPECT_EQ(cache->addImage(dir.file("missing.png")), nullptr);
    EXPECT_EQ(cache->addImage(""), nullptr);

    const std::string other = dir.file("other.png");
    testsupport::writePng(other, 2, 2, [](int, int) { return kBlue; });
    RefPtr<Texture2D> held(cache->addImage(other));
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey(path), nullptr);
    EXPECT_EQ(cache->textureForKey(other), held.get());
}

// Pop-ups load their picture by name every time they appear: once loaded, the name is found
// without searching the folders again, until the search paths change.
TEST_F(TextureTest, LoadedNameIsFoundWithoutTheFileSystemUntilTheSearchPathsChange) {
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    testsupport::TempDir second;
    testsupport::writePng(second.file("pattern.png"), 2, 2, [](int, int) { return kBlue; });
    files->setSearchPaths({dir.path(), second.path()});
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* first = cache->addImage("pattern.png");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getPixelsWide(), 4);
    std::remove(path.c_str());  // a search would now find the second folder's picture
    EXPECT_EQ(cache->addImage("pattern.png"), first);
    files->setSearchPaths({dir.path(), second.path()});
    Texture2D* again = cache->addImage("pattern.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixelsWide(), 2);
    files->setSearchPaths(searchPaths);
}

TEST_F(TextureTest, DirectorPurgeKeepsTexturesThatSpriteFramesUse) {
    TextureCache* cache = TextureCache::getInstance();
    cache->addImage(path);
    const std::string sheet = dir.file("sheet.png");
    testsupport::writePng(sheet, 2, 2, [](int, int) { return kBlue; });
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 2, 2)), "frame.png");
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(cache->textureForKey(path), nullptr);
    EXPECT_NE(cache->textureForKey(sheet), nullptr);
    ASSERT_NE(SpriteFrameCache::getInstance()->spriteFrameByName("frame.png"), nullptr);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}

TEST_F(TextureTest, ReCreatedContextReloadsTexturesInPlace) {
    Texture2D* cached = TextureCache::getInstance()->addImage(path);
    RefPtr<Texture2D> fromPixels(new Texture2D());
    fromPixels->release();
    const unsigned char bluePixel[4] = {0, 0, 255, 255};
    ASSERT_TRUE(fromPixels->initWithData(bluePixel, 1, 1));

    ASSERT_TRUE(GLTestContext::recreate());
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(path), cached);
    cached->setAliasTexParameters();
    testsupport::drawTexture(cached, Rect(0, 0, 8, 16));
    testsupport::drawTexture(fromPixels.get(), Rect(8, 0, 8, 16));
    EXPECT_EQ(GLTestContext::readPixel(1, 2), kRed);
    EXPECT_EQ(GLTestContext::readPixel(12, 8), kBlue);
}
