/*
 * Spawns and moves what comes down the battle screen. A 0.1 s poll waits for the resources, then a
 * 0.3 s clock counts ticks toward three periods: a wave of enemies, an aimed stone and a
 * five-stone volley. Each object is taken from its pool or created, set up for its kind and made a
 * child of the layer, while a per-frame step lowers whatever is on the shared enemy and stone
 * lists. The layer holds a reference to itself from construction until it leaves the scene.
 */
#include "EnemyLayer.h"

#include "ArtKit.h"
#include "BattleCfg.h"
#include "BattleScene.h"
#include "EnemyObj.h"
#include "MyLayer.h"
#include "QKSprite.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "StringUtility.h"
#include "TowerObj.h"
#include "WXLogic.h"
#include "battle_data.h"
#include "engine/base/Array.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kEnemyPool = 2;
constexpr int kStonePool = 3;
constexpr int kMaxLaneDraws = 1000;

// Counts a tick toward a period; true (and back to 0) when the period is reached.
bool countTick(bool on, int& counter, int period) {
    // Switched off, the counter keeps its value and the count later goes on from there. Because
    // the test is >=, a period cut below the current count fires on the next tick.
    if (!on) return false;
    if (++counter >= period) {
        counter = 0;
        return true;
    }
    return false;
}

// Moves a node down in double precision, stored as a float.
void fall(engine::Node* node, double pixels) { node->setPositionY(static_cast<float>(node->getPositionY() - pixels)); }

}  // namespace

EnemyLayer::EnemyLayer() { retain(); }

EnemyLayer::~EnemyLayer() = default;

bool EnemyLayer::init() {
    if (!engine::Layer::init()) return false;
    waveCounter = aimedCounter = volleyCounter = 0;
    wavePeriod = 8;
    aimedPeriod = 20;
    volleyPeriod = 110;
    bossMode = false;
    stonesOn = wavesOn = true;
    schedule(schedule_selector(EnemyLayer::startO), 0.1f);
    enemyList = battle_data::getInstance()->enemyList;
    stoneList = battle_data::getInstance()->stoneList;
    schedule(schedule_selector(EnemyLayer::enemyFly));
    lineClear = ArtKit::animated(1, "clean_line", "clean_line", 14);
    lineClear->setAnchorPoint({0.5f, 0.5f});
    addChild(lineClear, 2);
    return true;
}

void EnemyLayer::onEnter() { engine::Layer::onEnter(); }

// Ends the hold taken in the constructor. The release comes last because it may free the layer, so
// no member may be used after it. With the lists null, enemyFly returns at once.
void EnemyLayer::onExit() {
    engine::Layer::onExit();
    enemyList = stoneList = nullptr;
    boss = nullptr;
    release();
}

void EnemyLayer::setCreateStoneSpeed(int which, int ticks) {
    if (which == 1) aimedPeriod = ticks;
    if (which == 2) volleyPeriod = ticks;
}

// Lanes 1 to 5 are 97.5 apart around the middle of the screen; any other number gives 0.
float EnemyLayer::getX(int lane) const {
    const float half = static_cast<float>(SCREEN_WIDTH / 2);
    switch (lane) {
        case 1: return half - 195;
        case 2: return half - 97.5f;
        case 3: return half;
        case 4: return half + 97.5f;
        case 5: return half + 195;
        default: return 0;
    }
}

// The pool takes the enemy before its parent lets go, since the parent's reference may be the
// last. enemyList is not touched: an enemy still on it would go on falling.
void EnemyLayer::removeEnemy(EnemyObj* enemy) {
    enemyPool.addObject(enemy, kEnemyPool);
    enemy->removeFromParentAndCleanup(true);
}

void EnemyLayer::removeStone(StoneObj* stone) {
    m_stones.erase(std::remove(m_stones.begin(), m_stones.end(), stone), m_stones.end());
    stonePool.addObject(stone, kStonePool);
    stone->removeFromParentAndCleanup(true);
}

void EnemyLayer::createBoomSp_1(int y, int x) {
    lineClear->setVisible(true);
    lineClear->setPosition(static_cast<float>(x > 0 ? x : SCREEN_WIDTH / 2), static_cast<float>(y));
    lineClear->runAnimationByName("clean_line", false, false, false, false, -1, nullptr, nullptr, nullptr,
                                  callfuncND_selector(EnemyLayer::setVistableBoomSp1), this, nullptr);
}

void EnemyLayer::setVistableBoomSp1(engine::Node*, void*) { lineClear->setVisible(false); }

std::string WXLogic::RandEnemy() {
    BattleScene* scene = SceneManager::getBattleScene();
    if (!scene) return "1,1,1,1,1";  // only the running battle draws waves
    // The layer goes along as WaveControls, through which the generator can change the spawn
    // periods and switch the stones.
    return WaveGenerator::nextWave(ConfigManager::GetInstance()->getEnemyScCfg(), WaveGenerator::currentInputs(),
                                   *scene->enemyLayer());
}

std::string EnemyLayer::RandEnemy() { return WXLogic::RandEnemy(); }

void EnemyLayer::startO(float) {
    if (!SceneManager::GetInstance()->resourcesLoaded) return;
    unschedule(schedule_selector(EnemyLayer::startO));
    schedule(schedule_selector(EnemyLayer::updateC), 0.3f);
}

