// The built asset pack against its manifest: every key, frame, strip, sound and text the
// manifest names resolves through the tables to a file that loads.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>

#include "AssetPackFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/render/Image.h"

namespace {

using engine::Dictionary;

class AssetPackTest : public AssetPackFixture {};

struct FrameRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Reads "{{2,4},{64,32}}" as x 2, y 4, width 64, height 32. Fields that cannot be read stay 0, so
// malformed text shows up as a wrong frame size in the caller.
FrameRect frameRect(const std::string& text) {
    FrameRect r;
    std::sscanf(text.c_str(), "{{%f,%f},{%f,%f}}", &r.x, &r.y, &r.width, &r.height);
    return r;
}

bool loadsAs(const std::string& path, int width, int height) {
    engine::Image image;
    // The order matters: the size is asked for only once the file has loaded.
    return image.initWithImageFile(path) && image.getWidth() == width && image.getHeight() == height;
}

TEST_F(AssetPackTest, EveryPictureAndStripLoadsAtItsSize) {
    for (const assets::Picture& picture : manifest().pictures) {
        // A picture may have no key; then the table is not consulted and only its file is checked.
        if (!picture.key.empty()) {
            EXPECT_EQ(imageFile(picture.key), picture.file) << picture.key;
        }
        EXPECT_TRUE(loadsAs(packPath(picture.file), picture.width, picture.height)) << picture.file;
    }
    for (const assets::DigitStrip& strip : manifest().digits) {
        EXPECT_EQ(imageFile(strip.key), strip.file) << strip.key;
        // The glyphs stand side by side in one row, so a strip of ten glyphs 12 pixels wide has to
        // be 120 pixels wide.
        EXPECT_TRUE(loadsAs(packPath(strip.file), strip.glyphWidth * strip.glyphCount(), strip.glyphHeight))
            << strip.file;
    }
}

TEST_F(AssetPackTest, EverySheetHoldsExactlyItsFramesInsideItsTexture) {
    for (const assets::Sheet& sheet : manifest().sheets) {
        if (!sheet.key.empty()) {
            EXPECT_EQ(imageFile(sheet.key), sheet.plist) << sheet.key;
        }
        Dictionary* root = Dictionary::createWithContentsOfFile(packPath(sheet.plist));
        ASSERT_NE(root, nullptr) << sheet.plist;
        Dictionary* frames = root->dictionaryForKey("frames");
        ASSERT_NE(frames, nullptr) << sheet.plist;
        // The texture is found through the sheet's own metadata rather than the manifest, so a
        // plist that points at the wrong file fails here.
        const std::string texture = root->dictionaryForKey("metadata")->valueForKey("textureFileName")->getString();
        engine::Image image;
        ASSERT_TRUE(image.initWithImageFile(packPath(texture))) << texture;

        // Equal counts, together with the lookup of each manifest frame below, rule out extra
        // frames in the sheet. This relies on names not repeating in the manifest, which
        // FrameNamesAreUniqueAcrossSheets checks.
        EXPECT_EQ(frames->count(), sheet.frames.size()) << sheet.plist;
        for (const assets::Frame& frame : sheet.frames) {
            Dictionary* entry = frames->dictionaryForKey(frame.name);
            ASSERT_NE(entry, nullptr) << sheet.plist << " lacks " << frame.name;
            const FrameRect rect = frameRect(entry->valueForKey("frame")->getString());
            EXPECT_EQ(rect.width, frame.width) << frame.name;
            EXPECT_EQ(rect.height, frame.height) << frame.name;
            // A frame may end exactly on the texture's edge: 64 pixels from x 192 fit a width of
            // 256.
            EXPECT_LE(rect.x + rect.width, image.getWidth()) << frame.name;
            EXPECT_LE(rect.y + rect.height, image.getHeight()) << frame.name;
        }
    }
}

TEST_F(AssetPackTest, FrameNamesAreUniqueAcrossSheets) {
    std::set<std::string> seen;
    // insert() reports false in second when the name is already there. picture() stops at the
    // first sheet that has a name, so a repeated one would hide the later frame.
    for (const std::string& name : manifest().frameNames()) EXPECT_TRUE(seen.insert(name).second) << name;
}

// Screens add their pictures side by side: a key listed twice is drawn or mapped twice, the
// later line silently winning.
TEST_F(AssetPackTest, EveryKeyFileAndTextIsListedOnce) {
    std::set<std::string> keys, files, texts, tableKeys;
    for (const std::string& key : manifest().imageKeys()) EXPECT_TRUE(keys.insert(key).second) << key;
    for (const assets::Picture& picture : manifest().pictures)
        EXPECT_TRUE(files.insert(picture.file).second) << picture.file;
    for (const std::string& text : manifest().texts) EXPECT_TRUE(texts.insert(text).second) << text;
    // The table is searched as text because a parsed dictionary holds one entry for a key, and a
    // repeated key could no longer be seen there.
    const std::string table = testsupport::readFile(packPath("Image_android.plist"));
    const std::regex key("<key>([^<]*)</key>");
    for (std::sregex_iterator m(table.begin(), table.end(), key), end; m != end; ++m)
        EXPECT_TRUE(tableKeys.insert((*m)[1].str()).second) << (*m)[1].str() << " in the image table";
}

TEST_F(AssetPackTest, ImageTableHoldsNoKeyTheManifestLacks) {
    const std::vector<std::string> keys = manifest().imageKeys();
    const std::set<std::string> known(keys.begin(), keys.end());
    // The reverse of the lookups in the other cases: it starts from the table and finds leftovers.
    // "LoadingPlist" is the one key allowed without a manifest entry; it leads to the resource
    // lists.
    for (const std::string& key : imageTable()->allKeys())
        if (key != "LoadingPlist") {
            EXPECT_TRUE(known.count(key)) << key;
        }
}

TEST_F(AssetPackTest, ResourceListsNameSheetsOfThePack) {
    // Takes two steps: the image table gives the name of the list file, and that file holds one
    // array of sheet names for each list.
    Dictionary* lists = Dictionary::createWithContentsOfFile(packPath(imageFile("LoadingPlist")));
    ASSERT_NE(lists, nullptr);
    std::set<std::string> sheets;
    for (const assets::Sheet& sheet : manifest().sheets) sheets.insert(sheet.plist);
    for (const char* name : {"gameHall", "battle"}) {
        engine::Array* list = lists->arrayForKey(name);
        ASSERT_NE(list, nullptr) << name;
        for (engine::Ref* entry : *list) {
            // Array entries come as plain Ref, so the cast also checks the type: an entry that is
            // not a string gives null and stops the case before it is used.
            auto* text = dynamic_cast<engine::String*>(entry);
            ASSERT_NE(text, nullptr) << name;
            EXPECT_TRUE(sheets.count(text->getString())) << name << ": " << text->getString();
        }
    }
}

TEST_F(AssetPackTest, EveryParticleIsABurstThatEnds) {
    for (const assets::Particle& particle : manifest().particles) {
        EXPECT_EQ(imageFile(particle.key), particle.plist) << particle.key;
        Dictionary* system = Dictionary::createWithContentsOfFile(packPath(particle.plist));
        ASSERT_NE(system, nullptr) << particle.plist;
        // Zero and negative durations both fail. std::stof throws on text that does not start with
        // a number, which fails the case as well.
        EXPECT_GT(std::stof(system->valueForKey("duration")->getString()), 0) << particle.plist;
        const std::string texture = system->valueForKey("textureFileName")->getString();
        EXPECT_EQ(texture, particle.texture());
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(packPath(texture))) << texture;
    }
}

