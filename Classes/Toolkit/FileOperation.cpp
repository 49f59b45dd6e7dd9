/*
 * Reads, writes and checks files through stdio and POSIX calls. Writes of file content go through
 * writeFileAtomic, including the sidecar that md5_file stores. Both sidecar methods get their
 * digest from saltedDigest, so a change to its chunking makes sidecars already on disk mismatch.
 */
#include "FileOperation.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "CryptoKeys.h"
#include "MD5.h"
#include "engine/platform/FileUtils.h"

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// unique_ptr skips its deleter for a null pointer, so a failed open needs no cleanup.
File openFile(const std::string& path, const char* mode) { return File(std::fopen(path.c_str(), mode), &std::fclose); }

// The sidecar digest keeps the chunking of the stored sidecars: the file is read in fgets
// chunks (at most 1023 bytes, ending after a line feed), each chunk is cut at its first zero
// byte, and each is preceded by the salt. An empty file has no chunk, hence no salt.
std::string saltedDigest(FILE* file) {
    MD5 digest;
    char chunk[1024];
    const size_t saltLength = std::strlen(SidecarSalt);
    // A line of 1500 bytes is hashed as salt, 1023 bytes, salt, 477 bytes.
    while (std::fgets(chunk, sizeof chunk, file)) {
        digest.update(SidecarSalt, saltLength);
        digest.update(chunk, std::strlen(chunk));
    }
    return digest.finalize().hexdigest();
}

}  // namespace

FileOperation* FileOperation::shareManager() {
    static FileOperation* instance = new FileOperation();
    return instance;
}

bool FileOperation::checkFile(const std::string& path) { return openFile(path, "rb") != nullptr; }

bool FileOperation::writeFileAtomic(const std::string& path, const void* bytes, size_t length) {
    // The temporary file sits beside the target, since rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    File out = openFile(temporary, "wb");
    if (!out) return false;
    // The order matters: fflush hands stdio's buffer to the system, and fsync then pushes it to
    // disk, before rename gives the data its final name.
    bool written = (length == 0 || std::fwrite(bytes, 1, length, out.get()) == length) && std::fflush(out.get()) == 0 &&
                   fsync(fileno(out.get())) == 0;
    // fclose stands first so that it runs even after a failed write, and release keeps the
    // unique_ptr from closing the stream again.
    written = std::fclose(out.release()) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // remove may overwrite errno, so the reason of the original failure is kept for the
        // caller.
        const int error = errno;
        std::remove(temporary.c_str());
        errno = error;
        return false;
    }
    return true;
}

bool FileOperation::saveFile(const char* data, size_t length, const std::string& directory, const std::string& name) {
    // The two parts are joined without a separator, so the directory has to end with its slash.
    return writeFileAtomic(directory + name, data, length);
}

int FileOperation::md5_file(const std::string& path) {
    File file = openFile(path, "rb");
    if (!file) return kFileUnreadable;
    const std::string digest = saltedDigest(file.get());
    // fgets returns null both at the end and on a read error; this test keeps the digest of a
    // half-read file from being stored.
    if (std::ferror(file.get())) return kFileUnreadable;
    return writeFileAtomic(path + ".md5", digest.data(), digest.size()) ? kSidecarOk : kSidecarUnavailable;
}

int FileOperation::md5_checkFile(const std::string& path) {
    File file = openFile(path, "rb");
    if (!file) return kFileUnreadable;
    File sidecar = openFile(path + ".md5", "rb");
    if (!sidecar) return kSidecarUnavailable;
    const std::string digest = saltedDigest(file.get());
    if (std::ferror(file.get())) return kFileUnreadable;
    char stored[kSidecarLength];
    const size_t got = std::fread(stored, 1, sizeof stored, sidecar.get());
    if (std::ferror(sidecar.get())) return kSidecarUnavailable;  // unreadable is not damaged
    // The length test comes first, so memcmp never reads bytes of stored that fread did not fill.
    const bool matches = got == kSidecarLength && std::memcmp(stored, digest.data(), got) == 0;
    return matches ? kSidecarOk : kSidecarMismatch;
}

bool FileOperation::checkDirectory(const std::string& path) {
    // Opening needs read permission, so an existing directory that cannot be read also gives
    // false.
    DIR* dir = opendir(path.c_str());
    if (!dir) return false;
    closedir(dir);
    return true;
}

bool FileOperation::createDirectory(const std::string& path) {
    // chmod instead of clearing the process-wide umask, which would race other threads.
    if (mkdir(path.c_str(), 0777) != 0) return errno == EEXIST;
    (void)chmod(path.c_str(), 0777);
    return true;
}

std::string FileOperation::getFileByName(const std::string& name) {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
    return engine::FileUtils::getInstance()->getFileData(path);
}

int FileOperation::removeFile(const std::string& path) {
    if (!checkFile(path)) return 0;
    return std::remove(path.c_str()) == 0 ? 0 : -1;
}
