#pragma once
#include <string>

namespace engine {

// The full path of an asset named by the game, through the file utilities' search paths;
// "" when no such file exists.
std::string resolveAssetPath(const std::string& name);

}  // namespace engine
