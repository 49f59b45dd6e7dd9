// The player layer's shockwave laser: a beam up the hero's lane that kills every enemy in it.
#include "MyLayer.h"

#include "BackgroundLayer.h"
#include "BattleCfg.h"
#include "BattleScene.h"
#include "EnemyLayer.h"
#include "SceneManager.h"
#include "TouchLayer.h"
#include "TowerObj.h"

namespace {
constexpr int kShockwave = 5;
}

bool MyLayer::laser(int seconds, PropObj* drop) {
    if (startFirstUse(kShockwave, seconds, drop)) return false;
    BattleScene* scene = SceneManager::getBattleScene();
    if (!scene) return true;
    TouchLayer* touch = scene->touchLayer();
    if (touch->laserOn || touch->sprinting) {
        // A refused laser has no end of its own to clear the running flag: a laser drop taken
        // during a sprint would otherwise keep every later laser drop away.
        if (!laserOn) BattleCfg::MyStat_cjb = 0;
        return true;
    }
    laserOn = 1;
    touch->laserOn = 1;
    scene->enemyLayer()->setCanStone(false);
    if (m_hero) m_hero->laserStart();
    scene->backgroundLayer()->startShakeMode();
    endBullet();
    scheduleOnce(schedule_selector(MyLayer::laser_end), static_cast<float>(seconds));
    return true;
}

void MyLayer::laser_end(float) {
    laserOn = 0;
    BattleCfg::MyStat_cjb = 0;
    BattleScene* scene = SceneManager::getBattleScene();
    if (!scene) return;
    scene->backgroundLayer()->endShakeMode();
    TouchLayer* touch = scene->touchLayer();
    touch->laserOn = 0;
    scene->enemyLayer()->setCanStone(true);
    if (m_hero) m_hero->laserEnd();
    // A hero that died under the beam gets its guns back from its revive.
    if (!touch->isDead()) startBullet();
}
