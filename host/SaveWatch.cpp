/*
 * Logs a violation when the three save files stop agreeing. Each check compares a fresh stamp with
 * the last one and reads the files only after a change, so a quiet frame costs just three stat
 * calls.
 */
#include "SaveWatch.h"

#include <sys/stat.h>

#include "ViolationLog.h"

namespace host {

SaveWatch::SaveWatch(ViolationLog& log, const std::string& dir)
    : log_(log), files_(dir + "user.xml", dir + "user.xml.crypto") {}

std::string SaveWatch::stamp() const {
    std::string text;
    for (const std::string& path : {files_.plainPath(), files_.copyPath(), files_.sidecarPath()}) {
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) {
            text += "-;";
            continue;
        }
        // The nanoseconds and the inode also reveal a rewrite of equal size within one second, or
        // a file replaced by a rename.
        text += std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
                std::to_string(info.st_mtim.tv_nsec) + ":" + std::to_string(info.st_ino) + ";";
    }
    return text;
}

void SaveWatch::check(long frame) {
    std::string now = stamp();
    if (now == stamp_) return;
    // Kept before the checks, so one bad save is logged once and not again on each later frame.
    stamp_ = std::move(now);
    if (stamp_ == "-;-;-;") return;  // nothing saved yet
    if (files_.check() != SaveFileSet::State::Valid) {
        log_.add(frame, "saves agree", "the copy's sidecar does not check");
        return;
    }
    std::string plain, deciphered;
    if (!SaveFileSet::readWhole(files_.plainPath(), plain) || !files_.decipherCopy(deciphered) || plain != deciphered)
        log_.add(frame, "saves agree", "the copy does not decipher to the plain file");
}

}  // namespace host
