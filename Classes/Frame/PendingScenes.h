#pragma once
// Stand-ins for the scenes whose screens are not built yet, so that every scene id can be
// entered: a screen scene on the scene base, one type per id. A real screen registers its own
// creator for the id (registerScreens) and takes its stand-in out of the factory's table.
//
// The stand-ins of the screens that lead back to the hall (heroes, upgrades, pets, shop and
// honors) show their page frame, whose home button goes to the hall, and turn the back key on,
// which goes there too; the others are empty.
#include "BaseLayer.h"
#include "PbLayer.h"
#include "SceneID.h"
#include "ScreenScene.h"

constexpr bool returnsToHall(SceneID id) {
    return id == kSceneChar || id == kSceneUserinfo || id == kScenePet || id == kSceneShop || id == kSceneHonnor;
}

template <SceneID id>
class PendingLayer : public BaseLayer {
public:
    static PendingLayer* create() { return engine::createObject<PendingLayer>(); }
    bool init() override {
        if (!BaseLayer::init()) return false;
        if (returnsToHall(id)) {
            setKeypadEnabled(true);
            PbLayer::setBaseLayer(this);
            PbLayer::createBg(id);
        }
        return true;
    }
};

template <SceneID id>
class PendingScene : public ScreenScene<PendingLayer<id>> {
public:
    static PendingScene* create() { return engine::createObject<PendingScene>(); }
};
