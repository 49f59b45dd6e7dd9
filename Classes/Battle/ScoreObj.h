#pragma once
// The pop-up of a picked-up coin or bundle (the coin sign and the amount, fading out as it
// rises), or the banner of a power-up (its title alone, sliding across). Recycled through the
// drop layer's pop-up pool.
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class ScoreObj : public engine::Node {
public:
    static ScoreObj* create() { return engine::createObject<ScoreObj>(); }
    bool init() override;

    // Re-skins a new or recycled pop-up for a coin (1), bundle (11 to 16) or power-up (2 to 5)
    // kind, opaque again.
    void CreateScore(int kind);
    // Both pictures fade out over 1 s, after the delay.
    void fadeOut(float delay);
    engine::Sprite* sign() const { return m_sign; }
    engine::Sprite* amount() const { return m_amount; }

private:
    engine::Node* m_holder = nullptr;
    engine::Sprite* m_sign = nullptr;
    engine::Sprite* m_amount = nullptr;
};
