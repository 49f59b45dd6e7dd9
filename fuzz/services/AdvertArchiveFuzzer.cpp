// Hostile archives: unpacking any bytes must not crash, and must never write beside the
// target folder (a climbing entry would show up next to it).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AdvertArchive.h"
#include "FuzzFiles.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = makeScratchDirectory("advert-fuzz");
    const std::string archive = root + "a.zip";
    const std::string folder = root + "out/";
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder + "inner/", error);
    writeBytes(archive, data, size);
    AdvertArchive::uncompress(archive, folder + "inner/", 1u << 20);
    for (const auto& item : fs::directory_iterator(root))
        if (item.path().filename() != "a.zip" && item.path().filename() != "out") std::abort();
    for (const auto& item : fs::directory_iterator(folder))
        if (item.path().filename() != "inner") std::abort();
    return 0;
}
