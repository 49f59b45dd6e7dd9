#pragma once
// Scene 6, the pet hub: its one layer on the scene base.
#include "PetLayer.h"
#include "ScreenScene.h"

class PetScene : public ScreenScene<PetLayer> {
public:
    static PetScene* create() { return engine::createObject<PetScene>(); }
};
