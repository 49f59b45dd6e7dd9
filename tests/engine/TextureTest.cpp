// Images, textures and the texture cache, including a re-created context.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "GLTestContext.h"
#include "LogWatch.h"
#include "TempDir.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace engine;
using testsupport::GLTestContext;

namespace {

using namespace testsupport::colors;

// Left half red, right half blue, the top row green.
Color4B pattern(int x, int y) {
    // The row test comes first, so green covers both halves of the top row and only rows 1 to 3
    // show red and blue.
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
        // The cache is shared by the whole process, so its textures are dropped here, before the
        // base class tears down, and do not reach the next test.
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
    // The cuts fall at nothing at all, the 8-byte signature alone, just past the header chunk (8 +
    // 25 = 33 bytes), and inside the 12-byte end chunk. The last one still holds all the pixel
    // data and must be refused all the same.
    for (std::size_t keep : {std::size_t(0), std::size_t(8), std::size_t(40), bytes.size() - 10}) {
        Image image;
        EXPECT_FALSE(image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), keep)) << keep;
    }
    Image image;
    EXPECT_FALSE(image.initWithImageFile(dir.file("missing.png")));
    testsupport::writeFile(dir.file("text.png"), "not a picture at all");
    EXPECT_FALSE(image.initWithImageFile(dir.file("text.png")));
}

// The decoding threads are stopped as the process exits: a decode told to stop keeps nothing.
TEST_F(TextureTest, DecodeToldToStopGivesUpKeepingNothing) {
    const std::string bytes = testsupport::readFile(path);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (const bool stopped : {false, true}) {
        // The flag is set before decoding starts and never changes, so no second thread is needed
        // and the outcome does not depend on timing.
        const std::atomic<bool> stop{stopped};
        Image image;
        EXPECT_EQ(image.initWithImageData(data, bytes.size(), &stop), !stopped);
        // A finished decode holds 4 x 4 pixels of 4 bytes, 64 in all; a stopped one must not leave
        // part of them behind.
        EXPECT_EQ(image.getDataLen(), stopped ? 0u : 4u * 4 * 4);
    }
}

TEST_F(TextureTest, PngSizeIsReadOnlyFromWholeChunksEndingTheFile) {
    const std::string bytes = testsupport::readFile(path);
    auto sizeOf = [](std::string data, int& width, int& height) {
        return Image::readPngSize(reinterpret_cast<const unsigned char*>(data.data()), data.size(), width, height);
    };
    int width = 0, height = 0;
    ASSERT_TRUE(sizeOf(bytes, width, height));
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 4);

    std::string notHeaderFirst = bytes, tooWide = bytes;
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length, so its type
    // sits at offset 12 and the width at offset 16, high byte first: 0x4e20 is 20,000. The
    // explicit length of 4 keeps the two leading zero bytes, which would otherwise end the string.
    notHeaderFirst.replace(12, 4, "IDAT");
    tooWide.replace(16, 4, std::string("\0\0\x4e\x20", 4));  // 20,000 pixels
    // The cuts probe different borders: 20 bytes reach past the width but not the height, one byte
    // less than the file breaks the end chunk's checksum, and 12 bytes less remove that chunk
    // entirely, leaving only whole chunks before it.
    const struct {
        const char* what;
        std::string data;
    } refused[] = {
        {"empty", ""},
        {"signature only", bytes.substr(0, 8)},
        {"header cut", bytes.substr(0, 20)},
        {"data cut", bytes.substr(0, 60)},
        {"end chunk cut", bytes.substr(0, bytes.size() - 1)},
        {"no end chunk", bytes.substr(0, bytes.size() - 12)},
        {"first chunk not the header", notHeaderFirst},
        {"wider than decoding takes", tooWide},
        {"not a picture", "not a picture at all, but long enough"},
    };
    for (const auto& test : refused) {
        // The -1 shows whether a refusal leaves the caller's width alone; a reader that stored the
        // width before finding the fault would overwrite it.
        width = height = -1;
        EXPECT_FALSE(sizeOf(test.data, width, height)) << test.what;
        EXPECT_EQ(width, -1) << test.what;
    }
}

// The size is known when the file is read; the pixels are decoded beside and uploaded when first
// drawn. Damage inside whole chunks shows only then: reported once, and the picture draws nothing.
TEST_F(TextureTest, PictureDamagedInsideIsReportedOnceWhenFirstDrawnAndDrawsNothing) {
    std::string bytes = testsupport::readFile(path);
    const std::size_t data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    // The chunk's data starts 4 bytes after its type begins, so this alters the third data byte,
    // just past the two-byte zlib header. Lengths and chunk borders stay as they were, so the size
    // can still be read and addImage succeeds.
    bytes[data + 6] = static_cast<char>(bytes[data + 6] ^ 0x55);  // its CRC no longer matches
    const std::string damaged = dir.file("damaged.png");
    testsupport::writeFile(damaged, bytes);
    std::vector<std::string> warnings;
    // Capturing starts before the picture is loaded, so a warning given too early, by addImage
    // itself, would be caught by the emptiness check below.
    testsupport::LogCapture capture([&](const LogEntry& line) {
        if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    });

    Texture2D* texture = TextureCache::getInstance()->addImage(damaged);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_TRUE(warnings.empty());
    RefPtr<Sprite> sprite(Sprite::createWithTexture(texture));
    sprite->setPosition(Vec2(8, 8));
    // Two visits are needed to tell "reported once" from "reported at every draw". Visiting the
    // sprite directly leaves any quad it adds in the batch, where the check below can count it.
    for (int frame = 0; frame < 2; ++frame) sprite->visit(Mat4());
    EXPECT_EQ(quadbatch::pendingQuads(), 0u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("damaged.png"), std::string::npos) << warnings[0];
}

