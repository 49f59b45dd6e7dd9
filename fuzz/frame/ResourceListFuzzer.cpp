// The resource lists name the sheets each screen loads: a list file of any bytes is read or
// refused, and every list it names loads and unloads whatever of it exists.
#include <cstddef>
#include <cstdint>

#include "FrameFuzzing.h"
#include "FuzzFiles.h"
#include "ResourceManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/sprite/SpriteFrameCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& directory = frameFuzzingDirectory();
    ResourceManager* resources = ResourceManager::GetInstance();
    static const bool imageTable = (resources->setImageType(kImageTypeAndroid), true);
    (void)imageTable;
    writeBytes(directory + resources->getLocalImageString("LoadingPlist"), data, size);
    if (resources->init()) {
        resources->loadResource();
        engine::Dictionary* lists = engine::Dictionary::createWithData(reinterpret_cast<const char*>(data), size);
        for (const std::string& name : lists ? lists->allKeys() : std::vector<std::string>()) {
            resources->loadResourcesFromPList(resources->getResList(name));
            resources->unloadResource(name);
        }
    }
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::AutoreleasePool::shared().drain();
    return 0;
}
