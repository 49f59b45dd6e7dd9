/*
 * Points the file singleton at the pack and an emptied save folder before the managers load
 * through it. A false return comes only from the configuration tables and leaves the sprite
 * sheets, the design size and the fixed step unset, so callers must stop there.
 */
#include "BenchGame.h"

#include "ConfigManager.h"
#include "ImageManager.h"
#include "ResourceManager.h"
#include "ScreenSize.h"
#include "ShaderManager.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

bool startBenchGame(const std::filesystem::path& saves) {
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetsRoot(GAME_ASSET_PACK);
    files->setWritablePath(saves.string() + "/");
    ResourceManager* resources = ResourceManager::GetInstance();
    resources->setImageType(kImageTypeAndroid);
    resources->init();
    ShaderManager::GetInstance();
    if (!ConfigManager::GetInstance()->init()) return false;
    // A null list is passed over and entries that are not strings are skipped; neither makes the
    // start fail.
    if (engine::Array* sheets = resources->getResList("gameHall"))
        for (engine::Ref* name : *sheets)
            if (auto* sheet = dynamic_cast<engine::String*>(name)) resources->loadResourceFromPList(sheet->getString());
    SCREEN_WIDTH = 480;
    SCREEN_HIGH = 800;
    engine::Director::getInstance()->setFixedDeltaTime(1.0f / 56);
    return true;
}
