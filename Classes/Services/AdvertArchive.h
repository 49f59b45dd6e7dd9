#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Unpacks the advert archive (a ZIP file) into a folder, refusing anything that could write
// outside it or fill the disk: entry names with a ".." segment, a leading separator, a
// backslash or control characters, names too long for the name buffer, more than the entry
// cap, and more bytes in all than the size cap.
class AdvertArchive {
public:
    static constexpr std::size_t kNameBufferSize = 512;
    static constexpr std::uint64_t kMaxUnpackedBytes = 16u << 20;
    static constexpr int kMaxEntries = 1024;

    // True when every entry was written; on false the folder may hold part of the archive,
    // so callers unpack into a folder of their own and throw it away on failure.
    static bool uncompress(const std::string& archivePath, const std::string& folder,
                           std::uint64_t maxUnpackedBytes = kMaxUnpackedBytes);

    static bool isSafeEntryName(const char* name, std::size_t length);
};
