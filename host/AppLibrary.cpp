/*
 * Packs the game's report setup, nativeInit and a server URL setter into one GameLibrary.
 */
#include "AppReport.h"
#include "CurlManager.h"
#include "GameLibrary.h"
#include "NativeInit.h"

namespace host {

GameLibrary appLibrary() {
    return GameLibrary{addAppReport, nativeInit,
                       [](const std::string& url) { CurlManager::sharedManager()->setServerUrl(url); }};
}

}  // namespace host
