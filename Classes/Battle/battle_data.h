#pragma once
#include "engine/base/Ref.h"

#include <cstdint>

namespace engine {
class Action;
class Array;
}  // namespace engine

// The state of the running battle that the battle layers share: the lists of live objects,
// the run's coins and distance, the result figures, and the hero now flying with its values.
// Process-lifetime; the battle scene resets the run fields at the start of every run.
class battle_data : public engine::Ref {
public:
    static battle_data* getInstance();
    ~battle_data() override;

    bool init() { return true; }

    // The hero now flying: the revive hero when one is set, else the line-up digit at the step;
    // 0 when the line-up is shorter than the step.
    int getChuzhanId();
    void recove_BattleAtk();
    void recove_BattleDef();
    // Full health of the hero now flying; hero 4 gets half as much again.
    void recove_BattleHp();
    // The heal potion's refill: the same full health.
    void recove_BattleHpWithProp();
    int get_BattleAtk() const { return battleAtk; }
    int get_BattleDef() const { return battleDef; }
    int get_BattleHp() const { return battleHp; }
    // Negative values are stored as 0.
    void set_BattleAtk(int value);
    void set_BattleDef(int value);
    void set_BattleHp(int value);
    // The hero chosen in the revive box takes over (no hero-4 factor).
    void setFuhuoId(int hero);
    // Steps to the next hero of the line-up; false, with attack and health kept, when none.
    bool upChuzhanStep();

    engine::Array* bulletList;
    engine::Array* enemyList;
    engine::Array* propList;
    engine::Array* scoreList;
    engine::Array* bossBulletList;
    engine::Array* stoneList;
    engine::Action* sharkAction = nullptr;
    int runCoins = 0;
    int runDistance = 0;
    int resultReachedDistance = 0;
    int resultRunDistance = 0;
    int resultCoins = 0;
    int chuzhanStep = 1;
    uint8_t mapPassed = 0;
    uint8_t potionAvailable = 1;
    // 1 once the run is booked to the player's record; the next run's start clears it.
    uint8_t runBooked = 0;

private:
    battle_data();

    int battleAtk = 0;
    int battleDef = 0;
    int battleHp = 0;
    int fuhuoHero = 0;
};
