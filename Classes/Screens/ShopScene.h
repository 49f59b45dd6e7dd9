#pragma once
// Scene 7, the shop: its one layer on the scene base.
#include "ScreenScene.h"
#include "ShopLayer.h"

class ShopScene : public ScreenScene<ShopLayer> {
public:
    static ShopScene* create() { return engine::createObject<ShopScene>(); }
};
