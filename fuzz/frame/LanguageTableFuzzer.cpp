// The language table gives every text the screens show: a table of any bytes is read or left
// empty, and each of its keys gives a text.
#include <cstddef>
#include <cstdint>

#include "FrameFuzzing.h"
#include "FuzzFiles.h"
#include "ResourceManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& directory = frameFuzzingDirectory();
    writeBytes(directory + "language_chs.plist", data, size);
    ResourceManager* resources = ResourceManager::GetInstance();
    resources->setLocale(kLocaleChinese);
    engine::Dictionary* table = engine::Dictionary::createWithData(reinterpret_cast<const char*>(data), size);
    volatile std::size_t sink = resources->getLocalizedString("").size();
    for (const std::string& key : table ? table->allKeys() : std::vector<std::string>())
        sink = sink + resources->getLocalizedString(key).size();
    engine::AutoreleasePool::shared().drain();
    return 0;
}
