/*
 * Walks a ZIP file's entries in stored order with minizip, checking each name before building a
 * path from it, then making the directories and copying the data. One byte budget runs through all
 * the entries, so many small files count the same as one large one. The first failure ends the
 * walk, and the handles are closed by their owners on each way out.
 */
#include "AdvertArchive.h"

#include <unzip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

struct ArchiveCloser {
    void operator()(void* archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool makeDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories() returns false for a directory that already exists, so success is judged
    // by the error code and by what is now at the path.
    return !error && std::filesystem::is_directory(path, error);
}

// Copies the open entry to the target file; fails when the entry is corrupt (including a
// checksum mismatch at its end), longer than it declared, or beyond the byte budget.
bool writeEntry(void* archive, const std::string& target, std::uint64_t declaredSize, std::uint64_t& budget) {
    // Opening with "wb" empties an existing file, so a later entry of the same name replaces the
    // earlier one.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(target.c_str(), "wb"));
    if (!file) return false;
    char chunk[8192];
    std::uint64_t written = 0;
    for (;;) {
        int read = unzReadCurrentFile(archive, chunk, sizeof chunk);
        if (read < 0) return false;
        if (read == 0) break;
        written += static_cast<std::uint64_t>(read);
        // Tested before the chunk is written and before the subtraction, so no excess reaches the
        // file and the unsigned budget cannot wrap. An entry declared as 10000 bytes may arrive as
        // 8192 and then 1808, but not a byte more.
        if (written > declaredSize || static_cast<std::uint64_t>(read) > budget) return false;
        budget -= static_cast<std::uint64_t>(read);
        if (std::fwrite(chunk, 1, static_cast<size_t>(read), file.get()) != static_cast<size_t>(read)) return false;
    }
    // release() keeps the deleter from closing the file twice. The result matters because buffered
    // data may fail to reach the disk only now, and the size test catches an entry that ended
    // early.
    return std::fclose(file.release()) == 0 && written == declaredSize;
}

}  // namespace

bool AdvertArchive::isSafeEntryName(const char* name, std::size_t length) {
    if (length == 0 || length >= kNameBufferSize || name[0] == '/') return false;
    std::size_t segmentStart = 0;
    // Running on to i == length checks the last segment too, which no '/' ends. "a/../b" is
    // refused at i = 4, while "a..b" passes as a single four-character segment.
    for (std::size_t i = 0; i <= length; ++i) {
        if (i == length || name[i] == '/') {
            if (i - segmentStart == 2 && name[segmentStart] == '.' && name[segmentStart + 1] == '.') return false;
            segmentStart = i + 1;
            continue;
        }
        // As a signed char, bytes above 0x7f would be negative and fail the test below; unsigned,
        // they pass, so non-ASCII names are accepted.
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    }
    return true;
}

bool AdvertArchive::uncompress(const std::string& archivePath, const std::string& folder,
                               std::uint64_t maxUnpackedBytes) {
    Archive archive(unzOpen64(archivePath.c_str()));
    if (!archive) return false;
    unz_global_info64 global;
    if (unzGetGlobalInfo64(archive.get(), &global) != UNZ_OK || global.number_entry > kMaxEntries) return false;

    std::uint64_t budget = maxUnpackedBytes;
    for (ZPOS64_T entry = 0; entry < global.number_entry; ++entry) {
        // Opening the archive already stands on the first entry, so only later rounds move on.
        if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return false;
        char name[kNameBufferSize];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(archive.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        // A name longer than the buffer arrives cut and unterminated: refuse it before reading it.
        if (!isSafeEntryName(name, info.size_filename)) return false;
        // Plain joining: `folder` has to end with a separator.
        std::string target = folder + std::string(name, info.size_filename);

        // A trailing slash marks a directory entry. The index is valid because the name check
        // refuses an empty name.
        if (name[info.size_filename - 1] == '/') {
            if (!makeDirectories(target)) return false;
            continue;
        }
        // Writers often leave out directory entries; the parents lie inside the folder by the name rules.
        if (!makeDirectories(std::filesystem::path(target).parent_path().string())) return false;
        if (unzOpenCurrentFile(archive.get()) != UNZ_OK) return false;
        bool written = writeEntry(archive.get(), target, info.uncompressed_size, budget);
        // The entry is closed even after a failed copy, and the result counts because minizip
        // reports a checksum mismatch on closing.
        bool closed = unzCloseCurrentFile(archive.get()) == UNZ_OK;
        if (!written || !closed) return false;
    }
    return true;
}
