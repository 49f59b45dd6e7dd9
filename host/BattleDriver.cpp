#include "BattleDriver.h"

#include "BattleScene.h"
#include "BossBulletObj.h"
#include "BossObj.h"
#include "EnemyLayer.h"
#include "EnemyObj.h"
#include "MyLayer.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "StateReport.h"
#include "StoneObj.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "UiLayer.h"
#include "battle_data.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/GLView.h"

#include <cmath>

namespace host {

namespace {

using engine::Director;
using Phase = engine::TouchDispatcher::Phase;

constexpr int kLanes = 5;
constexpr float kLaneHalfWidth = 48;
constexpr float kStoneThreat = 1e7f;
constexpr float kFingerStep = 12;  // points a frame; the hero moves 1.8 times as far
constexpr float kFingerY = 120;
constexpr int kRetapFrames = 56;

class BattleBot : public engine::Ref {
public:
    void update(float) {
        BattleScene* scene = SceneManager::getBattleScene();
        if (scene != battle_) {
            // A new battle: no finger is down in it yet.
            battle_ = scene;
            down_ = false;
            boxFrames_ = 0;
        }
        if (scene) steer(scene);
    }

private:
    // Threat of each lane: hit points of the enemies still above the hero, stones, and the boss.
    int safestLane(BattleScene* scene, float heroX, float heroY) const {
        float threat[kLanes] = {};
        EnemyLayer* enemies = scene->enemyLayer();
        float laneX[kLanes];
        for (int lane = 0; lane < kLanes; ++lane) laneX[lane] = enemies->getX(lane + 1);
        for (engine::Ref* object : *battle_data::getInstance()->enemyList) {
            auto* enemy = static_cast<EnemyObj*>(object);
            if (enemy->getPositionY() < heroY - 30) continue;
            for (int lane = 0; lane < kLanes; ++lane)
                if (std::fabs(enemy->getPositionX() - laneX[lane]) < kLaneHalfWidth)
                    threat[lane] += static_cast<float>(std::max(enemy->hp, 1));
        }
        for (const StoneObj* stone : enemies->stones()) {
            for (int lane = 0; lane < kLanes; ++lane)
                if (std::fabs(stone->getPositionX() + 37.5f - laneX[lane]) < 75) threat[lane] += kStoneThreat;
        }
        // Boss shots weigh as enemies of the shot's attack; a leaving boss as a stone under its body.
        for (engine::Ref* object : *battle_data::getInstance()->bossBulletList) {
            auto* shot = static_cast<BossBulletObj*>(object);
            if (shot->getPositionY() < heroY - 30) continue;
            for (int lane = 0; lane < kLanes; ++lane)
                if (std::fabs(shot->getPositionX() + 24 - laneX[lane]) < kLaneHalfWidth)
                    threat[lane] += static_cast<float>(std::max(shot->attack, 1));
        }
        if (const BossObj* boss = enemies->getBoss(); boss && !enemies->bossMode) {
            for (int lane = 0; lane < kLanes; ++lane) {
                const float x = laneX[lane];
                // The hero's box runs 57 right of its lane's x; ten points to spare either side.
                if (x + 67 > boss->getPositionX() && x < boss->getPositionX() + 167.5f) threat[lane] += kStoneThreat;
            }
        }
        int best = 0;
        for (int lane = 1; lane < kLanes; ++lane) {
            const bool lower = threat[lane] < threat[best];
            const bool nearer =
                threat[lane] == threat[best] && std::fabs(laneX[lane] - heroX) < std::fabs(laneX[best] - heroX);
            if (lower || nearer) best = lane;
        }
        return best + 1;
    }

