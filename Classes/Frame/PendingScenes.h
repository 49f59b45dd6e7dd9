#pragma once
// The scenes of the screens that are not built yet: each is its screen's scene on the scene
// base with an empty screen layer, so that every scene id can be entered. Each goes when its
// screen lands.
#include "BaseLayer.h"
#include "ScreenScene.h"
#include "engine/scene/Scene.h"

#define PENDING_SCENE(Name)                                                   \
    class Name : public ScreenScene<BaseLayer> {                              \
    public:                                                                   \
        static Name* create() { return engine::createObject<Name>(); }        \
    };

PENDING_SCENE(FirstScene)
PENDING_SCENE(PetScene)
PENDING_SCENE(ShopScene)
PENDING_SCENE(UserinfoScene)
PENDING_SCENE(CharScene)
PENDING_SCENE(HonnorScene)
PENDING_SCENE(LoginScene)
PENDING_SCENE(ReadybattleScene)

#undef PENDING_SCENE

// The start screen: a plain engine scene with one empty layer; nothing enters it.
class StartLayer : public engine::Layer {
public:
    static StartLayer* create() { return engine::createObject<StartLayer>(); }
};

class StartScene : public engine::Scene {
public:
    static StartScene* create() { return engine::createObject<StartScene>(); }
    bool init() override {
        addChild(StartLayer::create());
        return true;
    }
    void onExit() override;
};
