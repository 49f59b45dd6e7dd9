// The player layer's sprint and the screen clear at its end.
#include "MyLayer.h"

#include "BackgroundLayer.h"
#include "BattleCfg.h"
#include "BattleScene.h"
#include "EnemyLayer.h"
#include "QKSoundManager.h"
#include "SceneManager.h"
#include "SpAnim.h"
#include "SpeedupObj.h"
#include "TouchLayer.h"
#include "TowerObj.h"
#include "engine/sprite/Sprite.h"

namespace {

constexpr int kSpeedFactor = 6;
constexpr float kShakeInterval = 0.02f;
// Counted from speed_up_end, so a sprint of 3 seconds keeps its sprinting flag for 4.5.
constexpr float kUntouchableAfter = 1.5f;
const engine::Size kSprintHitSize(247.5f, 66.64f);
const engine::Size kHeroHitSize(60, 66.64f);

}  // namespace

// The sprinting flag guards against a second start, which would multiply the scroll speed again: 2
// would become 12, then 72. The flag stays set until endSpeedNew, so a pickup in the 1.5 s after
// the sprint is used up too.
bool MyLayer::speed_up(int seconds, PropObj* drop) {
    if (startFirstUse(2, seconds, drop)) return false;
    BattleScene* scene = SceneManager::getBattleScene();
    if (!scene || !m_hero || scene->touchLayer()->sprinting) return true;
    BattleCfg::back_ground_speed *= kSpeedFactor;
    scene->backgroundLayer()->startShakeMode();
    m_hero->startSpeed(0);
    m_sprint->startSpeed(0);
    m_sprint->setPosition(m_hero->getPosition());
    scene->touchLayer()->sprinting = 1;
    scene->enemyLayer()->setCreateEnemySpeed(1);
    scene->enemyLayer()->setCanStone(false);
    // Wide and centred on the hero, so the vehicle rams a lane and a half.
    m_hero->setContentSize(kSprintHitSize);
    m_hero->setAnchorPoint({0.5f, 0.5f});
    endBullet();
    schedule(schedule_selector(MyLayer::speed_up_shark), kShakeInterval);
    scheduleOnce(schedule_selector(MyLayer::speed_up_end), static_cast<float>(seconds));
    return true;
}

// Undoes speed_up except for the sprinting flag and the ban on stones, which wait for endSpeedNew.
void MyLayer::speed_up_end(float) {
    BattleScene* scene = SceneManager::getBattleScene();
    if (!scene || !m_hero) return;
    clearScreen();
    m_hero->setContentSize(kHeroHitSize);
    m_hero->setAnchorPoint({0, 0});
    scene->backgroundLayer()->endShakeMode();
    m_hero->stopSpeed();
    m_sprint->stopSpeed();
    scene->enemyLayer()->setCreateEnemySpeed(8);
    // A hero that died during the sprint gets its guns back from its revive.
    if (!scene->touchLayer()->isDead()) startBullet();
    unschedule(schedule_selector(MyLayer::speed_up_shark));
    scheduleOnce(schedule_selector(MyLayer::endSpeedNew), kUntouchableAfter);
    // Taken from the saved speed and not divided by 6, so whatever happened to the speed during
    // the sprint does not carry over.
    BattleCfg::back_ground_speed = BattleCfg::back_ground_speed_recover;
}

// Until this runs, laser is refused as well, since it reads the same sprinting flag.
void MyLayer::endSpeedNew(float) {
    BattleScene* scene = SceneManager::getBattleScene();
    if (!scene) return;
    scene->touchLayer()->sprinting = 0;
    scene->enemyLayer()->setCanStone(true);
    BattleCfg::MyStat_speedup = 0;
}

// The vehicle is a node of its own, so each 0.02 s tick puts it back on the hero.
void MyLayer::speed_up_shark(float) {
    if (!m_hero) return;
    m_sprint->setPosition(m_hero->getPosition());
    m_sprint->shark(0);
}

// Needs a hero, whose position places the sweep; speed_up_end checks for one before calling.
void MyLayer::clearScreen() {
    if (BattleScene* scene = SceneManager::getBattleScene()) scene->touchLayer()->clearCreen(0);
    m_clearScreen->setVisible(true);
    m_clearScreen->setPosition(m_hero->getPosition());
    // One sprite serves every sweep, so it is shown again at full scale before the animation
    // starts.
    m_clearScreen->setScale(1);
    SpAnim::clearScreen(m_clearScreen);
    QKSoundManager::sharedManager()->playClearScreen();
}
