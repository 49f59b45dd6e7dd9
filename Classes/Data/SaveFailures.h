#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The saves of this run that failed, so that neither the player nor a test is left believing
// a lost save was kept. Every file the game writes reports here: a failure is listed (with
// its file name, the system's error text and the frame) and logged; a good save of the same
// file clears that file's entries. The first failure of the run raises a notice, which the
// frame layer takes once to tell the player. GL thread only.
struct SaveFailure {
    std::string file;
    std::string error;
    uint64_t frame = 0;
};

class SaveFailures {
public:
    // Records the outcome of a save of path and answers `saved`; on failure, errorNumber is the
    // errno it ended on.
    static bool report(const std::string& path, bool saved, int errorNumber);
    static void failed(const std::string& path, const std::string& error);
    static const std::vector<SaveFailure>& list();
    // True once per run, at the first call after a save failed.
    static bool takeNotice();
    // Forgets the failures and the notice (a new run, in tests).
    static void reset();
};
