#pragma once
// The pop-up of a picked-up coin or bundle: the coin sign and the amount, fading out as it
// rises. Recycled through the drop layer's pop-up pool.
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class ScoreObj : public engine::Node {
public:
    static ScoreObj* create() { return engine::createObject<ScoreObj>(); }
    bool init() override;

    // Re-skins a new or recycled pop-up for a coin (1) or bundle (11 to 16) kind, opaque again.
    void CreateScore(int kind);
    // Both pictures fade out over 1 s.
    void fadeOut();

private:
    engine::Node* m_holder = nullptr;
    engine::Sprite* m_sign = nullptr;
    engine::Sprite* m_amount = nullptr;
};
