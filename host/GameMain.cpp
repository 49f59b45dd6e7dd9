/*
 * Turns the command line into a configured Host and runs it. Options and the input script are read
 * first, and a failure in either ends the run with code 2. Reports, the frame clock, the bot and
 * the start scene are then registered before the Host is built, and the frame drivers are added
 * last, just before run().
 */
#include "GameMain.h"

#include <filesystem>
#include <memory>
#include <string>

#include "BattleDriver.h"
#include "DeviceClock.h"
#include "GameLibrary.h"
#include "HeapTuning.h"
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

namespace host {

int runGame(int argc, char** argv, FrameDriver* planted) {
    returnLargeBlocksToSystem();
    HostOptions options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        engine::logWarning("game", "%s", error.c_str());
        return 2;
    }
    InputScript script;
    if (!options.script.empty() && !script.load(options.script, error)) {
        engine::logWarning("game", "%s", error.c_str());
        return 2;
    }
    addPlayerReport();
    addRunReport();
    addBattleReport();
    addNodeReport();
    // Static, so the log outlives this call, and the monkey can keep writing to it by reference.
    static ViolationLog violations;  // "violations" is in every report, empty without the monkey
    std::unique_ptr<Monkey> monkey;
    if (options.monkey) {
        std::error_code failed;
        // A missing directory counts as empty. The error code overload keeps an unreadable one
        // from throwing; it then counts as not empty.
        addRichSave(!std::filesystem::exists(options.dataDir) || std::filesystem::is_empty(options.dataDir, failed));
        // Without a seed of its own the run takes the monkey's number, so monkey 7 also means seed
        // 7. This must happen before the options go to the Host.
        if (!options.seed) options.seed = options.monkey;
        monkey = std::make_unique<Monkey>(*options.monkey, violations, options.dataDir + "/");
    }
    if (options.headless) runDeviceClockOnFrames();
    if (options.bot) addBattleBot();
    const bool ownScene = options.startScene == "demo" || options.startScene == "gallery";
    // Any start scene other than the two named ones is read as a numeric scene id.
    if (!options.startScene.empty() && !ownScene) addSceneStart(static_cast<SceneID>(std::stol(options.startScene)));
    Host game(options, std::move(script),
              options.startScene == "demo"      ? demoLibrary()
              : options.startScene == "gallery" ? galleryLibrary()
                                                : appLibrary());
    // A planted fault acts on each frame before the monkey looks at it.
    if (monkey && planted) game.addDriver(planted);
    if (monkey) game.addDriver(monkey.get());
    return game.run();
}

}  // namespace host
