/*
 * Takes a boss from its set-up to its removal. CreateBoss sets its strength and looks for a map
 * and has to follow init, which makes the child sprites it changes. fly and fly2 move the node
 * itself, while beAtk and Die animate the body child, so a hit does not interrupt the movement.
 * The callbacks link the animations: a hit leads back to idle, the explosion to the enemy layer's
 * removeBoss. Nothing here lowers hp or fills hpBar; that is up to the code that deals the damage.
 */
#include "BossObj.h"

#include "ArtKit.h"
#include "BattleScene.h"
#include "ConfigManager.h"
#include "EnemyLayer.h"
#include "QKSoundManager.h"
#include "QKSprite.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "UserInfo.h"
#include "WaveGenerator.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/widgets/ProgressTimer.h"

namespace {

constexpr float kBarY = -183.26f;
constexpr float kChildX = 45;
const char* const kIdle = "enemy_com_1";
const char* const kHit = "enemy_beAtk_1";

// Ten bodies; every ten tiers of three maps add an overlay mark.
int tierOf(int forMap) { return (forMap - 3) / 3 + 1; }

}  // namespace

BossObj::~BossObj() = default;

bool BossObj::init() {
    if (!engine::Node::init()) return false;
    // This first animation is the explosion, which Die later plays by its name. CreateBoss adds
    // the idle and hit pictures.
    m_body = ArtKit::animated(1, "boster_1", "boster_1", 8);
    ArtKit::healthBar("boss_hp_bg", "boss_hp_progress", kBarY, hpBack, hpBar);
    m_overlay = ArtKit::image("e1");
    m_body->setAnchorPoint({0.5f, 0.5f});
    m_overlay->setAnchorPoint({0.5f, 0.5f});
    addChild(hpBack, 3);
    addChild(hpBar, 4);
    addChild(m_body, 2);
    addChild(m_overlay, 1);
    // The children all sit kChildX to the right of the node's origin, which fly makes up for in
    // its target.
    for (engine::Node* child : {static_cast<engine::Node*>(hpBack), static_cast<engine::Node*>(hpBar),
                                static_cast<engine::Node*>(m_body), static_cast<engine::Node*>(m_overlay)})
        child->setPositionX(kChildX);
    return true;
}

int BossObj::bodyOf(int forMap) {
    const int b = tierOf(forMap);
    if (b <= 10) return b;
    if (b > 60) return 1;
    // Counts the bodies 1 to 10 over and over. Map 33 is tier 11 and gives 11 - 10 = 1; tier 20
    // gives 20 - 10 = 10, because b - 1 keeps full tens in their own group.
    return b - 10 * ((b - 1) / 10);
}

std::string BossObj::overlayOf(int forMap) {
    const int b = tierOf(forMap);
    if (b <= 10) return "";
    // Tiers 51 to 60 already reach boss5 by the formula below, and higher tiers stay with it.
    if (b > 60) return "boss5";
    return "boss" + std::to_string((b - 1) / 10);
}

void BossObj::CreateBoss(int forMap) {
    ConfigManager* config = ConfigManager::GetInstance();
    // The map's start plus the metres already covered in it, so the strength depends on when in
    // the map the boss is made.
    const int distance = config->getMapValue(forMap) + UserInfo::GetInstance()->mapDistance;
    const int needType = WaveGenerator::needTypeAt(config->getEnemyScCfg(), distance).needType;
    const EnemyCfg values = ConfigManager::getEnemyCfg(needType);
    attack = static_cast<int>(values.atk);
    // Eight times the health of an enemy of the same type, with the fraction dropped: 100.5
    // becomes 804. Both fields start equal, so the boss begins at full health.
    hp = maxHp = static_cast<int>(values.hp * 8.0f);
    map = forMap;
    stay = ConfigManager::getBossCZTime(forMap);
    minions = ConfigManager::getBossLittleBBNum(forMap);

    const std::string overlayKey = overlayOf(forMap);
    if (overlayKey.empty()) {
        m_overlay->setVisible(false);
    } else {
        // Replaces the sprite object itself, so a pointer taken earlier from overlay() is out of
        // date after this.
        ArtKit::replaceImage(m_overlay, overlayKey);
    }
    const std::string prefix = "boss_" + std::to_string(bodyOf(forMap));
    int idle = 0, hit = 1;
    // One-picture animations: index 0 of the body's frames is the idle look and index 1 the hit
    // look.
    m_body->createAnimationByArray(1, kIdle, prefix, 1, &idle, 0.05f);
    m_body->createAnimationByArray(1, kHit, prefix, 1, &hit, 0.05f);
    m_body->stopAllActions();
    m_body->runAnimationByName(kIdle, false, false, true, false, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
}

void BossObj::fly() {
    // Aims the node 45 left of the middle, so that the children, 45 to its right, end up centred.
    const float x = static_cast<float>(SCREEN_WIDTH / 2) - kChildX;
    runAction(
        engine::EaseElasticOut::create(engine::MoveTo::create(0.5f, {x, static_cast<float>(SCREEN_HIGH - 124.95)})));
}

void BossObj::fly2() {
    runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(10.0f, {static_cast<float>(SCREEN_WIDTH / 2), -208.25f})));
}

void BossObj::beAtk() {
    // Clears the idle or an unfinished hit animation first, so that quick hits restart the flash
    // instead of running side by side.
    m_body->stopAllActions();
    m_body->runAnimationByName(kHit, false, false, false, false, -1, nullptr, nullptr, nullptr,
                               callfuncND_selector(BossObj::beAtkCallback), this, nullptr);
}

void BossObj::beAtkCallback(engine::Node*, void*) {
    m_body->runAnimationByName(kIdle, false, false, true, false, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
}

void BossObj::Die() {
    QKSoundManager::sharedManager()->playFireExplo();
    // Also drops a hit animation still under way, whose callback would otherwise bring the idle
    // look back during the explosion.
    m_body->stopAllActions();
    m_body->runAnimationByName("boster_1", false, false, false, false, -1, nullptr, nullptr, nullptr,
                               callfuncND_selector(BossObj::DieCallback), this, nullptr);
}

void BossObj::DieCallback(engine::Node*, void*) {
    // Kept as the last step, since the boss may be gone once the enemy layer has removed it.
    // Outside a battle scene nothing happens.
    if (BattleScene* scene = SceneManager::getBattleScene()) scene->enemyLayer()->removeBoss(this);
}
