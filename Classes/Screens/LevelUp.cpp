/*
 * Decides and carries out one level purchase, and separately makes the burst that goes with it.
 * buy() tests cap, gate and price in that order, and the first test that fails ends the call with
 * its own outcome before a coin or level is touched. gateText() and price() take all they need as
 * arguments, so they can be asked without buying. The gate goes by the stored level and the price
 * by the one the _o getters return. buy() does not call addEffect(); that is left to the caller.
 */
#include "LevelUp.h"

#include "AlertCommand.h"
#include "ArtKit.h"
#include "ConfigManager.h"
#include "DataManager.h"
#include "GemSpend.h"
#include "QKSoundManager.h"
#include "UserInfo.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/widgets/ParticleSystem.h"

namespace LevelUp {

namespace {

// Both caps are compared with >, so each constant is the last value that can still be raised: a
// stored health of 179 may go up once more, 180 may not.
constexpr int kAttackCapBulletType = 59;  // the bullet kind above which attack stops
constexpr int kHealthCapLevel = 179;      // the stored health level above which health stops
constexpr float kEndlessEffectSeconds = 1;

// A level-up from `storedLevel` needs the pet progress `needs`; the texts are the upgrade
// screen's attack and health boxes, then the pre-battle screen's.
struct Gate {
    // Matched exactly, so a gate blocks just the step away from this level.
    int storedLevel;
    int needs;
    const char* upgradeAttack;
    const char* upgradeHealth;
    const char* preBattleAttack;
    const char* preBattleHealth;
};

const Gate kGates[] = {
    {29, 1, "需要拥有10级副武", "需要拥有10级副武", "需要拥有10级副武", "需要拥有10级宠物"},
    {49, 2, "需要拥有25级副武", "需要拥有25级副武", "需要拥有25级副武", "需要拥有25级宠物"},
    {69, 3, "需要拥有50级副武", "需要拥有50级副武", "需要拥有50级副武", "需要拥有50级宠物"},
    {89, 4, "需要拥有100级宠物", "需要拥有100级副武", "需要拥有100级副武", "需要拥有100级宠物"},
    {109, 5, "需要拥有一只合成王宠", "需要拥有一只合成王宠", "需要拥有一只合成王宠", "需要拥有一只合成王宠"},
    {129, 6, "需要拥有两只不同的合成王宠", "需要拥有两只不同的合成王宠", "需要拥有两只不同的合成王宠",
     "需要拥有两只不同的合成王宠"},
    {149, 7, "需要拥有三只不同的合成王宠", "需要拥有三只不同的合成王宠", "需要拥有三只不同的合成王宠",
     "需要拥有三只不同的合成王宠"},
    {169, 8, "需要拥有四只不同的合成王宠", "需要拥有四只不同的合成王宠", "需要拥有四只不同的合成王宠",
     "需要拥有四只不同的合成王宠"},
};

// The cap and gate boxes: plain, single, without a callback.
void postRefusal(const std::string& text) {
    AlertCommand::create()->postOB("", text, nullptr, nullptr, true, false, kAlertPlain);
}

// Attack is capped by the hero's bullet type, not by its attack level; health is capped by its
// stored level.
bool capped(const UserInfo& user, int hero, LevelStat stat) {
    return stat == LevelStat::Attack ? user.getBulletType(hero) > kAttackCapBulletType
                                     : user.getHPLv(hero) > kHealthCapLevel;
}

}  // namespace

const char* gateText(int storedLevel, int petProgress, LevelStat stat, LevelUpScreen screen) {
    for (const Gate& gate : kGates) {
        // At stored level 49 with progress 1, the test 1 >= 2 fails and the text comes back; with
        // progress 2 the result is null. At 50 no row matches, so progress does not matter.
        if (gate.storedLevel != storedLevel) continue;
        if (petProgress >= gate.needs) return nullptr;
        if (screen == LevelUpScreen::Upgrade)
            return stat == LevelStat::Attack ? gate.upgradeAttack : gate.upgradeHealth;
        return stat == LevelStat::Attack ? gate.preBattleAttack : gate.preBattleHealth;
    }
    return nullptr;
}

// The config is asked for the level being bought, hence the + 1: level 4 asks for the cost of
// level 5.
int price(int level, LevelStat stat) {
    return stat == LevelStat::Attack ? ConfigManager::getAtkLevelUpNeedGb(level + 1)
                                     : ConfigManager::getHpLevelUpNeedGb(level + 1);
}

Outcome buy(int hero, LevelStat stat, LevelUpScreen screen) {
    QKSoundManager::sharedManager()->playUiButton();
    UserInfo* user = UserInfo::GetInstance();
    if (capped(*user, hero, stat)) {
        postRefusal("已达到最高等级");
        return Outcome::Capped;
    }
    const bool attack = stat == LevelStat::Attack;
    const int stored = attack ? user->getAtkLv(hero) : user->getHPLv(hero);
    if (const char* gate = gateText(stored, user->getUpLevelS(), stat, screen)) {
        postRefusal(gate);
        return Outcome::Gated;
    }
    // price() expects the shown level, at least 1, so `stored`, which the gate uses, must not be
    // passed to it.
    const int level = attack ? user->getAtkLevel_o(hero) : user->getHpLevel_o(hero);
    const int cost = price(level, stat);
    // Coins equal to the cost are enough. With fewer, the coin offer opens and this call ends
    // without the level.
    if (user->getMyCoin() < cost) {
        GemSpend::offerCoins();
        return Outcome::TooFewCoins;
    }
    DataManager* saves = DataManager::GetInstance();
    saves->local_coinAdd(-cost, false);
    if (attack)
        user->upAtkLevel_o(hero);
    else
        user->upHpLevel_o(hero);
    // The save follows both changes, so one record holds the payment and the level together;
    // saving between them could keep the payment alone.
    saves->achiveUserInfo();
    return Outcome::Raised;
}

engine::ParticleSystem* addEffect(engine::Node* parent, const engine::Vec2& at) {
    const std::string& file = ArtKit::file("lvup");
    engine::ParticleSystem* effect = file.empty() ? nullptr : engine::ParticleSystem::create(file);
    if (!effect) return nullptr;
    effect->setBlendAdditive(false);
    effect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Removal waits for the system to finish, which one with a negative duration does not do by
    // itself; the timed stopSystem() below gives it an end after 1 second.
    effect->setAutoRemoveOnFinish(true);
    // A file that emits for ever still ends: repeated level-ups must not pile up bursts.
    if (effect->getDuration() < 0)
        effect->runAction(engine::Sequence::create({engine::DelayTime::create(kEndlessEffectSeconds),
                                                    engine::CallFunc::create([effect] { effect->stopSystem(); })}));
    ArtKit::place(parent, effect, at, 11);
    return effect;
}

}  // namespace LevelUp
