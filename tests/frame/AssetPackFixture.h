#pragma once
// The built asset pack and its manifest, read once for the asset tests.
#include <gtest/gtest.h>

#include <string>

#include "Manifest.h"
#include "TempDir.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

class AssetPackFixture : public ::testing::Test {
protected:
    // What a test read goes with the release pool, as at the end of a frame.
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }

    static std::string packPath(const std::string& file) { return GAME_BINARY_DIR "/assets/pack/" + file; }

    static const assets::Manifest& manifest() {
        static const assets::Manifest parsed = [] {
            assets::Manifest m;
            std::string error;
            const bool ok = assets::parseManifest(testsupport::readFile(GAME_SOURCE_DIR "/assets/manifest.txt"), m, error);
            EXPECT_TRUE(ok) << error;
            return m;
        }();
        return parsed;
    }

    static engine::Dictionary* imageTable() {
        static engine::Dictionary* table = [] {
            engine::Dictionary* t = engine::Dictionary::createWithContentsOfFile(packPath("Image_android.plist"));
            if (t) t->retain();
            return t;
        }();
        return table;
    }

    static std::string imageFile(const std::string& key) {
        return imageTable() ? imageTable()->valueForKey(key)->getString() : std::string();
    }
};
