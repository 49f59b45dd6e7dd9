#pragma once
// Stand-ins for the scenes whose screens are not built yet, so that every scene id can be
// entered: a screen scene on the scene base with an empty screen layer, one type per id, and
// the start screen's plain engine scene with one empty layer. A real screen registers its own
// creator for the id (registerScreens) and takes its stand-in out of the factory's table.
#include "BaseLayer.h"
#include "SceneID.h"
#include "ScreenScene.h"
#include "engine/scene/Scene.h"

template <SceneID id>
class PendingScene : public ScreenScene<BaseLayer> {
public:
    static PendingScene* create() { return engine::createObject<PendingScene>(); }
};

// Leaving it purges the cached data, as the start screen does.
class PendingStartScene : public engine::Scene {
public:
    static PendingStartScene* create() { return engine::createObject<PendingStartScene>(); }
    bool init() override {
        addChild(engine::Layer::create());
        return true;
    }
    void onExit() override;
};
