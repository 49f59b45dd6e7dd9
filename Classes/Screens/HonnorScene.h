#pragma once
// Scene 11, the honor screen: its one layer on the scene base.
#include "HonnorLayer.h"
#include "ScreenScene.h"

class HonnorScene : public ScreenScene<HonnorLayer> {
public:
    static HonnorScene* create() { return engine::createObject<HonnorScene>(); }
};
