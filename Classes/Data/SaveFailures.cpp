/*
 * Keeps the failed saves of this run in one static Record. A failure passed to report() goes on to
 * failed(), which logs and lists it; a success removes that file's entries. failedOnce outlives
 * those removals, so takeNotice() still answers true once even if the file was saved well
 * afterwards.
 */
#include "SaveFailures.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstring>

namespace {

struct Record {
    std::vector<SaveFailure> failures;
    bool failedOnce = false;
    bool noticeTaken = false;
};

Record& record() {
    static Record instance;
    return instance;
}

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool SaveFailures::report(const std::string& path, bool saved, int errorNumber) {
    if (!saved) {
        failed(path, errorNumber ? std::strerror(errorNumber) : "unknown error");
        return false;
    }
    const std::string file = fileName(path);
    auto& failures = record().failures;
    // Entries hold the bare file name, so files of the same name in different directories share
    // their entries, and a good save of one clears both.
    failures.erase(std::remove_if(failures.begin(), failures.end(),
                                  [&](const SaveFailure& failure) { return failure.file == file; }),
                   failures.end());
    return true;
}

void SaveFailures::failed(const std::string& path, const std::string& error) {
    Record& state = record();
    engine::logWarning("save", "cannot save %s: %s", path.c_str(), error.c_str());
    state.failures.push_back({fileName(path), error, engine::Director::getInstance()->getTotalFrames()});
    state.failedOnce = true;
}

bool SaveFailures::takeNotice() {
    Record& state = record();
    if (!state.failedOnce || state.noticeTaken) return false;
    state.noticeTaken = true;
    return true;
}

const std::vector<SaveFailure>& SaveFailures::list() { return record().failures; }

void SaveFailures::reset() { record() = Record(); }
