/*
 * Holds the state of the current battle in one shared object: the entity lists, the fighting hero
 * and that hero's attack, defence and health. The hero is the revived one if set, otherwise the
 * line-up digit at chuzhanStep. The recove_ methods reload a value from UserInfo for that hero,
 * while setFuhuoId and upChuzhanStep switch heroes and load attack and health together.
 */
#include "battle_data.h"

#include "UserInfo.h"
#include "engine/base/Array.h"

namespace {

constexpr int kHeroWithMoreHealth = 4;

engine::Array* newList() {
    engine::Array* list = engine::Array::create();
    // The extra reference keeps the list alive beyond the current frame; the destructor gives it
    // back.
    list->retain();
    return list;
}

// The digit at the 1-based place of the line-up, or 0 past its end.
int lineupHero(int step) {
    const std::string lineup = UserInfo::GetInstance()->getChuzhanList();
    if (step < 1 || static_cast<size_t>(step) > lineup.size()) return 0;
    return lineup[static_cast<size_t>(step) - 1] - '0';
}

}  // namespace

battle_data::battle_data()
    : bulletList(newList()),
      enemyList(newList()),
      propList(newList()),
      scoreList(newList()),
      bossBulletList(newList()),
      stoneList(newList()) {}

battle_data::~battle_data() {
    for (engine::Array* list : {bulletList, enemyList, propList, scoreList, bossBulletList, stoneList}) list->release();
    sharkAction = nullptr;
    runCoins = runDistance = fuhuoHero = 0;
}

battle_data* battle_data::getInstance() {
    // Allocated once and never deleted here, so the pointers callers hold stay valid until the
    // process ends.
    static battle_data* instance = new battle_data();
    return instance;
}

int battle_data::getChuzhanId() {
    if (fuhuoHero > 0) return fuhuoHero;
    return lineupHero(chuzhanStep);
}

void battle_data::recove_BattleAtk() { battleAtk = UserInfo::GetInstance()->getAtkValue_o(getChuzhanId()); }

void battle_data::recove_BattleDef() { battleDef = UserInfo::GetInstance()->getDefValue(); }

void battle_data::recove_BattleHp() {
    const int hero = getChuzhanId();
    const int hp = UserInfo::GetInstance()->getHpValue_o(hero);
    // The product is truncated: 101 becomes 151.
    battleHp = hero == kHeroWithMoreHealth ? static_cast<int>(hp * 1.5) : hp;
}

void battle_data::recove_BattleHpWithProp() { recove_BattleHp(); }

// The setters stop at 0, so damage beyond what is left cannot make a value negative.
void battle_data::set_BattleAtk(int value) { battleAtk = value < 0 ? 0 : value; }
void battle_data::set_BattleDef(int value) { battleDef = value < 0 ? 0 : value; }
void battle_data::set_BattleHp(int value) { battleHp = value < 0 ? 0 : value; }

void battle_data::setFuhuoId(int hero) {
    fuhuoHero = hero;
    battleAtk = UserInfo::GetInstance()->getAtkValue_o(hero);
    battleHp = UserInfo::GetInstance()->getHpValue_o(hero);
}

bool battle_data::upChuzhanStep() {
    // The step advances even when no hero is left; the false result then leaves attack and health
    // as they were.
    ++chuzhanStep;
    const int next = lineupHero(chuzhanStep);
    if (next == 0) return false;
    battleAtk = UserInfo::GetInstance()->getAtkValue_o(next);
    battleHp = UserInfo::GetInstance()->getHpValue_o(next);
    return true;
}
