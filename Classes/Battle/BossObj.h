#pragma once
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine
class QKSprite;

// The boss of a map: its strength from the need type of the map's start distance, its stay,
// its minions per attack, its looks by map, the health bar; it drops in, flashes when hit,
// leaves downward, and explodes.
class BossObj : public engine::Node {
public:
    static BossObj* create() { return engine::createObject<BossObj>(); }
    ~BossObj() override;
    bool init() override;

    void CreateBoss(int forMap);
    // The arrival: springs into its place at the top in 0.5 s.
    void fly();
    // The exit: springs down below the screen in 10 s.
    void fly2();
    void beAtk();
    void beAtkCallback(engine::Node*, void*);
    // The explosion; when it has played, the enemy layer takes the boss away.
    void Die();
    void DieCallback(engine::Node*, void*);

    // Body picture number and overlay key ("" for none) of the boss of a map.
    static int bodyOf(int forMap);
    static std::string overlayOf(int forMap);

    int map = 0;
    int attack = 0;
    int hp = 0;
    int maxHp = 0;
    float stay = 0;
    int minions = 0;
    engine::Sprite* hpBack = nullptr;
    engine::ProgressTimer* hpBar = nullptr;

    QKSprite* body() const { return m_body; }
    engine::Sprite* overlay() const { return m_overlay; }

private:
    QKSprite* m_body = nullptr;
    engine::Sprite* m_overlay = nullptr;
};
