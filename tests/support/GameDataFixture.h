#pragma once
#include <string>
#include <vector>

#include "TempDir.h"

namespace testsupport {

// A configuration of the game's four tables, small enough to reason about in a test.
struct EnemyRowSpec {
    std::string dis, needType, gl, type, speed;
};
struct HonorSpec {
    std::string md, word, award;
};
struct ConfigSpec {
    std::vector<std::string> mapStarts;  // map 1 first
    std::vector<EnemyRowSpec> enemies;
    std::vector<HonorSpec> honorLists[3];  // "gb", "rec", "recOnce"
};

// Maps start at 0, 500, 1500, then every 1000 m; three enemy rows; honor lists of 3, 3 and 1.
ConfigSpec smallConfig();
// Loads the tables into ConfigManager; false (with ConfigManager's reason) when they fail its
// checks.
bool loadConfig(const ConfigSpec& spec, std::string* error = nullptr);

// A fresh writable directory for the save files, set on the engine's file utilities.
class SaveDirectory : public TempDir {
public:
    SaveDirectory();
};

}  // namespace testsupport
