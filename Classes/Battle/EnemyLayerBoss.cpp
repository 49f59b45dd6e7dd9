// The enemy layer's boss: its arrival, its attack cycle, its exit order and its removal.
#include "EnemyLayer.h"

#include "BattleScene.h"
#include "BossBulletObj.h"
#include "BossObj.h"
#include "ConfigManager.h"
#include "EnemyObj.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "TouchLayer.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "WaveGenerator.h"
#include "battle_data.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Array.h"

namespace {

// The same key as in EnemyLayer.cpp: minions share enemyPool with the waves, and removeEnemy files
// them under it. With another value no pooled enemy would be found here.
constexpr int kEnemyPool = 2;
constexpr int kBossShotPool = 1;
constexpr float kArrivalSeconds = 0.5f;
constexpr float kExitAfterStay = 2.0f;

// Columns of a minion layout and the column and row of minion k: up to ten in one row, an
// even count up to twenty in two rows; any other count has no columns.
struct MinionPlace {
    int columns = 0, column = 0, row = 0;
};

// Of 14 minions, minion 9 is past the 7 columns of the first row and gets column 2 of row 1. A
// count of 13 is odd and above ten, so it has no columns.
MinionPlace placeOf(int n, int k) {
    if (n <= 10) return {n, k, 0};
    if (n <= 20 && n % 2 == 0) {
        const int c = n / 2;
        return k <= c ? MinionPlace{c, k, 0} : MinionPlace{c, k - c, 1};
    }
    return {};
}

}  // namespace

// The waves go off here, and removeBoss does not switch them on again. After the 0.5 s arrival,
// attacks follow at 3.5 s, 6.5 s and so on; a stay of 10 s puts the exit order at 12 s, after the
// third attack.
void EnemyLayer::bossOn() {
    setCreateEnemy(false);
    boss = BossObj::create();
    boss->CreateBoss(UserInfo::GetInstance()->recodeLevel);
    boss->setContentSize({157.5f, 157.5f});
    boss->setPosition(static_cast<float>(SCREEN_WIDTH / 2) - 45, static_cast<float>(SCREEN_HIGH));
    boss->fly();
    addChild(boss, 3);
    scheduleOnce(schedule_selector(EnemyLayer::bossBulletOn), kArrivalSeconds);
    scheduleOnce(schedule_selector(EnemyLayer::bossEnd), boss->stay + kExitAfterStay);
}

void EnemyLayer::bossBulletOn(float) {
    bossPhase = 1;
    attackInterval = 3.0f;
    bossMode = true;
    schedule(schedule_selector(EnemyLayer::bossBulletOn2), attackInterval);
}

void EnemyLayer::bossBulletOn2(float) {
    if (!boss) {
        bossMode = false;
        return;
    }
    switch (bossPhase) {
        case 1:
            bossPhase = 2;
            for (int i = 0; i < 2; ++i) releaseBossShot(1, 1);
            break;
        case 2:
            bossPhase = 3;
            for (int j = 1; j <= 3; ++j) releaseBossShot(10 + j, 2);
            break;
        case 3:
            bossPhase = 1;
            releaseMinions();
            break;
        default: bossPhase = 1; break;
    }
}

// Needs a boss for its height and attack, which bossBulletOn2 has checked. Shots start at the
// middle of the screen, not at the boss's x.
void EnemyLayer::releaseBossShot(int kind, int pattern) {
    BossBulletObj* shot = bossShotPool.dequeueResuableObjectWithIdentifier(kBossShotPool);
    if (!shot) shot = BossBulletObj::create();
    shot->CreatBullet(kind);
    shot->setPosition(static_cast<float>(SCREEN_WIDTH / 2), boss->getPositionY());
    shot->setBulletAtk(boss->attack);
    shot->setContentSize({48, 48});
    shot->Fly(pattern);
    addChild(shot, 10);
    battle_data::getInstance()->bossBulletList->addObject(shot);
}

void EnemyLayer::releaseMinions() {
    const int n = boss->minions;
    const WaveInputs now = WaveGenerator::currentInputs();
    // One kind for all the inner minions: one below the needType at the map start plus the
    // distance flown.
    const int innerKind =
        WaveGenerator::needTypeAt(ConfigManager::GetInstance()->getEnemyScCfg(), now.mapStart + now.mapDistance)
            .needType -
        1;
    for (int k = 1; k <= n; ++k) {
        EnemyObj* minion = enemyPool.dequeueResuableObjectWithIdentifier(kEnemyPool);
        if (!minion) minion = EnemyObj::create();
        minion->CreateEnemy(isXbian(n, k) ? 1 : innerKind, 1);
        const engine::Vec2 target = getX2(n, k);
        minion->setContentSize({60, 60});
        minion->setPosition(boss->getPosition());
        // Has to follow CreateEnemy, which sets the scale to 0.95.
        minion->setScale(0.5f);
        minion->runAction(engine::MoveTo::create(0.2f, target));
        addChild(minion, 3);
        enemyList->addObject(minion);
    }
}

engine::Vec2 EnemyLayer::getX2(int n, int k) const {
    const MinionPlace place = placeOf(n, k);
    // The width is cut into columns + 1 steps, which keeps the minions off both edges. Row 0 lies
    // 24.99 above the boss's y (83.3 - 58.31) and row 1 33.32 below it. Without columns x is 0.
    const int x = place.column * (SCREEN_WIDTH / (place.columns + 1));
    const double bossY = boss ? boss->getPositionY() : 0;
    return {static_cast<float>(x), static_cast<float>(bossY + 83.3 - (place.row + 1) * 70 * 0.833)};
}

bool EnemyLayer::isXbian(int n, int k) {
    const MinionPlace place = placeOf(n, k);
    const int c = place.columns, i = place.column;
    // Of 14 minions, 1, 7, 8 and 14 are row ends. Without columns each minion counts as one.
    return i == 1 || c == 0 || i == c + 1 || i == c;
}

// Ends the attacks and the boss-mode fall, but the boss stays set while it flies out, until
// removeBoss clears it.
void EnemyLayer::bossEnd(float) {
    if (!boss) return;
    bossMode = false;
    boss->fly2();
    unschedule(schedule_selector(EnemyLayer::bossBulletOn2));
}

void EnemyLayer::removeBoss(BossObj* gone) {
    // A second call for the same boss changes nothing. Cancelling bossEnd below keeps a boss
    // killed early from passing its exit order on to a later one.
    if (!gone || gone != boss) return;
    bossMode = false;
    unschedule(schedule_selector(EnemyLayer::bossBulletOn2));
    unschedule(schedule_selector(EnemyLayer::bossEnd));
    boss->removeFromParentAndCleanup(true);
    boss = nullptr;
    if (BattleScene* scene = SceneManager::getBattleScene()) scene->uiLayer()->setRec(!scene->touchLayer()->isDead());
}

void EnemyLayer::removeBossBullet(BossBulletObj* shot) {
    bossShotPool.addObject(shot, kBossShotPool);
    shot->removeFromParentAndCleanup(true);
}
