/*
 * Binds UserinfoLayer to the shared scene base and adds only a create().
 */
#pragma once
// Scene 8, the upgrade screen.
#include "ScreenScene.h"
#include "UserinfoLayer.h"

class UserinfoScene : public ScreenScene<UserinfoLayer> {
public:
    static UserinfoScene* create() { return engine::createObject<UserinfoScene>(); }
};
