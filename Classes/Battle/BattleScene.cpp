/*
 * Sets up a run and decides which of its layers stand still at a given moment. init resets the
 * shared battle_data before it builds the layers, and registerBattleScene gives the scene factory
 * and the data host their ways in. The pause and resume variants differ in the layers they name
 * and mostly go through setRunning, which also switches touch input. The two resume methods that
 * can be called while something else holds the battle check for that first and then wake only part
 * of it.
 */
#include "BattleScene.h"

#include "BackgroundLayer.h"
#include "CheckScene.h"
#include "EnemyLayer.h"
#include "FrameDataHost.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "QKSoundManager.h"
#include "SceneFactory.h"
#include "SceneManager.h"
#include "TouchLayer.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "battle_data.h"
#include "engine/base/FinalCast.h"

// Callers test the result for null, since the current scene may be a different one.
BattleScene* SceneManager::getBattleScene() { return engine::finalCast<BattleScene>(getCurrentScene()); }

void registerBattleScene() {
    setSceneCreator(kSceneBattle, []() -> engine::Scene* { return BattleScene::create(); });
    setSceneCreator(kSceneCheck, []() -> engine::Scene* { return CheckScene::create(); });
    // Each step looks up the live battle when it is called and does nothing without one. The steps
    // are registered once and outlive a single run, so they must not capture a scene or layer
    // pointer.
    FrameDataHost::HudSteps steps;
    steps.openHonorAward = [](int list, int entry) {
        if (BattleScene* battle = SceneManager::getBattleScene())
            battle->uiLayer()->createHonnorCompleteLayer(list, entry);
    };
    steps.finishRunToResult = [] {
        if (BattleScene* battle = SceneManager::getBattleScene()) battle->uiLayer()->goHomeFin();
    };
    steps.finishPaidRevive = [] {
        if (BattleScene* battle = SceneManager::getBattleScene()) battle->uiLayer()->autoFuhuo2();
    };
    steps.resumeBattle = [] {
        if (UiLayer::_instance) UiLayer::_instance->resumegame();
    };
    FrameDataHost::shared()->setHudSteps(steps);
}

BattleScene::~BattleScene() = default;

bool BattleScene::init() {
    // The reset comes before the layers are created, so that what they read while being built
    // belongs to this run and not to the last one.
    initBattleData();
    m_backgroundLayer = BackgroundLayer::create();
    addChild(m_backgroundLayer, 1);
    m_myLayer = MyLayer::create();
    addChild(m_myLayer, 2);
    m_propLayer = PropLayer::create();
    addChild(m_propLayer, 3);
    m_enemyLayer = EnemyLayer::create();
    addChild(m_enemyLayer, 4);
    m_uiLayer = UiLayer::create();
    addChild(m_uiLayer, 5);
    m_touchLayer = TouchLayer::create();
    addChild(m_touchLayer, 6);
    BaseScene::init(1);
    return true;
}

// Not harmless to repeat: each call takes 1 through subTili and throws away the run's distance and
// coins.
void BattleScene::initBattleData() {
    battle_data* data = battle_data::getInstance();
    data->setFuhuoId(0);
    UserInfo::GetInstance()->subTili(1);
    data->runDistance = 0;
    data->mapPassed = 0;
    UserInfo::GetInstance()->mapDistance = 0;
    data->resultReachedDistance = data->resultRunDistance = data->resultCoins = 0;
    data->runCoins = 0;
    // Opens the run for booking. recordR refuses to book while this is set, so it has to be
    // cleared together with the counters.
    data->runBooked = 0;
    data->chuzhanStep = 1;
    data->potionAvailable = 1;
    data->recove_BattleHp();
    data->recove_BattleAtk();
    data->recove_BattleDef();
}

void BattleScene::onEnter() {
    BaseScene::onEnter();
    QKSoundManager::sharedManager()->playbackgroundMusic(1);
    QKSoundManager::sharedManager()->setBackgroundVolume(0.5f);
}

void BattleScene::onExit() {
    leaveAndPurge();
    QKSoundManager::sharedManager()->playbackgroundMusic(2);
    QKSoundManager::sharedManager()->setBackgroundVolume(1.5f);
}

engine::Layer* BattleScene::getBaseLayer() { return m_uiLayer; }

void BattleScene::setRunning(std::initializer_list<engine::Node*> layers, bool running) {
    for (engine::Node* layer : layers) {
        if (running)
            layer->resumeSchedulerAndActions();
        else
            layer->pauseSchedulerAndActions();
    }
    // Touch handling follows the flag even when the touch layer is not in the list. That separates
    // its timers and actions, which the list governs, from its input.
    m_touchLayer->setTouchEnabled(running);
}

void BattleScene::pauseAll() {
    // The HUD layer is left out, so its own timers and actions go on while the battle is paused.
    setRunning({m_backgroundLayer, m_myLayer, m_enemyLayer, m_touchLayer, m_propLayer}, false);
}

void BattleScene::resumeAll() {
    // A first-use tutorial holds the battle until its OK, whatever resumes it meanwhile (the
    // pause menu, the shockwave offer): the pickup pass would take its drop a second time.
    if (m_myLayer->isFirstOpen()) {
        // Only the player layer wakes. Going round setRunning also leaves touch input as it was,
        // and getPropResumeAll thaws the rest later.
        m_myLayer->resumeSchedulerAndActions();
        return;
    }
    // A downed hero's world stays as the death left it, under the revive box or until the next
    // hero takes over: only the hero, the HUD and the revive's clock run, and the revive itself
    // resumes the rest.
    if (m_touchLayer->isDead()) {
        // The layers are resumed one by one because setRunning would also switch touch input back
        // on.
        for (engine::Node* layer : {static_cast<engine::Node*>(m_myLayer), static_cast<engine::Node*>(m_uiLayer),
                                    static_cast<engine::Node*>(m_touchLayer)})
            layer->resumeSchedulerAndActions();
        return;
    }
    // The HUD is named here although pauseAll does not stop it, so this call also thaws a HUD that
    // another pause variant froze.
    setRunning({m_backgroundLayer, m_myLayer, m_enemyLayer, m_uiLayer, m_touchLayer, m_propLayer}, true);
}

void BattleScene::getPropPauseAll() {
    // The player layer is missing from the list and keeps running while the rest of the battle
    // waits for the pickup to finish.
    setRunning({m_backgroundLayer, m_enemyLayer, m_uiLayer, m_touchLayer, m_propLayer}, false);
}

void BattleScene::getPropResumeAll() {
    // A tutorial closed under the pause menu leaves the battle to the menu's "go on".
    if (m_uiLayer->isPaused()) {
        // Only the HUD gets going again, as the menu needs it; the other layers and touch input
        // stay off until resumeAll.
        m_uiLayer->resumeSchedulerAndActions();
        return;
    }
    setRunning({m_backgroundLayer, m_enemyLayer, m_uiLayer, m_touchLayer, m_propLayer}, true);
}

void BattleScene::fuhuoPauseAll() {
    // The touch layer is not named, so its timers and actions keep running, but setRunning still
    // turns its touch handling off.
    setRunning({m_backgroundLayer, m_myLayer, m_enemyLayer, m_uiLayer, m_propLayer}, false);
}

void BattleScene::fuhuoResumeAll() {
    setRunning({m_backgroundLayer, m_myLayer, m_enemyLayer, m_uiLayer, m_propLayer}, true);
}
