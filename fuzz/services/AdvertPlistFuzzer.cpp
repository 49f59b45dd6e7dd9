// The advert package's "update.plist" comes from the advert server: any bytes there leave the
// local version readable text, or as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AdvertManager.h"
#include "FuzzFiles.h"
#include "engine/base/AutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static AdvertManager* manager = [] {
        AdvertManager* made = AdvertManager::create(makeScratchDirectory("advert-plist-fuzz"));
        made->retain();
        return made;
    }();
    writeBytes(std::string(manager->getLocalAdvertFolder()) + "update.plist", data, size);
    manager->loadLocalAdvert();
    volatile std::size_t sink = manager->getLocalVersion().size();
    (void)sink;
    engine::AutoreleasePool::shared().drain();
    return 0;
}
