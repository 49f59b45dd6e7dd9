/*
 * Returns the name itself when stat finds a regular file there, else an empty string.
 */
#include "engine/render/AssetPath.h"

#include <sys/stat.h>

namespace engine {

std::string resolveAssetPath(const std::string& name) {
    struct stat info {};
    return !name.empty() && stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? name : std::string();
}

}  // namespace engine
