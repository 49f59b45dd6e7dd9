#pragma once
// Scene 9, the hero list: its one layer on the scene base.
#include "CharLayer.h"
#include "ScreenScene.h"

class CharScene : public ScreenScene<CharLayer> {
public:
    static CharScene* create() { return engine::createObject<CharScene>(); }
};
