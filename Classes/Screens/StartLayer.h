#pragma once
// The start screen's layer: a plain layer that shows nothing.
#include "engine/scene/Layer.h"

class StartLayer : public engine::Layer {
public:
    static StartLayer* create() { return engine::createObject<StartLayer>(); }
};
