/*
 * Turns a kind number into a living enemy and plays its hits and its death. The pictures and
 * animations are set up once in init; each new life then only picks a body, an overlay and values,
 * so one object can serve many kinds in turn. A hit plays over the idle animation and hands back
 * to it, while a death plays the explosion first and returns the enemy to the layer's pool from
 * that animation's callback.
 */
#include "EnemyObj.h"

#include "ArtKit.h"
#include "BattleCfg.h"
#include "BattleScene.h"
#include "ConfigManager.h"
#include "EnemyLayer.h"
#include "QKSoundManager.h"
#include "QKSprite.h"
#include "SceneManager.h"
#include "engine/actions/IntervalActions.h"
#include "engine/widgets/ProgressTimer.h"

namespace {

constexpr float kBarY = 54.145f;
// Reached through bodyOf by kinds 1001 to 1003, for example 1001 - 900 = 101.
constexpr int kSpecialBodies[] = {101, 102, 103};

std::string idleName(int body) { return "enemy_com_" + std::to_string(body); }
std::string hitName(int body) { return "enemy_beAtk_" + std::to_string(body); }

}  // namespace

EnemyObj::~EnemyObj() = default;

bool EnemyObj::init() {
    if (!engine::Node::init()) return false;
    m_body = ArtKit::animated(1, "boster_1", "boster_1", 8);
    ArtKit::healthBar("enemy_hp_bg", "enemy_hp", kBarY, hpBack, hpBar);
    // Each body gets two one-picture animations, picture 0 for idle and 1 for hit. All 28 bodies
    // are registered up front because a pooled enemy may come back as another kind.
    auto registerBody = [this](int k) {
        const std::string prefix = "crab_" + std::to_string(k);
        int idle = 0, hit = 1;
        m_body->createAnimationByArray(k, idleName(k), prefix, 1, &idle, 0.05f);
        m_body->createAnimationByArray(k, hitName(k), prefix, 1, &hit, 0.05f);
    };
    for (int k = 1; k <= 25; ++k) registerBody(k);
    for (int k : kSpecialBodies) registerBody(k);
    m_overlay = ArtKit::image("e1");
    m_overlay->setAnchorPoint({0.5f, 0.5f});
    m_body->setAnchorPoint({0.5f, 0.5f});
    addChild(hpBack, 1);
    addChild(hpBar, 2);
    addChild(m_body, 2);
    addChild(m_overlay, 1);
    return true;
}

int EnemyObj::bodyOf(int kind) {
    if (kind <= 25) return kind;
    // Wraps the kind into 1 to 25: 26 gives 1, 50 gives 25 and 51 gives 1 again.
    if (kind <= 175) return kind - 25 * ((kind - 1) / 25);
    if (kind <= 1000) return 1;
    if (kind <= 1999) return kind - 900;
    return 1;
}

std::string EnemyObj::overlayOf(int kind) {
    if (kind <= 25 || kind > 1000) return "";
    // Each run of 25 kinds shares an overlay: 26 to 50 have e1, 151 to 175 have e6. Above that the
    // remainder picks it, so 180 gives e0.
    if (kind <= 175) return "e" + std::to_string((kind - 1) / 25);
    return "e" + std::to_string(kind % 6);
}

void EnemyObj::CreateEnemy(int kind, int wave) {
    // Undoes the last life: minions are shrunk to 0.5, and the bars may still be showing. They
    // stay hidden until showHurt finds the health between 0 and 100 percent.
    setScale(0.95f);
    hpBar->setVisible(false);
    hpBack->setVisible(false);
    hpBar->setPercentage(0);
    // The look kind's animations, named once a life: hits come many times a second.
    m_idleName = idleName(bodyOf(kind));
    m_hitName = hitName(bodyOf(kind));
    if (kind <= 2000) {
        const EnemyCfg values = ConfigManager::getEnemyCfg(kind);
        atk = static_cast<int>(values.atk);
        hp = maxHp = static_cast<int>(values.hp);
    } else {
        atk = 20;
        hp = maxHp = 111;
    }
    type = kind;
    speed = static_cast<float>(BattleCfg::ENEMY_SPEED);
    waveNumber = wave;
    const std::string overlayKey = overlayOf(kind);
    if (overlayKey.empty()) {
        m_overlay->setVisible(false);
    } else {
        ArtKit::replaceImage(m_overlay, overlayKey);
    }
    m_body->stopAllActions();
    m_body->runAnimationByName(m_idleName, false, false, true, false, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
}

void EnemyObj::beAtk() {
    m_body->stopAllActions();
    m_body->runAnimationByName(m_hitName, false, false, false, false, -1, nullptr, nullptr, nullptr,
                               callfuncND_selector(EnemyObj::beAtkCallback), this, nullptr);
}

void EnemyObj::beAtkCallback(engine::Node*, void*) {
    m_body->runAnimationByName(m_idleName, false, false, true, false, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
}

void EnemyObj::Die() {
    QKSoundManager::sharedManager()->playFireExplo();
    // Stops a hit animation still running, so that it does not bring the idle picture back over
    // the explosion.
    m_body->stopAllActions();
    m_body->runAnimationByName("boster_1", false, false, false, false, -1, nullptr, nullptr, nullptr,
                               callfuncND_selector(EnemyObj::DieCallback), this, nullptr);
    m_overlay->setVisible(false);
}

void EnemyObj::DieCallback(engine::Node*, void*) {
    if (BattleScene* scene = SceneManager::getBattleScene()) scene->enemyLayer()->removeEnemy(this);
}
