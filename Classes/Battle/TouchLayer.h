#pragma once
#include "Edges.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <vector>

class BackgroundLayer;
class BossBulletObj;
class BossObj;
class BulletObj;
class EnemyLayer;
class EnemyObj;
class MyLayer;
class PropLayer;
class PropObj;
class ScoreObj;
class StoneObj;
class TowerObj;
class UiLayer;
namespace engine {
class Action;
class Array;
}  // namespace engine

// The top of the battle: the finger's steering, the collision pass of every frame with the
// damage it deals, the hero's death with its take-over, and the 0.2 s distance tick.
class TouchLayer : public engine::Layer {
public:
    static TouchLayer* create() { return engine::createObject<TouchLayer>(); }
    TouchLayer();
    ~TouchLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;
    // A quick release sideways throws the hero on; a quick swipe up fires a shockwave from the
    // stock (not while a laser or a sprint runs). One release can do both.
    void fling(TowerObj* hero, double dx, double dt);
    void swipeUp(float dy, double dt);

    void initM(float);
    void refresh(float);
    void refresh_ui(float);
    void refresh_enemy_buttle();
    // The boss's part of the pass, while boss time lasts: the laser and the player's shots on
    // the boss, its shots and its body on the hero, its leaving below the screen.
    void refresh_boss();
    // Boss time ends; the boss explodes and goes, with its 57 drops when killed (reward).
    void killBoss(BossObj* boss, bool reward);
    void disBossBulletObj(BossBulletObj* shot);
    void disBossObj(BossObj* boss);
    bool isBossTime() const { return bossTime; }
    void hitMe(int damage);
    // Drops: one random drop of a kill; the 70 coins of a treasure enemy; the pickup pass of
    // every frame; a drop leaving the list (flying to the hero first under the magnet).
    void dropProp(int x, int y);
    void dropPropSp(int x, int y);
    // Every enemy of the wave or an older one dies with a drop roll; one line-clear flash.
    void disLineEnemy(int wave, int y, int x);
    // The end of a sprint: every enemy on the screen dies with a drop roll (those already below
    // it just go); one line-clear flash across the middle.
    void clearCreen(int y);
    void refresh_prop();
    void disPropObj(PropObj* drop, bool noFly);
    void disPropObj2(engine::Node* drop);
    // A pop-up off the list and back into its pool.
    void disScoreObj(ScoreObj* popup);
    void creatWudi(float seconds);
    void endWudi(float);
    void fuhuo(float);
    void fuhuoDH(int hero, int kind);
    void setIsBossTime(bool on) { bossTime = on; }
    void beginTouch() { controlOn = 1; }
    // The least of a kill: the enemy leaves the list and plays its death.
    void killEnemy(EnemyObj* enemy);

    void disBulletObj(BulletObj* bullet);
    void disStoneObj(StoneObj* stone);
    void disEnemyObj(EnemyObj* enemy, bool killed);

    void setDead(bool on) { dead = on; }
    bool isDead() const { return dead; }
    bool isInvincible() const { return invincible; }
    bool isControlOn() const { return controlOn; }
    int killCount() const { return kills; }
    engine::Node* heroBanner() const { return banner; }

    uint8_t sprinting = 0;
    uint8_t laserOn = 0;

private:
    // Death with a drop roll, whatever the enemy's kind; the height it died at.
    int killWithDrop(EnemyObj* enemy);
    // The player's shots on one enemy, in the list's order: each hit takes the shot away and
    // deals its damage; true when the enemy died of it.
    bool shotsHit(EnemyObj* enemy, const Edges& enemyBox);
    // Every kill's start: counted, its bar hidden, off the list, into its death animation.
    void endEnemy(EnemyObj* enemy);

    uint8_t controlOn = 0;
    uint8_t dragging = 0;
    double touchStartTime = 0;
    // Held, so stopping a throw that has already ended and been released is safe.
    engine::RefPtr<engine::Action> flingAction;
    engine::Vec2 lastPoint, startPoint;
    MyLayer* myLayer = nullptr;
    EnemyLayer* enemyLayer = nullptr;
    UiLayer* uiLayer = nullptr;
    PropLayer* propLayer = nullptr;
    BackgroundLayer* backgroundLayer = nullptr;
    engine::Array* bulletList = nullptr;
    engine::Array* enemyList = nullptr;
    engine::Array* stoneList = nullptr;
    engine::Node* banner = nullptr;
    uint8_t dead = 0;
    uint8_t invincible = 0;
    int hero3Revived = 0;
    int hero6Revived = 0;
    bool bossTime = false;
    int kills = 0;
    // The shots of this pass with their rectangles, held; a shot taken away is left null.
    struct ShotBox {
        Edges box;
        engine::RefPtr<BulletObj> shot;
    };
    std::vector<ShotBox> m_shots;
    size_t m_shotsGone = 0;
    Edges m_shotsReach;  // covers every shot of m_shots
};
