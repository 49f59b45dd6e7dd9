#pragma once
#include "engine/scene/Node.h"

namespace engine {
class Layer;
}
class FlickerSprite;
class QKSprite;

// The hero on the battle screen: the avatar of the hero now flying, the pets of its two slots
// beside it, the magnet ring and the pick-up flash, and its death and revive animations.
class TowerObj : public engine::Node {
public:
    static TowerObj* create() { return engine::createObject<TowerObj>(); }
    ~TowerObj() override;
    bool init() override;

    void createBB();
    void createBBSP(int petId, engine::Node* petNode);
    void startSpeed(int);
    void stopSpeed();
    void xiStart();
    void xiEnd();
    // The shockwave's beam above the hero (one at a time); heroes 4 to 7 add 51 sparks.
    void laserStart();
    void laserEnd();
    void getPropSp();
    void setVistableBodySp(engine::Node*, void*);
    void die();
    void DieCallback(engine::Node*, void*);
    void fuhuo();
    void fuhuoCallback(engine::Node*, void*);
    void fuhuoCallback2(float);

    FlickerSprite* body() const { return m_body; }
    engine::Layer* petNode1() const { return m_pet1; }
    engine::Layer* petNode2() const { return m_pet2; }
    engine::Layer* magnetRing() const { return m_ring; }
    engine::Layer* beam() const { return m_beam; }
    // The hero now shown carries a magnet for its whole life (heroes 2 and 7).
    bool hasOwnMagnet() const { return m_ownMagnet; }

private:
    void registerAvatar(int hero);
    void showMagnetFor(int hero);

    FlickerSprite* m_body = nullptr;
    engine::Layer* m_pet1 = nullptr;
    engine::Layer* m_pet2 = nullptr;
    engine::Layer* m_ring = nullptr;
    QKSprite* m_flash = nullptr;
    engine::Layer* m_beam = nullptr;
    bool m_ownMagnet = false;
};
