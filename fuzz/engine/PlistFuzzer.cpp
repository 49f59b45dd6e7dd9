// Property lists also arrive in downloaded packages: any bytes must parse or fail cleanly.
#include <cstddef>
#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/support/PlistReader.h"

namespace {

// Touches every value, so a malformed tree shows up under the sanitizers.
std::size_t walk(const engine::Ref* object) {
    if (auto* text = dynamic_cast<const engine::String*>(object)) return text->length() + (text->intValue() & 1);
    std::size_t total = 1;
    if (auto* array = dynamic_cast<const engine::Array*>(object))
        for (const engine::Ref* item : *array) total += walk(item);
    if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(object))
        for (const auto& entry : *dictionary) total += entry.first.size() + walk(entry.second);
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Ref* root = engine::plist::readData(reinterpret_cast<const char*>(data), size);
    if (root) {
        volatile std::size_t sink = walk(root);
        (void)sink;
        root->release();
    }
    return 0;
}
