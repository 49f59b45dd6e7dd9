#pragma once
#include "BossBulletObj.h"
#include "ObjectPool.h"
#include "StoneObj.h"
#include "WaveGenerator.h"
#include "engine/scene/Layer.h"

#include <vector>

class BossObj;
class EnemyObj;
class QKSprite;
namespace engine {
class Array;
}

// Everything that comes down the screen: the 0.3 s spawn clock with its waves of five enemies
// in five lanes, aimed stones and five-stone volleys; the per-frame fall; the pools.
class EnemyLayer : public engine::Layer, public WaveControls {
public:
    static EnemyLayer* create() { return engine::createObject<EnemyLayer>(); }
    EnemyLayer();
    ~EnemyLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setCreateEnemy(bool on) { wavesOn = on; }
    void setCreateEnemySpeed(int ticks) override { wavePeriod = ticks; }
    void setCanStone(bool on) override { stonesOn = on; }
    void setCreateStoneSpeed(int which, int ticks) override;
    float getX(int lane) const;
    void removeEnemy(EnemyObj* enemy);
    void removeStone(StoneObj* stone);
    // The stones on the layer, those still showing their warning included, oldest first.
    const std::vector<StoneObj*>& stones() const { return m_stones; }
    void removeBossBullet(BossBulletObj* shot);
    void createBoomSp_1(int y, int x);
    std::string RandEnemy();

    void startO(float);
    void updateC(float);
    void enemyFly(float);
    void creatStone_1(float) { CreateStone(static_cast<int>(getX(randStone2())), STONE_LANE); }
    void creatStone_2(float) { creatStone_1(0); }
    void creatStone_3(float) { creatStone_1(0); }
    void creatStone_4(float) { creatStone_1(0); }
    void creatStone_5(float) { creatStone_1(0); }
    void setVistableBoomSp1(engine::Node*, void*);

    bool canEnemy();
    bool canStone1();
    bool canStone2();
    void CreateEnemy();
    void CreateStoneType1();
    void CreateStoneType2();
    void CreateStone(int x, STONE_TYPE kind);
    int randStone1();
    int randStone2();

    int getWavePeriod() const { return wavePeriod; }
    int getWaveCounter() const { return waveCounter; }
    int getWaveNumber() const { return waveNumber; }
    int getAimedPeriod() const { return aimedPeriod; }
    int getVolleyPeriod() const { return volleyPeriod; }
    bool isCanStone() const { return stonesOn; }
    bool isCreateEnemy() const { return wavesOn; }
    std::size_t pooledCount() const { return enemyPool.freeCount() + stonePool.freeCount(); }

    // The boss: it comes (waves off), attacks every 3 s from 3.5 s on in the cycle aimed pair,
    // fan, minions, is ordered out after its stay, and is taken away when killed or gone.
    void bossOn();
    void bossBulletOn(float);
    void bossBulletOn2(float);
    void bossEnd(float);
    // Counting resumes unless the hero is dead; the waves wait for the next map. Nothing for a
    // boss that is not this layer's.
    void removeBoss(BossObj* gone);
    // Where minion k of n stands, in one row or two, below the boss; the first and last of a
    // row are the weakest kind.
    engine::Vec2 getX2(int n, int k) const;
    static bool isXbian(int n, int k);
    BossObj* getBoss() const { return boss; }
    int getBossPhase() const { return bossPhase; }

    bool bossMode = false;

private:
    void releaseBossShot(int kind, int pattern);
    void releaseMinions();

    ObjectPool<int, EnemyObj*> enemyPool;
    ObjectPool<int, StoneObj*> stonePool;
    int volleyLanes[5] = {0, 0, 0, 0, 0};
    int waveCounter = 0;
    int wavePeriod = 8;
    int aimedCounter = 0;
    int aimedPeriod = 20;
    int volleyCounter = 0;
    int volleyPeriod = 110;
    bool stonesOn = true;
    engine::Array* enemyList = nullptr;
    engine::Array* stoneList = nullptr;
    int waveNumber = 0;
    QKSprite* lineClear = nullptr;
    bool wavesOn = true;
    ObjectPool<int, BossBulletObj*> bossShotPool;
    float attackInterval = 3.0f;
    int bossPhase = 1;
    BossObj* boss = nullptr;          // a child of this layer while set
    std::vector<StoneObj*> m_stones;  // children of this layer
};