// At the starting periods of 8, 20 and 110 ticks, a wave comes every 2.4 s, an aimed stone every 6
// s and a volley every 33 s. The counts are independent, so one tick can bring all three.
void EnemyLayer::updateC(float) {
    if (canEnemy()) CreateEnemy();
    if (canStone1()) CreateStoneType1();
    if (canStone2()) CreateStoneType2();
}

bool EnemyLayer::canEnemy() { return countTick(wavesOn, waveCounter, wavePeriod); }
bool EnemyLayer::canStone1() { return countTick(stonesOn, aimedCounter, aimedPeriod); }
bool EnemyLayer::canStone2() { return countTick(stonesOn, volleyCounter, volleyPeriod); }

void EnemyLayer::CreateEnemy() {
    std::vector<std::string> kinds;
    StringUtility::splitK(RandEnemy(), ',', kinds);
    for (int lane = 1; lane <= BattleCfg::ENEMY_MEMBER_MAX; ++lane) {
        EnemyObj* enemy = enemyPool.dequeueResuableObjectWithIdentifier(kEnemyPool);
        if (!enemy) enemy = EnemyObj::create();
        const size_t index = static_cast<size_t>(lane - 1);
        // A lane without an entry in the wave string gets kind 1. This call also sets the speed
        // read below.
        enemy->CreateEnemy(index < kinds.size() ? std::atoi(kinds[index].c_str()) : 1, waveNumber);
        enemy->setContentSize({60, 60});
        enemy->setPosition(getX(lane), static_cast<float>(SCREEN_HIGH));
        enemy->Fly(enemy->speed, static_cast<int>(getX(lane)));
        addChild(enemy, 3);
        enemyList->addObject(enemy);
    }
    ++waveNumber;
}

void EnemyLayer::enemyFly(float) {
    if (!enemyList) return;
    for (engine::Ref* object : enemyList->data()) {
        auto* enemy = static_cast<EnemyObj*>(object);
        if (!enemy) continue;
        // Steps are per frame, whatever time has passed. Boss mode outranks the speed-up and
        // ignores the enemy's speed; otherwise a speed of 5 gives 4.165 a frame, or 24.99 with the
        // speed-up.
        if (bossMode)
            fall(enemy, 1.666);
        else if (BattleCfg::MyStat_speedup)
            fall(enemy, static_cast<double>(enemy->speed * 6.0f) * 0.833);
        else
            fall(enemy, enemy->speed * 0.833);
    }
    for (engine::Ref* object : stoneList->data()) {
        auto* stone = static_cast<StoneObj*>(object);
        if (stone) fall(stone, stone->speed * 0.833);
    }
}

void EnemyLayer::CreateStoneType1() {
    BattleScene* scene = SceneManager::getBattleScene();
    TowerObj* hero = scene && scene->myLayer() ? scene->myLayer()->hero() : nullptr;
    CreateStone(hero ? static_cast<int>(hero->getPositionX()) : SCREEN_WIDTH / 2, STONE_AIMED);
}

void EnemyLayer::CreateStoneType2() {
    // Frees all lanes for the five stones due 1 to 3 s from now. A volley period under 10 ticks
    // would clear the marks while stones are still due.
    for (int& lane : volleyLanes) lane = 0;
    scheduleOnce(schedule_selector(EnemyLayer::creatStone_1), 1.0f);
    scheduleOnce(schedule_selector(EnemyLayer::creatStone_2), 1.5f);
    scheduleOnce(schedule_selector(EnemyLayer::creatStone_3), 2.0f);
    scheduleOnce(schedule_selector(EnemyLayer::creatStone_4), 2.5f);
    scheduleOnce(schedule_selector(EnemyLayer::creatStone_5), 3.0f);
}

int EnemyLayer::randStone1() {
    const int lane = static_cast<int>(lrand48() % 5) + 1;
    // 0 tells randStone2 to draw again; a free lane is marked at once so that no later stone of
    // the volley gets it.
    if (volleyLanes[lane - 1]) return 0;
    volleyLanes[lane - 1] = 1;
    return lane;
}

int EnemyLayer::randStone2() {
    for (int tries = 0; tries < kMaxLaneDraws; ++tries)
        if (const int lane = randStone1()) return lane;
    // Every lane taken (or a stuck generator): the first free lane, else the middle one.
    for (int lane = 1; lane <= 5; ++lane) {
        if (!volleyLanes[lane - 1]) {
            volleyLanes[lane - 1] = 1;
            return lane;
        }
    }
    return 3;
}

void EnemyLayer::CreateStone(int x, STONE_TYPE kind) {
    StoneObj* stone = stonePool.dequeueResuableObjectWithIdentifier(kStonePool);
    if (!stone) stone = StoneObj::create();
    stone->CreateStone(kind);
    stone->setContentSize({75, 83.3f});
    stone->setAnchorPoint({0, 0});
    // 41.65 is half the height of 83.3, so with its anchor at the lower left the stone's box
    // starts half above the screen top.
    stone->setPosition(static_cast<float>(x), static_cast<float>(SCREEN_HIGH - 41.65));
    stone->Fly(stone->speed, x);
    addChild(stone);
    // stoneList is not filled here, and enemyFly moves a stone only once it is on that list.
    m_stones.push_back(stone);
}
