/*
 * Gives a fuzzer a private folder and a way to put its input there as a file. makeScratchDirectory
 * adds each folder it makes to one shared list, and a handler registered on the first call deletes
 * them all at exit.
 */
#include "FuzzFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace {

// Kept past static destruction: the exit handler reads them.
std::vector<std::string>& directories() {
    static auto* made = new std::vector<std::string>();
    return *made;
}

void removeDirectories() {
    std::error_code error;
    for (const std::string& directory : directories()) std::filesystem::remove_all(directory, error);
}

}  // namespace

std::string makeScratchDirectory(const char* prefix) {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp fills in the six X's in place, so pattern holds the real path from here on.
    if (!mkdtemp(pattern.data())) std::abort();
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(removeDirectories); });
    directories().push_back(pattern);
    return pattern + "/";
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::error_code error;
    // The stream could not open over a folder, so whatever stands there goes first.
    std::filesystem::remove_all(path, error);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeBytes(const std::string& path, const uint8_t* data, size_t size) {
    writeBytes(path, std::string(reinterpret_cast<const char*>(data), size));
}
