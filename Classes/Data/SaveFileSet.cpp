/*
 * Replaces three files as one set and recovers when a kill cuts that short. save() writes the new
 * files beside the old ones under ".new" names, and commitStaged() renames them in a fixed order,
 * so the ".new" files left behind tell repair() how far an earlier save got. save() runs repair()
 * first, so that leftovers are finished or removed before new files are staged. check() judges the
 * copy by its sidecar, and decipherCopy() wins the plain bytes back from the copy.
 */
#include "SaveFileSet.h"

#include "AES.h"
#include "CryptoKeys.h"
#include "FileOperation.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <utility>

namespace {

// lstat does not follow links, so a link whose target is gone still counts as something at the
// path.
bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

bool isPlainFile(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Makes the renames in the file's directory durable.
void syncDirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool moveFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    engine::logWarning("save", "cannot rename %s: errno %d", from.c_str(), errno);
    return false;
}

std::string encipher(std::string bytes) {
    AES(SaveCryptoKey).Cipher(bytes.data(), bytes.size());
    return bytes;
}

SaveFileSet::State classify(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) {
        // Only ENOENT means that no file is there. Any other error must not look like absence, or
        // an existing save could be taken for a missing one.
        return errno == ENOENT ? SaveFileSet::State::Missing : SaveFileSet::State::Unavailable;
    }
    return S_ISREG(info.st_mode) ? SaveFileSet::State::Valid : SaveFileSet::State::Unavailable;
}

}  // namespace

SaveFileSet::SaveFileSet(std::string plainPath, std::string copyPath)
    : m_plain(std::move(plainPath)), m_copy(std::move(copyPath)) {}

bool SaveFileSet::readWhole(const std::string& path, std::string& bytes) {
    if (!isPlainFile(path)) return false;
    bool read = false;
    bytes = engine::FileUtils::getInstance()->getFileData(path, &read);
    return read;
}

bool SaveFileSet::replaceable(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (S_ISREG(info.st_mode)) return true;
    // lstat succeeded and left no error of its own, so one is set here for save() to pass on.
    errno = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
    return false;
}

// A failed save ends on the errno that stopped it, for the caller's report.
bool SaveFileSet::save(const std::string& plainBytes) {
    // All three targets are tested before anything is written, since a rename onto a directory
    // would fail with the set half replaced.
    for (const std::string& path : {m_plain, m_copy, sidecarPath()}) {
        if (!replaceable(path)) {
            const int error = errno;
            engine::logWarning("save", "%s is in the way of a save; nothing written", path.c_str());
            errno = error;
            return false;
        }
    }
    repair();
    const std::string copy = encipher(plainBytes);
    const std::string stagedCopy = staged(m_copy);
    // The order matters: the sidecar is made last, from the staged copy, so a staged ".md5" means
    // that the plain file and the copy were both written whole.
    const bool stagedAll = FileOperation::writeFileAtomic(staged(m_plain), plainBytes.data(), plainBytes.size()) &&
                           FileOperation::writeFileAtomic(stagedCopy, copy.data(), copy.size()) &&
                           FileOperation::md5_file(stagedCopy) == FileOperation::kSidecarOk;
    if (!stagedAll) {
        // Logging and removing files can change errno, so it is kept aside and put back for the
        // caller.
        const int error = errno;
        engine::logWarning("save", "cannot write %s: errno %d; previous save kept", m_plain.c_str(), error);
        removeStaged();
        errno = error;
        return false;
    }
    commitStaged();
    // The plain file is renamed last and commitStaged() stops at the first failed move of the
    // others, so its staged name is gone only when the whole set is in place.
    return !exists(staged(m_plain));
}

// The renames run copy, sidecar, plain: once the copy is in place the staged sidecar and plain
// file are complete, so repair() can always finish the set.
void SaveFileSet::commitStaged() {
    const std::string stagedCopy = staged(m_copy);
    if (exists(stagedCopy) && !moveFile(stagedCopy, m_copy)) return;
    if (exists(stagedCopy + ".md5") && !moveFile(stagedCopy + ".md5", sidecarPath())) return;
    if (exists(staged(m_plain))) moveFile(staged(m_plain), m_plain);
    syncDirectoryOf(m_plain);
}

