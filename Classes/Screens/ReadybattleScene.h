/*
 * Wraps ReadybattleLayer in a ScreenScene so the scene factory can create it.
 */
#pragma once
// Scene 13, the pre-battle screen.
#include "ReadybattleLayer.h"
#include "ScreenScene.h"

class ReadybattleScene : public ScreenScene<ReadybattleLayer> {
public:
    static ReadybattleScene* create() { return engine::createObject<ReadybattleScene>(); }
};
