#pragma once
#include <functional>
#include <string>

namespace host {

// How the host starts the library, the way the Android side does: onLoad once when the
// library is loaded, then nativeInit(width, height) on the frame thread each time a GL
// surface is made (the first time starts the application; later times follow a lost context).
struct GameLibrary {
    std::function<void()> onLoad;
    std::function<void(int width, int height)> nativeInit;
    // The game server's base URL, given before onLoad (the desktop's stand-in for the build's
    // server setting); a library without a server leaves it empty.
    std::function<void(const std::string& url)> setServerUrl;
};

// The director as the game's launch sets it up, for the host's own applications: the shared
// view at 480 × 800 with show-all, no statistics, frames of 1/56 s, the 2D projection.
void setUpDirector();

// The game itself.
GameLibrary appLibrary();
// The host's own small demo (--start-scene demo).
GameLibrary demoLibrary();
// One of each UI-kit widget on a page (--start-scene gallery).
GameLibrary galleryLibrary();

}  // namespace host
