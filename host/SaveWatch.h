#pragma once
// The player's three save files under random play: after every save (any of them changed on
// disk) the enciphered copy deciphers to the plain file and its sidecar checks.
#include <string>

#include "SaveFileSet.h"

namespace host {

class ViolationLog;

class SaveWatch {
public:
    // The files in the writable directory `dir` (ending with a slash).
    SaveWatch(ViolationLog& log, const std::string& dir);
    // After each frame.
    void check(long frame);

private:
    // Size and change time of the three files, run together.
    std::string stamp() const;

    ViolationLog& log_;
    SaveFileSet files_;
    std::string stamp_;
};

}  // namespace host
