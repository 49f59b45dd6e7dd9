#pragma once
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine
class QKSprite;

// One enemy: kind, attack, hit points, fall speed and wave, with its body, tier overlay and
// health bar. Set up once, then given a new life by CreateEnemy each time the pool hands it out.
class EnemyObj : public engine::Node {
public:
    static EnemyObj* create() { return engine::createObject<EnemyObj>(); }
    ~EnemyObj() override;
    bool init() override;

    void CreateEnemy(int kind, int waveNumber);
    void Fly(float, int) {}
    void beAtk();
    void beAtkCallback(engine::Node*, void*);
    void Die();
    void DieCallback(engine::Node*, void*);

    // Body picture number and overlay key ("" for none) of a kind.
    static int bodyOf(int kind);
    static std::string overlayOf(int kind);

    int type = 0;
    int atk = 0;
    int hp = 0;
    int maxHp = 0;
    float speed = 0;
    int waveNumber = 0;
    engine::Sprite* hpBack = nullptr;
    engine::ProgressTimer* hpBar = nullptr;

    QKSprite* body() const { return m_body; }
    engine::Sprite* overlay() const { return m_overlay; }

private:
    QKSprite* m_body = nullptr;
    engine::Sprite* m_overlay = nullptr;
    // The idle and hit animations of the look kind (the kind of this life); none before the first.
    std::string m_idleName;
    std::string m_hitName;
};
