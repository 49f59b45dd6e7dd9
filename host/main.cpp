// The desktop and headless program: runs the library's frames as the Android side would.
#include <string>

#include "BattleDriver.h"
#include "GameLibrary.h"
#include "Host.h"
#include "HostOptions.h"
#include "InputScript.h"
#include "PlayerReport.h"
#include "RunReport.h"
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
    if (options.startScene == "3") host::addBattleDriver(options.headless, options.bot, options.seed);
    host::Host game(options, std::move(script),
                    options.startScene == "demo"      ? host::demoLibrary()
                    : options.startScene == "gallery" ? host::galleryLibrary()
                                                      : host::appLibrary());
    return game.run();
}
