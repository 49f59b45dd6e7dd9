// The hero's hit, death and revive on the player layer: a burst over the hero while the
// background shakes, then the hero node's own animations.
#include "MyLayer.h"

#include "ArtKit.h"
#include "BackgroundLayer.h"
#include "BattleScene.h"
#include "QKSoundManager.h"
#include "ScaleAnim.h"
#include "SceneManager.h"
#include "SpAnim.h"
#include "TowerObj.h"
#include "engine/sprite/Sprite.h"

namespace {

constexpr int kBurstZ = 100;
constexpr float kBurstSeconds = 1.0f;

void setShaking(bool on) {
    BattleScene* scene = SceneManager::getBattleScene();
    BackgroundLayer* background = scene ? scene->backgroundLayer() : nullptr;
    if (!background) return;
    if (on)
        background->startShakeMode();
    else
        background->endShakeMode();
}

}  // namespace

engine::Sprite* MyLayer::showBurst() {
    setShaking(true);
    // One burst at a time: a new one replaces the last and has its own full second.
    if (m_burst) m_burst->removeFromParentAndCleanup(true);
    unschedule(schedule_selector(MyLayer::cleanBoom));
    m_burst = ArtKit::image("boom");
    m_hero->addChild(m_burst, kBurstZ);
    scheduleOnce(schedule_selector(MyLayer::cleanBoom), kBurstSeconds);
    return m_burst;
}

void MyLayer::beHitAni() {
    if (!m_hero) return;
    ScaleAnim::run(showBurst(), 0.6f);
}

void MyLayer::die() {
    QKSoundManager::sharedManager()->playExplode();
    endBullet();
    if (!m_hero) return;
    m_hero->die();
    SpAnim::runFastShan(showBurst(), 0);
}

void MyLayer::cleanBoom(float) {
    setShaking(false);
    if (m_burst) m_burst->removeFromParentAndCleanup(true);
    m_burst = nullptr;
}

void MyLayer::fuhuo() {
    if (!m_hero) return;
    m_hero->setVisible(true);
    m_hero->fuhuo();
}
