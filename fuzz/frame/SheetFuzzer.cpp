// Sprite sheets come with downloaded packages too: a sheet of any bytes adds the frames it can
// read, over its named texture or a given one, and each frame makes a sprite.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FrameFuzzing.h"
#include "FuzzFiles.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

// The frame names are the sheet's keys under "frames", read here as the cache reads them.
void makeSpritesOfEveryFrame(const uint8_t* data, size_t size) {
    engine::Dictionary* root = engine::Dictionary::createWithData(reinterpret_cast<const char*>(data), size);
    engine::Dictionary* frames = root ? root->dictionaryForKey("frames") : nullptr;
    if (!frames) return;
    for (const std::string& name : frames->allKeys()) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
        if (!sprite) continue;
        volatile float sink = sprite->getContentSize().width + sprite->getTextureRect().origin.y;
        (void)sink;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& directory = frameFuzzingDirectory();
    static const std::string texture = [&] {
        // The sheet's default texture is the picture beside it of the same name.
        std::filesystem::copy_file(GAME_ASSET_PACK "/boom.png", directory + "sheet.png");
        return directory + "sheet.png";
    }();
    const std::string sheet = directory + "sheet.plist";
    writeBytes(sheet, data, size);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(sheet, texture);
    makeSpritesOfEveryFrame(data, size);
    cache->removeSpriteFramesFromFile(sheet);
    cache->addSpriteFramesWithFile(sheet);
    makeSpritesOfEveryFrame(data, size);
    cache->removeSpriteFrames();
    engine::AutoreleasePool::shared().drain();
    return 0;
}
