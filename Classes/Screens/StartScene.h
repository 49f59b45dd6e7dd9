#pragma once
// Scene 2, the start screen, which nothing enters: a plain engine scene (not on the scene
// base) holding one empty StartLayer. Leaving it purges the engine's cached data.
#include "engine/scene/Scene.h"

class StartScene : public engine::Scene {
public:
    static StartScene* create() { return engine::createObject<StartScene>(); }
    bool init() override;
    void onExit() override;
};
