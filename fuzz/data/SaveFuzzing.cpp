/*
 * Builds the environment shared by the save fuzzers once per process, then writes a fresh player
 * save into it on request.
 */
#include "SaveFuzzing.h"

#include <cstdlib>

#include "ConfigManager.h"
#include "DataManager.h"
#include "FuzzFiles.h"
#include "XmlFile.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"

const std::string& saveFuzzingDirectory() {
    // Kept past static destruction: the exit handler removes it.
    static const std::string& directory = *new std::string([] {
        const std::string scratch = makeScratchDirectory("savefuzz");
        // Both paths must be set before the managers start: the configuration comes from the
        // assets, and the save manager works in the scratch directory.
        engine::FileUtils::getInstance()->setAssetsRoot(GAME_ASSET_PACK);
        engine::FileUtils::getInstance()->setWritablePath(scratch);
        if (!ConfigManager::GetInstance()->init()) std::abort();
        engine::AutoreleasePool::shared().drain();
        DataManager::GetInstance()->init();
        return scratch;
    }());
    return directory;
}

void writeValidSaveWithPets(const std::string& petList) {
    // Fetching the directory also runs the setup if no caller has done so yet.
    const std::string& directory = saveFuzzingDirectory();
    XmlFile doc;
    if (!doc.createXmlFile(directory + "user.xml")) std::abort();
    doc.setFileProP(directory + "user.xml.crypto");
    doc.setIntegerForKey("user_RecodeLevel", 3);
    doc.setStringForKey("BaoBao", petList);
    if (!doc.flush()) std::abort();
}
