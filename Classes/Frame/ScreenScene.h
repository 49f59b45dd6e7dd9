#pragma once
// The scene of one screen: its layer (made by the layer's create()) at z 0 as the base
// layer, on the scene base. Entering is the engine's entry; leaving is the engine's leave
// and a purge of the cached data (the scene switch has already removed the children).
#include "BaseScene.h"

template <class ScreenLayer>
class ScreenScene : public BaseScene {
public:
    bool init() override {
        m_layer = ScreenLayer::create();
        if (!m_layer) return false;
        addChild(m_layer, 0);
        return BaseScene::init(1);
    }
    engine::Layer* getBaseLayer() override { return m_layer; }
    void onExit() override { leaveAndPurge(); }

protected:
    ScreenLayer* m_layer = nullptr;
};
