#pragma once
#include "BaseScene.h"

class BackgroundLayer;
class EnemyLayer;
class MyLayer;
class PropLayer;
class TouchLayer;
class UiLayer;

// Scene 3, the run: resets the run's state and stacks background (z 1), player (2), drops (3),
// enemies (4), HUD (5) and touch (6) layers; freezes and thaws them by the pause variants.
class BattleScene final : public BaseScene {
public:
    static BattleScene* create() { return engine::createObject<BattleScene>(); }
    ~BattleScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    engine::Layer* getBaseLayer() override;

    void initBattleData();
    void pauseAll();
    void resumeAll();
    void getPropPauseAll();
    void getPropResumeAll();
    void fuhuoPauseAll();
    void fuhuoResumeAll();
    // Books the finished run into the player's record: pet experience, distance records, coins,
    // the lifetime and weekly counters; saves; and leaves the result screen's three figures in
    // battle_data. A run is booked once: a second call for the same run (a second go-home while
    // an award box is open, say) changes nothing and returns false.
    static bool recordR();

    UiLayer* uiLayer() const { return m_uiLayer; }
    BackgroundLayer* backgroundLayer() const { return m_backgroundLayer; }
    MyLayer* myLayer() const { return m_myLayer; }
    EnemyLayer* enemyLayer() const { return m_enemyLayer; }
    TouchLayer* touchLayer() const { return m_touchLayer; }
    PropLayer* propLayer() const { return m_propLayer; }

private:
    // Pauses or resumes the named layers' own timers and actions, then sets the touch layer's
    // touch handling.
    void setRunning(std::initializer_list<engine::Node*> layers, bool running);

    UiLayer* m_uiLayer = nullptr;
    BackgroundLayer* m_backgroundLayer = nullptr;
    MyLayer* m_myLayer = nullptr;
    EnemyLayer* m_enemyLayer = nullptr;
    TouchLayer* m_touchLayer = nullptr;
    PropLayer* m_propLayer = nullptr;
};

// Puts the battle's scenes (3 and the result screen, 10) in the scene factory and the HUD's
// steps (award boxes, result screen, paid revive) in the frame's data host.
void registerBattleScene();
