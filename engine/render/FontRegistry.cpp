/*
 * Resolves font names through an alias map held by one shared instance. Construction probes the
 * candidate list once for a default file and points four common names at it; lookups check the
 * disk again on each call.
 */
#include "engine/render/FontRegistry.h"

#include <sys/stat.h>

namespace engine {

namespace {

bool fileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Debian CJK fonts, first found wins (fonts-wqy-microhei is the one scripts/setup installs).
const char* const kCjkFontCandidates[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
};

}  // namespace

FontRegistry* FontRegistry::getInstance() {
    static FontRegistry registry;
    return &registry;
}

FontRegistry::FontRegistry() {
    for (const char* candidate : kCjkFontCandidates)
        if (fileExists(candidate)) {
            defaultFile_ = candidate;
            break;
        }
    // Copies the default chosen just above, which is empty when no candidate exists.
    for (const char* name : {"Arial", "Helvetica", "Marker Felt", "Thonburi"}) aliases_[name] = defaultFile_;
}

void FontRegistry::setAlias(const std::string& name, const std::string& file) { aliases_[name] = file; }

std::string FontRegistry::fileForFont(const std::string& name) const {
    auto found = aliases_.find(name);
    // An alias whose file has gone falls through, so "Arial" is next tried as a path and then
    // becomes the default.
    if (found != aliases_.end() && fileExists(found->second)) return found->second;
    if (fileExists(name)) return name;
    return defaultFile_;
}

}  // namespace engine
