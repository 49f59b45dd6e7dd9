#include "SaveFuzzing.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ConfigManager.h"
#include "DataManager.h"
#include "XmlFile.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"

const std::string& saveFuzzingDirectory() {
    // Kept past static destruction: the exit handler removes it.
    static const std::string& directory = *new std::string([] {
        // Memory-backed when the system has it: saves flush to disk, which would be most of the time.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "savefuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(saveFuzzingDirectory()); });
        engine::FileUtils::getInstance()->setAssetsRoot(GAME_ASSET_PACK);
        engine::FileUtils::getInstance()->setWritablePath(pattern);
        if (!ConfigManager::GetInstance()->init()) std::abort();
        engine::AutoreleasePool::shared().drain();
        DataManager::GetInstance()->init();
        return pattern + "/";
    }());
    return directory;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::remove_all(path);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeValidSaveWithPets(const std::string& petList) {
    const std::string& directory = saveFuzzingDirectory();
    XmlFile doc;
    if (!doc.createXmlFile(directory + "user.xml")) std::abort();
    doc.setFileProP(directory + "user.xml.crypto");
    doc.setIntegerForKey("user_RecodeLevel", 3);
    doc.setStringForKey("BaoBao", petList);
    if (!doc.flush()) std::abort();
}
