/*
 * Gives asset tests the manifest, the table that maps image keys to files, and the decoded pixels
 * of a picture. picture() asks the table first and, for a name without an entry there, goes
 * through the sheets in manifest order and cuts the frame out of the sheet's texture. The
 * manifest, the table and the sheet textures are built on first use and shared by later cases in
 * the process, while pooled objects are let go in TearDown.
 */
#pragma once
// The built asset pack and its manifest, read once for the asset tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "Manifest.h"
#include "TempDir.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/render/Image.h"

class AssetPackFixture : public ::testing::Test {
protected:
    // What a test read goes with the release pool, as at the end of a frame.
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }

    static std::string packPath(const std::string& file) { return GAME_BINARY_DIR "/assets/pack/" + file; }

    static const assets::Manifest& manifest() {
        static const assets::Manifest parsed = [] {
            assets::Manifest m;
            std::string error;
            const bool ok =
                assets::parseManifest(testsupport::readFile(GAME_SOURCE_DIR "/assets/manifest.txt"), m, error);
            EXPECT_TRUE(ok) << error;
            return m;
        }();
        return parsed;
    }

    static engine::Dictionary* imageTable() {
        static engine::Dictionary* table = [] {
            engine::Dictionary* t = engine::Dictionary::createWithContentsOfFile(packPath("Image_android.plist"));
            // The table outlives the case that first reads it, so it needs a reference of its own;
            // otherwise the drain in TearDown would leave this static pointing at a released
            // object.
            if (t) t->retain();
            return t;
        }();
        return table;
    }

    static std::string imageFile(const std::string& key) {
        return imageTable() ? imageTable()->valueForKey(key)->getString() : std::string();
    }

    // The pixels of an image key, or of a frame ("crab_1_0000.png") cut from its sheet;
    // false when the pack has neither.
    static bool picture(const std::string& name, engine::Image& image) {
        if (!imageFile(name).empty()) return image.initWithImageFile(packPath(imageFile(name)));
        for (const assets::Sheet& sheet : manifest().sheets) {
            engine::Dictionary* root = engine::Dictionary::createWithContentsOfFile(packPath(sheet.plist));
            engine::Dictionary* frames = root ? root->dictionaryForKey("frames") : nullptr;
            engine::Dictionary* entry = frames ? frames->dictionaryForKey(name) : nullptr;
            if (!entry) continue;
            int x = 0, y = 0, w = 0, h = 0;
            std::sscanf(entry->valueForKey("frame")->getString().c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h);
            const engine::Image& texture = sheetTexture(sheet);
            // Checked before the copy, so that no row is read past the texture's edge.
            if (texture.getWidth() < x + w || texture.getHeight() < y + h) return false;
            std::string cut;
            // The sheet is wider than a frame can be assumed to be, so rows are copied one by one
            // at 4 bytes a pixel: "{{2,4},{64,32}}" takes 32 rows of 256 bytes, starting at column
            // 2 of row 4.
            for (int row = y; row < y + h; ++row)
                cut.append(reinterpret_cast<const char*>(texture.pixelAt(x, row)), std::size_t(w) * 4);
            return image.initWithRawData(reinterpret_cast<const unsigned char*>(cut.data()), w, h);
        }
        return false;
    }

private:
    // Each sheet's texture, read once.
    static const engine::Image& sheetTexture(const assets::Sheet& sheet) {
        static std::map<std::string, std::unique_ptr<engine::Image>> textures;
        // The lookup creates an empty pointer for a new sheet, and the reference fills it in
        // place; std::map keeps its elements where they are when more are added.
        std::unique_ptr<engine::Image>& texture = textures[sheet.plist];
        if (!texture) {
            texture = std::make_unique<engine::Image>();
            texture->initWithImageFile(packPath(sheet.texture()));
        }
        return *texture;
    }
};
