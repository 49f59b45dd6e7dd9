#pragma once
// Stand-ins for the scenes whose screens are not built yet, so that every scene id can be
// entered: a screen scene on the scene base with an empty screen layer, one type per id. A
// real screen registers its own creator for the id (registerScreens) and takes its stand-in
// out of the factory's table.
#include "BaseLayer.h"
#include "SceneID.h"
#include "ScreenScene.h"

template <SceneID id>
class PendingScene : public ScreenScene<BaseLayer> {
public:
    static PendingScene* create() { return engine::createObject<PendingScene>(); }
};
