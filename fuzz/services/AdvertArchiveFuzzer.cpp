// Hostile archives: unpacking any bytes must not crash, and must never write beside the
// target folder (a climbing entry would show up next to it).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AdvertArchive.h"

namespace fs = std::filesystem;

namespace {
std::string root;
void removeRoot() {
    std::error_code error;
    fs::remove_all(root, error);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (root.empty()) {
        std::string pattern = (fs::temp_directory_path() / "advert-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern + "/";
        std::atexit(removeRoot);
    }
    const std::string archive = root + "a.zip";
    const std::string folder = root + "out/";
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder + "inner/", error);
    if (std::FILE* file = std::fopen(archive.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    AdvertArchive::uncompress(archive, folder + "inner/", 1u << 20);
    for (const auto& item : fs::directory_iterator(root))
        if (item.path().filename() != "a.zip" && item.path().filename() != "out") std::abort();
    for (const auto& item : fs::directory_iterator(folder))
        if (item.path().filename() != "inner") std::abort();
    return 0;
}
