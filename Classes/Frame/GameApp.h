#pragma once
// The application: the launch (the start-up sequence ending on the loading screen) and the
// app leaving for the background and coming back.
#include "engine/base/Application.h"

class GameApp : private engine::Application {
public:
    GameApp() = default;
    // Runs the engine's application: the launch handler, once.
    bool run() { return engine::Application::run(); }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
