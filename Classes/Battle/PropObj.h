#pragma once
// A drop of a killed enemy: a coin (kind 1), a coin bundle (11 to 16) or a power-up (2 sprint,
// 3 double attack, 4 magnet, 5 laser). It jumps out of the kill point and falls below the
// screen unless the hero picks it up first. Recycled through the drop layer's pool.
#include "engine/scene/Node.h"

class QKSprite;

class PropObj : public engine::Node {
public:
    static PropObj* create() { return engine::createObject<PropObj>(); }
    bool init() override;

    // Re-skins a new or recycled drop as the kind.
    void CreateProp(int kind);
    // One jump of 1.5 s to a random x below the screen.
    void Fly();
    void setPropSelector(bool on) { selector = on ? 1 : 0; }
    // The run coins a coin or bundle is worth; 0 for a power-up.
    static int coinsOf(int kind);

    int kindCopy = 0;
    int kind = 0;
    int value = 0;
    uint8_t selector = 0;
    int createdKind = 0;

private:
    QKSprite* m_sprite = nullptr;
};
