#pragma once
#include "ConfigManager.h"
#include "ObjectPool.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <optional>

class BulletObj;
class TowerObj;
namespace engine {
class Array;
class Sprite;
}  // namespace engine

// The player layer: places the hero and runs the guns (the main gun every 0.04 s, one gun per
// pet at the pet's interval), moves every shot up each frame and pools the spent ones.
class MyLayer : public engine::Layer {
public:
    static MyLayer* create() { return engine::createObject<MyLayer>(); }
    MyLayer();
    ~MyLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void init_l(float);
    void shoot(float);
    void shootB(int x, int y, int type);
    void shoot_bb_1(float);
    void shoot_bb_2(float);
    void bulletFly(float);
    void removeBullet(BulletObj* bullet);
    void startBullet();
    void endBullet();
    void restartBullet();
    void flick(float seconds, int times);
    // The least of the death visuals: the guns stop and the hero bursts.
    void die();

    // Power-ups picked up from drops; true when the pickup is complete (the drop is used up).
    // A pickup during a running one starts its full time again.
    bool doubleatk(int seconds);
    void doubleatk_end(float);
    bool xiprop(int seconds);
    void xiprop_end(float);
    // The hero's pick-up flash.
    void showGetProp();
    // The banner with the next map's start distance, flying down the screen with the shots.
    void createRecorde(int nextMapStart);
    void clearnRecordLayer();
    engine::Node* recordBanner() const { return m_recordBanner; }

    TowerObj* hero() const { return m_hero; }
    std::size_t pooledCount() const { return bulletPool.freeCount(); }

    uint8_t laserOn = 0;

private:
    BulletObj* takeBullet();
    void fire(BulletObj* bullet, int kind, int damage, float x, float y, int z);
    // Starts the gun of a slot whose pet node exists; false when the pet record is missing.
    bool startPetGun(int slot);

    ObjectPool<int, BulletObj*> bulletPool;
    std::optional<BaobaoCfg> pet1, pet2;
    int pet1Kind = 0, pet2Kind = 0;
    engine::Array* bulletList = nullptr;
    TowerObj* m_hero = nullptr;
    engine::Sprite* clearScreen = nullptr;
    engine::Node* m_recordBanner = nullptr;
};
