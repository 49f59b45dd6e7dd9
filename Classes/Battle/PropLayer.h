#pragma once
#include "engine/scene/Layer.h"

// The layer of the drops and pop-ups; it holds none yet (kills drop nothing so far).
class PropLayer : public engine::Layer {
public:
    static PropLayer* create() { return engine::createObject<PropLayer>(); }
    PropLayer() { retain(); }
    void onExit() override {
        engine::Layer::onExit();
        release();
    }
};
