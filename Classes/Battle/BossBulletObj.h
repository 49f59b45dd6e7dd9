#pragma once
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// A boss shot: an aimed one (kind 1) flies through the hero's place at firing time and as far
// again; a fan shot (kinds 11 to 13) flies to its fixed point below the screen in 7 s.
// Recycled through the enemy layer's boss-shot pool.
class BossBulletObj : public engine::Node {
public:
    static BossBulletObj* create() { return engine::createObject<BossBulletObj>(); }
    ~BossBulletObj() override;
    bool init() override;

    void CreatBullet(int shotKind) { kind = shotKind; }
    void setBulletAtk(int value) { attack = value; }
    // Pattern 1 aimed, 2 the fan; from the shot's own position.
    void Fly(int pattern);

    int kind = 0;
    int attack = 0;

private:
    engine::Sprite* m_sprite = nullptr;
};
