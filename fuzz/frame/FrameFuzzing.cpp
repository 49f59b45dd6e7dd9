/*
 * Sets up the scratch folder and file search on the first call; later calls return the same
 * string, so files written there persist between inputs.
 */
#include "FrameFuzzing.h"

#include "FuzzFiles.h"
#include "engine/platform/FileUtils.h"

const std::string& frameFuzzingDirectory() {
    static const std::string directory = [] {
        const std::string scratch = makeScratchDirectory("framefuzz");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setAssetsRoot(GAME_ASSET_PACK);
        files->setWritablePath(scratch);
        files->addSearchPath(scratch, true);
        return scratch;
    }();
    return directory;
}