// A picture loaded ahead (a sheet the first screen does not show) reaches GL only when something
// draws it: frames drawing other pictures leave it waiting, and its first draw shows it whole.
TEST_F(TextureTest, PictureLoadedAheadIsUploadedOnlyWhenFirstDrawn) {
    const std::string other = dir.file("other.png");
    testsupport::writePng(other, 2, 2, [](int, int) { return kBlue; });
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* shown = cache->addImage(path);
    Texture2D* ahead = cache->addImage(other);
    ASSERT_TRUE(shown && ahead);
    EXPECT_TRUE(shown->waitsForUpload() && ahead->waitsForUpload());
    shown->setAliasTexParameters();
    // Several frames are drawn so that an upload of the waiting picture spread over later frames
    // would show up too.
    for (int frame = 0; frame < 3; ++frame) testsupport::drawTexture(shown, Rect(0, 0, 16, 16));
    EXPECT_FALSE(shown->waitsForUpload());
    EXPECT_TRUE(ahead->waitsForUpload());
    // The bottom left texel is red; the picture drawn next is blue all over, so the same pixel
    // tells the two apart.
    EXPECT_EQ(GLTestContext::readPixel(2, 2), kRed);

    testsupport::drawTexture(ahead, Rect(0, 0, 16, 16));
    EXPECT_FALSE(ahead->waitsForUpload());
    EXPECT_EQ(GLTestContext::readPixel(2, 2), kBlue);
}

TEST_F(TextureTest, TextureDrawsTheImageUpright) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    ASSERT_NE(texture, nullptr);
    texture->setAliasTexParameters();
    testsupport::drawTexture(texture, Rect(0, 0, 16, 16));
    // The 4 x 4 picture fills 16 x 16, so each texel covers 4 x 4 pixels, and readPixel counts y
    // from the bottom. Pixel (13, 2) falls in column 3 of the bottom row, blue, and (2, 14) in the
    // top row, green.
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
    // GL hands rows back from the bottom up, so the saved file has to be flipped for its first row
    // to be the green one and row 15 to be red.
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
    // This reference is what makes the second picture count as used. The first is held by the
    // cache alone, so its pointer must not be followed after the purge; only its key is looked up.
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
    // Both folders hold a pattern.png, 4 pixels wide in the first and 2 in the second, so the
    // width tells which file was found.
    files->setSearchPaths({dir.path(), second.path()});
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* first = cache->addImage("pattern.png");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getPixelsWide(), 4);
    std::remove(path.c_str());  // a search would now find the second folder's picture
    EXPECT_EQ(cache->addImage("pattern.png"), first);
    // Setting the very same paths again is enough to forget remembered names. The next load
    // searches afresh, misses the deleted file and finds the one 2 pixels wide.
    files->setSearchPaths({dir.path(), second.path()});
    Texture2D* again = cache->addImage("pattern.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixelsWide(), 2);
    // FileUtils is shared too, so the paths saved at the start are put back for the tests that
    // follow.
    files->setSearchPaths(searchPaths);
}

TEST_F(TextureTest, DirectorPurgeKeepsTexturesThatSpriteFramesUse) {
    TextureCache* cache = TextureCache::getInstance();
    cache->addImage(path);
    const std::string sheet = dir.file("sheet.png");
    testsupport::writePng(sheet, 2, 2, [](int, int) { return kBlue; });
    // The cached frame keeps its sheet's texture in use, while nothing but the cache holds the
    // plain picture, so the purge takes only the latter.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 2, 2)), "frame.png");
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(cache->textureForKey(path), nullptr);
    EXPECT_NE(cache->textureForKey(sheet), nullptr);
    ASSERT_NE(SpriteFrameCache::getInstance()->spriteFrameByName("frame.png"), nullptr);
    // Frames left in the shared cache would keep this sheet's texture in use for later tests.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}

TEST_F(TextureTest, ReCreatedContextReloadsTexturesInPlace) {
    Texture2D* cached = TextureCache::getInstance()->addImage(path);
    RefPtr<Texture2D> fromPixels(new Texture2D());
    // The RefPtr holds a reference of its own, so the one that came with new is given up here;
    // otherwise the texture would never be freed.
    fromPixels->release();
    const unsigned char bluePixel[4] = {0, 0, 255, 255};
    ASSERT_TRUE(fromPixels->initWithData(bluePixel, 1, 1));

    // Both ways back are covered: the cached texture has a file behind it, while the other was
    // made from bytes in memory and has no file to reload. Callers' pointers must stay good, so
    // the same objects are refilled.
    ASSERT_TRUE(GLTestContext::recreate());
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(path), cached);
    EXPECT_TRUE(cached->waitsForUpload()) << "a picture comes back into GL when it is next drawn";
    cached->setAliasTexParameters();
    // The left half shows the file's picture at 2 x 4 pixels per texel, so (1, 2) is its red
    // bottom left; (12, 8) lies in the right half, filled by the single blue texel.
    testsupport::drawTexture(cached, Rect(0, 0, 8, 16));
    testsupport::drawTexture(fromPixels.get(), Rect(8, 0, 8, 16));
    EXPECT_EQ(GLTestContext::readPixel(1, 2), kRed);
    EXPECT_EQ(GLTestContext::readPixel(12, 8), kBlue);
}