TEST_F(AssetPackTest, EverySoundIsAPlayableFile) {
    for (const assets::Sound& sound : manifest().sounds) {
        const std::string bytes = testsupport::readFile(packPath(sound.file));
        // Besides catching stubs, the minimum size keeps the header reads below within the data.
        ASSERT_GT(bytes.size(), 100u) << sound.file;
        // A WAV file starts with "RIFF", then a four-byte size, then "WAVE" at offset 8.
        const bool wav = bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
        // An MP3 starts with an ID3 tag or directly with a frame, whose first eleven bits are set:
        // 0xFF, then for example 0xFB, since 0xFB & 0xE0 is 0xE0. The casts are needed because
        // char may be signed.
        const bool mp3 =
            bytes.compare(0, 3, "ID3") == 0 || (uint8_t(bytes[0]) == 0xFF && (uint8_t(bytes[1]) & 0xE0) == 0xE0);
        // The extension decides which header is wanted; a name that does not end in .mp3 has to
        // hold WAV data.
        const bool wantsMp3 = sound.file.size() > 4 && sound.file.compare(sound.file.size() - 4, 4, ".mp3") == 0;
        EXPECT_TRUE(wantsMp3 ? mp3 : wav) << sound.file;
    }
}

TEST_F(AssetPackTest, EveryTextKeyHasAChineseText) {
    Dictionary* texts = Dictionary::createWithContentsOfFile(packPath("language_chs.plist"));
    ASSERT_NE(texts, nullptr);
    for (const std::string& key : manifest().texts) EXPECT_FALSE(texts->valueForKey(key)->getString().empty()) << key;
    // Each listed key has been found with a text, so an equal count means that the table has no
    // texts beyond the manifest's, provided no key is listed twice.
    EXPECT_EQ(texts->count(), manifest().texts.size());
}

TEST(ManifestTest, RejectsLinesItCannotRead) {
    const char* const broken[] = {
        "image First_bg First_bg.png 480",  // no height
        "frame orphan.png 10x10",           // a frame before any sheet
        "digits strip strip.png 10x10 AB",  // a first character of two letters
        "sound beep.wav 0 440",             // no length
        "picture x x.png 1x1",              // an unknown kind
    };
    for (const char* line : broken) {
        assets::Manifest manifest;
        std::string error;
        EXPECT_FALSE(assets::parseManifest(line, manifest, error)) << line;
        EXPECT_NE(error.find("line 1"), std::string::npos) << line;
    }
}

TEST(ManifestTest, ExpandsNumberedFrames) {
    assets::Manifest manifest;
    std::string error;
    // A count of 3 gives the numbers 0 to 2, padded to four digits, and the text after # is
    // dropped. The texture's name follows from the plist's: s.plist gives s.png.
    ASSERT_TRUE(assets::parseManifest("sheet - s.plist\nframes btn_s 3 4x4 # comment\n", manifest, error)) << error;
    EXPECT_EQ(manifest.frameNames(), (std::vector<std::string>{"btn_s_0000.png", "btn_s_0001.png", "btn_s_0002.png"}));
    EXPECT_EQ(manifest.sheets[0].texture(), "s.png");
}

}  // namespace
