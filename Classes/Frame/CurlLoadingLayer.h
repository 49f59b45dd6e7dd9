#pragma once
#include "engine/scene/Layer.h"

// A full-screen busy layer with the crab spinner; while its touch is on it takes and swallows
// every touch. Nothing in the game puts one up.
class CurlLoadingLayer : public engine::Layer {
public:
    static CurlLoadingLayer* create();
    bool init() override;

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch*) override { return true; }
    void touchMoved(engine::Touch*) override {}
    void touchEnded(engine::Touch*) override {}
};