    void steer(BattleScene* scene) {
        TowerObj* hero = scene->myLayer() ? scene->myLayer()->hero() : nullptr;
        TouchLayer* touch = scene->touchLayer();
        engine::GLView* view = Director::getInstance()->getOpenGLView();
        if (scene->myLayer()->isFirstOpen()) {
            // A power-up's first-use box: read, then OK, as a player would; again after a while
            // when a tap went astray. The box may open while steering is off (the shockwave).
            if (down_) view->handleTouch(Phase::Ended, touchId_, {fingerX_, kFingerY});
            down_ = false;
            if (boxFrames_++ % kRetapFrames == 0)
                tap(view, {static_cast<float>(SCREEN_WIDTH / 2), static_cast<float>(SCREEN_HIGH / 2) + 49.98f});
            return;
        }
        boxFrames_ = 0;
        if (!hero || !touch->isControlOn()) return;
        const bool enabled = touch->isTouchEnabled();
        if (!enabled) {
            down_ = false;  // a paused layer lost the finger; the next one is a new touch
            return;
        }
        if (!down_) {
            ++touchId_;
            fingerX_ = 240;
            view->handleTouch(Phase::Began, touchId_, {fingerX_, kFingerY});
            down_ = true;
            return;
        }
        const float target = scene->enemyLayer()->getX(safestLane(scene, hero->getPositionX(), hero->getPositionY()));
        const float gap = (target - hero->getPositionX()) / 1.8f;
        float step = std::fmax(-kFingerStep, std::fmin(kFingerStep, gap));
        if (std::fabs(gap) < 0.5f) {
            // A new player's first-drag hint waits for the finger to move, as a player's would.
            if (!scene->uiLayer()->newerHint()) return;
            step = 1;
        }
        fingerX_ += step;
        view->handleTouch(Phase::Moved, touchId_, {fingerX_, kFingerY});
    }

    void tap(engine::GLView* view, const engine::Vec2& at) {
        ++touchId_;
        view->handleTouch(Phase::Began, touchId_, at);
        view->handleTouch(Phase::Ended, touchId_, at);
    }

    BattleScene* battle_ = nullptr;  // compared only, never used
    bool down_ = false;
    int boxFrames_ = 0;  // frames the first-use box has been open
    int touchId_ = 0;
    float fingerX_ = 240;
};

Json::Value battleState() {
    Json::Value state(Json::objectValue);
    battle_data* data = battle_data::getInstance();
    state["distance"] = data->runDistance;
    state["coins"] = data->runCoins;
    state["health"] = data->get_BattleHp();
    state["lineupStep"] = data->chuzhanStep;
    state["hero"] = data->getChuzhanId();
    state["enemies"] = static_cast<Json::UInt>(data->enemyList->count());
    state["stones"] = static_cast<Json::UInt>(data->stoneList->count());
    state["shots"] = static_cast<Json::UInt>(data->bulletList->count());
    BattleScene* scene = SceneManager::getBattleScene();
    state["running"] = scene != nullptr;
    if (scene) {
        state["kills"] = scene->touchLayer()->killCount();
        state["dead"] = scene->touchLayer()->isDead();
        state["sprinting"] = scene->touchLayer()->sprinting != 0;
        state["laser"] = scene->touchLayer()->laserOn != 0;
        state["tutorial"] = scene->myLayer()->isFirstOpen();
        state["reviveBox"] = scene->uiLayer()->fuhuoBox() != nullptr;
        state["waves"] = scene->enemyLayer()->getWaveNumber();
        state["pooled"] = static_cast<Json::UInt>(scene->enemyLayer()->pooledCount() + scene->myLayer()->pooledCount());
        const BossObj* boss = scene->enemyLayer()->getBoss();
        Json::Value bossState(Json::objectValue);
        bossState["present"] = boss != nullptr;
        bossState["health"] = boss ? boss->hp : 0;
        state["boss"] = bossState;
    }
    return state;
}

}  // namespace

void addBattleReport() { StateReport::shared().add("battle", battleState); }

void addBattleBot() {
    static BattleBot* bot = new BattleBot();
    Director::getInstance()->getScheduler()->scheduleUpdateForTarget(bot, schedule_selector(BattleBot::update),
                                                                     engine::Scheduler::kSystemPriority + 1);
}

}  // namespace host
