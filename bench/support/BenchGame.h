#pragma once
// The game's data and pictures for a benchmark, loaded as the app's launch and loading screen
// load them: the built asset pack, a fresh save folder under the temporary directory, the
// image and language tables, the shaders, the configuration tables, the hall's sprite sheets,
// the design size and frames at the fixed step of 1/56 s.
#include <filesystem>
#include <string>

// False when the configuration tables do not load. The save folder is emptied first.
bool startBenchGame(const std::filesystem::path& saves);
