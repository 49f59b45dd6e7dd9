/*
 * Resolves names to full paths, reads whole files and keeps the writable folder. Folders are
 * stored with a trailing slash, so paths are built by plain concatenation. Lookups go to the disk
 * each time, and getFileData() takes its path as it stands, without the search folders.
 */
#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// An empty folder stays empty: a slash added to the "" search entry would turn the assets root
// into the file system root.
std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool isFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string currentDirectory() {
    std::error_code error;
    const auto here = std::filesystem::current_path(error);
    return error ? std::string("./") : withSeparator(here.string());
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : writablePath_(currentDirectory()) {}

// Kept absolute, so a found path is absolute and finding it again gives the same path.
void FileUtils::setAssetsRoot(const std::string& folder) {
    std::error_code error;
    // With /app as the current directory, "data/../res" becomes /app/res and then gets its slash.
    const auto absolute = std::filesystem::absolute(folder.empty() ? "." : folder, error).lexically_normal();
    assetsRoot_ = error ? withSeparator(folder) : withSeparator(absolute.string());
    ++searchGeneration_;
}

void FileUtils::addSearchPath(const std::string& folder, bool front) {
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), withSeparator(folder));
    ++searchGeneration_;
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    for (std::string& folder : folders) folder = withSeparator(folder);
    searchPaths_ = std::move(folders);
    ++searchGeneration_;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isFile(name) ? name : std::string();
    for (const std::string& folder : searchPaths_) {
        // With root /app/, folder "hd/" and name "a.png" give /app/hd/a.png, while a folder
        // starting with a slash ignores the root.
        const std::string base = !folder.empty() && folder.front() == '/' ? folder : assetsRoot_ + folder;
        std::string candidate = base + name;
        if (isFile(candidate)) return candidate;
    }
    return {};
}

std::string FileUtils::getFileData(const std::string& path, bool* ok) const {
    std::string bytes;
    std::ifstream in;
    if (isFile(path)) in.open(path, std::ios::binary);
    // The last chunk is usually short: read() then fails, but gcount() still counts bytes to keep.
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    // Reading a stream that was never opened also sets eof, hence the is_open() test. An empty
    // file counts as read, so only *ok tells it from a failure.
    const bool read = in.is_open() && in.eof() && !in.bad();
    if (ok) *ok = read;
    return read ? bytes : std::string();
}

std::string FileUtils::folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void FileUtils::setWritablePath(const std::string& folder) {
    writablePath_ = folder.empty() ? currentDirectory() : withSeparator(folder);
}

}  // namespace engine
