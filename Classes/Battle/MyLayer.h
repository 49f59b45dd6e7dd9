#pragma once
#include "BulletObj.h"
#include "ConfigManager.h"
#include "ObjectPool.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <optional>

class PropObj;
class SpeedupObj;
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
    void shootB(int x, int y, BULLETTYPE type);
    void shoot_bb_1(float);
    void shoot_bb_2(float);
    void bulletFly(float);
    void removeBullet(BulletObj* bullet);
    void startBullet();
    void endBullet();
    void restartBullet();
    void flick(float seconds, int times);
    // A hit the hero survives: a burst pops over it for a second while the background shakes.
    void beHitAni();
    // The hero's death: the explosion, the guns off, the hero node's death and a blinking burst
    // under the same shake.
    void die();
    // The end of either burst: the shake stops and the burst goes.
    void cleanBoom(float);
    // The revive: the hero node shows again and plays its revive, which resumes the battle.
    void fuhuo();
    engine::Sprite* burst() const { return m_burst; }

    // Power-ups picked up from drops (or, for the laser, fired from the stock with no drop);
    // true when the pickup is complete (the drop is used up), false when it opened the kind's
    // first-use tutorial instead. A pickup during a running one starts its full time again.
    bool doubleatk(int seconds, PropObj* drop);
    void doubleatk_end(float);
    bool xiprop(int seconds, PropObj* drop);
    void xiprop_end(float);
    // The shockwave: enemies in the hero's lane die, no stones, guns silent, the background
    // shakes. Refused (still true) while a laser or a sprint runs.
    bool laser(int seconds, PropObj* drop);
    void laser_end(float);

    // The first pickup of a kind (2 sprint, 3 double attack, 4 magnet, 5 shockwave) in the
    // player's life stops the battle, all but this layer, with the kind's tutorial box; its OK
    // runs the effect for the seconds kept here. True when the tutorial opened: the effect
    // function then reports false at once. While one is open no other opens.
    bool startFirstUse(int kind, int seconds, PropObj* drop);
    void openFirstLayer(const engine::Vec2& at, int kind);
    // The tutorial's OK (the button's tag is the kind).
    void closeFirstLayer(engine::Ref* button);
    void speed_up_first(float);
    void double_s_first(float);
    void xi_prop_first(float);
    void jgb_prop_first(float);
    bool isFirstOpen() const { return firstOpen != 0; }
    engine::Node* firstLayer() const { return m_firstLayer; }
    // The sprint: a fast, shaking background, a wave every spawn tick and no stones; the hero
    // rides its vehicle with a wide hit rectangle, guns silent, and kills what it touches. Its
    // end clears the screen; the hero stays untouchable 1.5 s longer. A pickup while one runs
    // is used up without effect.
    bool speed_up(int seconds, PropObj* drop);
    void speed_up_end(float);
    void endSpeedNew(float);
    void speed_up_shark(float);
    // Every enemy on the screen dies with its drop, under the clear-screen sweep.
    void clearScreen();
    // The hero's pick-up flash.
    void showGetProp();
    // The banner with the next map's start distance, flying down the screen with the shots.
    void createRecorde(int nextMapStart);
    void clearnRecordLayer();
    engine::Node* recordBanner() const { return m_recordBanner; }

    TowerObj* hero() const { return m_hero; }
    SpeedupObj* sprintNode() const { return m_sprint; }
    engine::Sprite* clearScreenSprite() const { return m_clearScreen; }
    std::size_t pooledCount() const { return bulletPool.freeCount(); }

    uint8_t laserOn = 0;

private:
    // The tutorial of the kind, its spotlight on the pending drop or else on the hero.
    void openFirstAt(int kind, bool needsDrop);
    void removeFirstLayer();
    BulletObj* takeBullet();
    void fire(BulletObj* bullet, int kind, int damage, float x, float y, int z);
    // While a first-use box holds the collision pass the guns go on: the shots past the top of
    // the screen go back to the pool here, as that pass would have returned them.
    void poolLeftShotsWhileHeld();
    // Starts the gun of a slot whose pet node exists; false when the pet record is missing.
    bool startPetGun(int slot);
    // Shakes the background and puts a fresh burst over the hero until cleanBoom.
    engine::Sprite* showBurst();

    ObjectPool<int, BulletObj*> bulletPool;
    std::optional<BaobaoCfg> pet1, pet2;
    int pet1Kind = 0, pet2Kind = 0;
    engine::Sprite* m_burst = nullptr;  // a child of the hero node while set
    engine::Array* bulletList = nullptr;
    TowerObj* m_hero = nullptr;
    engine::Sprite* m_clearScreen = nullptr;
    SpeedupObj* m_sprint = nullptr;
    engine::Node* m_recordBanner = nullptr;

    // First-use tutorials, by kind - 2.
    int firstSeconds[4] = {};
    engine::RefPtr<PropObj> firstDrop[4];
    engine::Node* m_firstLayer = nullptr;
    uint8_t firstOpen = 0;
    engine::RefPtr<engine::Array> firstPictures;  // the spotlight and the box, made once
};