// The sidecar vouches for the copy, and the deciphered copy must equal the staged plain file, so
// files from two different saves do not pass as one set.
bool SaveFileSet::stagedSetComplete(const std::string& stagedCopy) const {
    std::string copy, plain;
    if (FileOperation::md5_checkFile(stagedCopy) != FileOperation::kSidecarOk) return false;
    if (!readWhole(stagedCopy, copy) || !readWhole(staged(m_plain), plain)) return false;
    AES(SaveCryptoKey).InvCipher(copy.data(), copy.size());
    return copy == plain;
}

void SaveFileSet::repair() {
    const std::string stagedCopy = staged(m_copy);
    // A staged sidecar means that staging had finished and the sidecar's own rename had not
    // happened yet.
    if (exists(stagedCopy + ".md5")) {
        if (!exists(stagedCopy) && isPlainFile(m_copy) &&
            FileOperation::md5_checkFile(m_copy) != FileOperation::kSidecarOk) {
            // The copy went into place but its sidecar did not: test it against the staged one.
            moveFile(m_copy, stagedCopy);
        }
        if (exists(stagedCopy) && stagedSetComplete(stagedCopy)) {
            commitStaged();
        } else if (!exists(m_copy) && exists(stagedCopy)) {
            // The staged files do not agree and no copy is in place, perhaps because it was moved
            // away for the test above; it goes back so that the test loses nothing.
            moveFile(stagedCopy, m_copy);
        }
    }
    if (exists(staged(m_plain)) && check() == State::Valid) {
        // Copy and sidecar went into place; the plain file had not.
        std::string fromCopy, stagedPlain;
        // The comparison keeps out a staged plain file whose save stopped before its copy was
        // committed: its bytes differ from those in the valid copy.
        if (decipherCopy(fromCopy) && readWhole(staged(m_plain), stagedPlain) && fromCopy == stagedPlain) {
            moveFile(staged(m_plain), m_plain);
            syncDirectoryOf(m_plain);
        }
    }
    removeStaged();
}

void SaveFileSet::removeStaged() {
    const std::string stagedCopy = staged(m_copy);
    for (const std::string& path : {staged(m_plain), stagedCopy, stagedCopy + ".md5"}) {
        std::remove(path.c_str());
        std::remove((path + ".tmp").c_str());
    }
}

SaveFileSet::State SaveFileSet::check() const {
    const State copy = classify(m_copy);
    const State sidecar = classify(sidecarPath());
    if (copy == State::Unavailable || sidecar == State::Unavailable) return State::Unavailable;
    if (copy == State::Missing || sidecar == State::Missing) return State::Missing;
    switch (FileOperation::md5_checkFile(m_copy)) {
        case FileOperation::kSidecarOk: return State::Valid;
        case FileOperation::kSidecarMismatch: return State::Damaged;
        default: return State::Unavailable;
    }
}

bool SaveFileSet::decipherCopy(std::string& plainBytes) const {
    if (!readWhole(m_copy, plainBytes)) return false;
    AES(SaveCryptoKey).InvCipher(plainBytes.data(), plainBytes.size());
    return true;
}

// The three chains move together, so ".bak.N" of each file comes from the same reset even when
// one of them had no file to keep.
void SaveFileSet::keepBackup() {
    const std::string paths[] = {m_plain, m_copy, sidecarPath()};
    // With no file to keep, the chains stay as they are; otherwise repeated resets would push the
    // real backups out with empty places.
    if (std::none_of(std::begin(paths), std::end(paths), isPlainFile)) return;
    for (const std::string& path : paths) {
        std::remove(backupPath(path, kBackups).c_str());
        // Runs from the high number down, 4 to 5 first and 1 to 2 last, so that no move lands on a
        // backup that has not moved yet.
        for (int n = kBackups - 1; n >= 1; --n)
            if (exists(backupPath(path, n))) moveFile(backupPath(path, n), backupPath(path, n + 1));
        if (isPlainFile(path)) moveFile(path, backupPath(path, 1));
    }
    syncDirectoryOf(m_plain);
}

std::string SaveFileSet::backupPath(const std::string& path, int n) { return path + ".bak." + std::to_string(n); }
