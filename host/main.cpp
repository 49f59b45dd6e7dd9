// The desktop and headless program: runs the library's frames as the Android side would.
#include <filesystem>
#include <memory>
#include <string>

#include "BattleDriver.h"
#include "DeviceClock.h"
#include "GameLibrary.h"
#include "Host.h"
#include "HostOptions.h"
#include "InputScript.h"
#include "Monkey.h"
#include "NodeReport.h"
#include "PlayerReport.h"
#include "RichSave.h"
#include "RunReport.h"
#include "SceneStart.h"
#include "ViolationLog.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    host::HostOptions options;
    std::string error;
    if (!host::parseOptions(argc, argv, options, error)) {
        engine::logWarning("game", "%s", error.c_str());
        return 2;
    }
    host::InputScript script;
    if (!options.script.empty() && !script.load(options.script, error)) {
        engine::logWarning("game", "%s", error.c_str());
        return 2;
    }
    host::addPlayerReport();
    host::addRunReport();
    host::addBattleReport();
    host::addNodeReport();
    static host::ViolationLog violations;  // "violations" is in every report, empty without the monkey
    std::unique_ptr<host::Monkey> monkey;
    if (options.monkey) {
        std::error_code failed;
        host::addRichSave(!std::filesystem::exists(options.dataDir) ||
                          std::filesystem::is_empty(options.dataDir, failed));
        if (!options.seed) options.seed = options.monkey;
        monkey = std::make_unique<host::Monkey>(*options.monkey, violations, options.dataDir + "/");
    }
    if (options.headless) host::runDeviceClockOnFrames();
    if (options.bot) host::addBattleBot();
    const bool ownScene = options.startScene == "demo" || options.startScene == "gallery";
    if (!options.startScene.empty() && !ownScene)
        host::addSceneStart(static_cast<SceneID>(std::stol(options.startScene)));
    host::Host game(options, std::move(script),
                    options.startScene == "demo"      ? host::demoLibrary()
                    : options.startScene == "gallery" ? host::galleryLibrary()
                                                      : host::appLibrary());
    game.setDriver(monkey.get());
    return game.run();
}
