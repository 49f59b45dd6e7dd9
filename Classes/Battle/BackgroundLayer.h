#pragma once
#include "engine/scene/Layer.h"

#include <cstdint>

namespace engine {
class Sprite;
}

// The bottom of the battle: two copies of the map's picture that leapfrog downwards every
// frame (BattleCfg::back_ground_speed points), shaking sideways while a shake mode is on.
class BackgroundLayer : public engine::Layer {
public:
    static BackgroundLayer* create() { return engine::createObject<BackgroundLayer>(); }
    ~BackgroundLayer() override;

    void update(float dt) override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void startShakeMode() { shakeMode = 1; }
    void endShakeMode() { shakeMode = 0; }

    engine::Sprite* sprite1() const { return m_sprite1; }
    engine::Sprite* sprite2() const { return m_sprite2; }

private:
    engine::Sprite* m_sprite1 = nullptr;
    engine::Sprite* m_sprite2 = nullptr;
    uint8_t shakeSide = 1;
    uint8_t shakeMode = 0;
};
