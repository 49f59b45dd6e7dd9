// The advert script comes from the advert server: any text runs to its end or fails with a
// report, within its time and memory, and reaches nothing but the game's binding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AdvertScript.h"
#include "FuzzFiles.h"
#include "engine/base/AutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string script = makeScratchDirectory("advert-script-fuzz") + "advert.lua";
    writeBytes(script, data, size);
    AdvertScript::run(script);
    engine::AutoreleasePool::shared().drain();
    return 0;
}
