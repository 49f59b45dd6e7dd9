// The collision layer's boss: its part of the pass, its kill with the reward, its removals.
#include "TouchLayer.h"

#include "BossBulletObj.h"
#include "BossObj.h"
#include "BulletObj.h"
#include "CollisionHelpers.h"
#include "EnemyLayer.h"
#include "MyLayer.h"
#include "PropLayer.h"
#include "ScreenSize.h"
#include "TowerObj.h"
#include "battle_data.h"

#include <cmath>

namespace {

constexpr int kContactDamage = 9999999;
constexpr float kGoneBelow = -41.65f;
constexpr float kShotGoneBelow = -5;

}  // namespace

// Goes through the laser, the boss's shots, the player's shots and the boss's body, in that order.
// The boss is fetched again after the shots, because one of them may have ended it.
void TouchLayer::refresh_boss() {
    TowerObj* hero = myLayer->hero();
    if (BossObj* boss = enemyLayer->getBoss();
        boss && laserOn && hero && std::fabs(boss->getPositionX() - hero->getPositionX()) <= kLaserReach) {
        // A hundredth of what is left: the laser alone never kills the boss.
        boss->hp -= boss->hp / 100;
        showHurt(boss);
    }

    for (const auto& shot : snapshot<BossBulletObj>(battle_data::getInstance()->bossBulletList)) {
        if (shot->getPositionY() < kShotGoneBelow) {
            disBossBulletObj(shot.get());
        } else if (hero && !invincible && !dead && touches(shot.get(), hero)) {
            // The snapshot keeps the shot alive for the read of attack below. hitMe makes the hero
            // invincible, so further shots in this pass fly on instead of being used up.
            disBossBulletObj(shot.get());
            hitMe(shot->attack);
        }
    }

    const float high = static_cast<float>(SCREEN_HIGH);
    // Nothing in the pass moves the boss: its rectangle is taken once for every shot.
    const BossObj* boxed = nullptr;
    Edges bossBox;
    for (const auto& bullet : snapshot<BulletObj>(bulletList)) {
        if (bullet->getPositionY() > high) {
            disBulletObj(bullet.get());
            continue;
        }
        // Asked for each bullet: once one has killed the boss, the rest are just checked for
        // leaving the screen.
        BossObj* boss = enemyLayer->getBoss();
        if (!boss) continue;
        if (boss != boxed) {
            boxed = boss;
            bossBox = Edges(boss->boundingBox());
        }
        if (!bossBox.overlaps(Edges(bullet->boundingBox()))) continue;
        boss->hp -= bullet->atk;
        if (boss->hp <= 0)
            killBoss(boss, true);
        else
            showHurt(boss);
        disBulletObj(bullet.get());
    }

    BossObj* boss = enemyLayer->getBoss();
    if (!boss) return;
    if (hero && !invincible && !dead && touches(boss, hero)) hitMe(kContactDamage);
    // The same ending without reward: a boss that gets past the hero brings no drops.
    if (boss->getPositionY() < kGoneBelow) killBoss(boss, false);
}

void TouchLayer::killBoss(BossObj* boss, bool reward) {
    engine::RefPtr<BossObj> keep(boss);
    // killEnemy reads this later in the same pass, so enemies dying after the boss already give
    // their usual drops.
    bossTime = false;
    enemyLayer->bossMode = false;
    boss->hpBar->setVisible(false);
    boss->hpBack->setVisible(false);
    boss->Die();
    if (reward) {
        const int x = static_cast<int>(boss->getPositionX()), y = static_cast<int>(boss->getPositionY());
        // 52 single coins, three bundles of 10, one of 15 and one of 20 make 57 drops, worth 117
        // coins by PropObj::coinsOf.
        for (int i = 0; i < 10; ++i) propLayer->Create2(1, x, y, true);
        for (int i = 0; i < 42; ++i) propLayer->Create2(1, x, y, false);
        for (int kind : {11, 11, 11, 12, 13}) propLayer->Create2(kind, x, y, false);
    }
    disBossObj(boss);
}

void TouchLayer::disBossBulletObj(BossBulletObj* shot) {
    // The list may own the last reference, and removeBossBullet needs the shot after it.
    engine::RefPtr<BossBulletObj> keep(shot);
    battle_data::getInstance()->bossBulletList->removeObject(shot);
    enemyLayer->removeBossBullet(shot);
}

void TouchLayer::disBossObj(BossObj* boss) { enemyLayer->removeBoss(boss); }
