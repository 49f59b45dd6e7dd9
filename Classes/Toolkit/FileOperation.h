#pragma once
#include <cstddef>
#include <string>

// File helpers and the salted MD5 sidecar that guards the player's enciphered save. Every member
// works on its arguments alone and may be called without an instance; the file and directory
// helpers are also safe on a worker thread.
class FileOperation {
public:
    // Results of md5_file and md5_checkFile. For the two open failures errno still holds the
    // reason, so a caller can tell a missing file (ENOENT) from another I/O error.
    enum SidecarResult {
        kSidecarOk = 0,           // written / matches
        kFileUnreadable = 1,      // the file cannot be opened for reading
        kSidecarUnavailable = 2,  // the sidecar cannot be written / opened for reading
        kSidecarMismatch = 3,     // (check only) the sidecar does not match
    };
    static constexpr size_t kSidecarLength = 32;

    static FileOperation* shareManager();

    // True when the file can be opened for reading.
    static bool checkFile(const std::string& path);
    // Writes the bytes to directory + name, replacing the file whole (a temporary file renamed
    // over it, so a crash leaves the old file or the new one). False when it could not.
    static bool saveFile(const char* data, size_t length, const std::string& directory, const std::string& name);
    // Writes path + ".md5": the 32 lowercase hex characters of the salted digest of the file.
    static int md5_file(const std::string& path);
    // Compares path + ".md5" with the salted digest of the file; bytes after the first 32 of
    // the sidecar are ignored, a shorter sidecar does not match.
    static int md5_checkFile(const std::string& path);
    static bool checkDirectory(const std::string& path);
    // Creates the directory with mode 0777; true when created or already there.
    static bool createDirectory(const std::string& path);
    // The whole file at the writable directory + name; empty when it cannot be read.
    static std::string getFileByName(const std::string& name);
    // 0 when the file was absent or removed, -1 when removal failed.
    static int removeFile(const std::string& path);

    // Replaces the file at path with the bytes: written to path + ".tmp", flushed to disk and
    // renamed over path. False (and the old file untouched) when any step fails.
    static bool writeFileAtomic(const std::string& path, const void* bytes, size_t length);

private:
    FileOperation() = default;
};
