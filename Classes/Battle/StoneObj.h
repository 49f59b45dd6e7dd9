#pragma once
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class QKSprite;

enum STONE_TYPE { STONE_AIMED = 0, STONE_LANE = 1 };

// A falling stone: first a warning line with a flashing alert (1.25 s), then the stone, which
// joins the battle's stone list only then and so neither falls nor hits before.
class StoneObj : public engine::Node {
public:
    static StoneObj* create() { return engine::createObject<StoneObj>(); }
    ~StoneObj() override;
    bool init() override;

    void CreateStone(STONE_TYPE kind);
    void Fly(float flySpeed, int x);
    void CreateStoneStep2(engine::Node*, void*);
    void startFly();

    int damage = 99999;
    float speed = 20.0f;

    QKSprite* stoneSprite() const { return m_stone; }
    QKSprite* alertSprite() const { return m_alert; }
    engine::Sprite* lineSprite() const { return m_line; }

private:
    QKSprite* m_stone = nullptr;
    QKSprite* m_alert = nullptr;
    engine::Sprite* m_line = nullptr;
    float m_flySpeed = 0;
    int m_flyX = 0;
};
