// The level-up rule on both screens that sell levels, through their buttons: too few coins,
// exactly enough, the caps and the pet-progress gates with each screen's wording.
#include "ScreenFixture.h"

#include "UserInfo.h"
#include "engine/scene/Layer.h"

namespace {

// Runs one table of cases through the real level buttons. A row writes a level, a pet stage, the
// owned kings and a coin balance into the save, opens one of the two screens and taps the attack
// or the health button. A refusal must show its text and leave level, coins and save files as they
// were. A purchase must show no box, raise the level by one, take the price and leave the save
// files in agreement.
enum Screen { kUpgrade, kPreBattle };
enum Stat { kAttack, kHealth };

// In a refused case coinsAfter repeats coins; in a bought one it is coins less the price of the
// stored level.
struct LevelUpCase {
    const char* name;
    Screen screen;
    Stat stat;
    int stored;         // the hero's stored level of the stat
    int stage;          // the pet-level stage "s_1"
    // One digit per family: "135" is three kings, "" none.
    const char* kings;  // the king families owned "s_2"
    int coins;
    const char* refusal;  // the box's text, or null for a level bought
    int coinsAfter;
};

class LevelUpTest : public ScreenFixture, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(LevelUpTest, BuysTheLevelOrSaysWhyNot) {
    const LevelUpCase& c = GetParam();
    startAt(c.screen == kUpgrade ? kSceneUserinfo : kSceneReadybattle, [&c](UserInfo& user) {
        (c.stat == kAttack ? user.atkLevel : user.hpLevel)[0] = c.stored;
        user.upLevelStage = c.stage;
        user.kingsOwned = c.kings;
        user.setMyCoin(c.coins);
    });
    // Taken once the screen is up, so whatever opening it saves is not blamed on the tap.
    const std::vector<std::string> before = saveFiles();
    const auto buttons = shownImages(screen(), "shop_btn_lvup");
    // The attack button comes first and the health button second.
    ASSERT_EQ(buttons.size(), 2u);
    takeEffects();
    tapNode(buttons[c.stat == kAttack ? 0 : 1]);

    // The click sounds the same for a purchase and a refusal.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    UserInfo* user = UserInfo::GetInstance();
    const auto stored = [user, &c] { return c.stat == kAttack ? user->getAtkLv(1) : user->getHPLv(1); };
    const char* key = c.stat == kAttack ? "user_st_1_bulletlevel" : "user_st_1_hplevel";
    const auto shown = boxes();
    if (c.refusal) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(textOf(shown[0]), c.refusal);
        EXPECT_EQ(stored(), c.stored);
        EXPECT_EQ(saveFiles(), before) << "nothing saved";
    } else {
        EXPECT_TRUE(shown.empty());
        // A stored 0 counts as level 1, so buying from 0 gives 2, at the price of level 1.
        EXPECT_EQ(stored(), std::max(c.stored, 1) + 1);
        EXPECT_EQ(savedNumber(key), stored());
        EXPECT_EQ(savedNumber("user_coin"), c.coinsAfter);
        EXPECT_TRUE(saveFilesAgree());
    }
    EXPECT_EQ(user->getMyCoin(), c.coinsAfter);
}

const char* const kCoinBox = "金币不够了，买一些金币吗？";

// The prices fit 300 + 250 x (level - 1): 300 at level 1, 7300 at 29, 37300 at 149. Refusals other
// than OneCoinShort have 100000 coins, so the gate or the cap must be what stops them. A gate
// holds at its own level only: 29 with stage 0 is refused, 30 with stage 0 is sold. Kings count
// from stage 4 on, so all five do not help at stage 3. At 89 the two screens swap the pet and
// side-weapon wording between attack and health.
INSTANTIATE_TEST_SUITE_P(
    Variants, LevelUpTest,
    ::testing::Values(
        LevelUpCase{"FirstLevelWithExactlyItsPrice", kUpgrade, kAttack, 1, 0, "", 300, nullptr, 0},
        LevelUpCase{"OneCoinShort", kUpgrade, kAttack, 1, 0, "", 299, kCoinBox, 299},
        LevelUpCase{"OldSaveLevelZeroCostsTheFirstPrice", kPreBattle, kHealth, 0, 0, "", 300, nullptr, 0},
        LevelUpCase{"GateAt29WithoutPets", kUpgrade, kAttack, 29, 0, "", 100000, "需要拥有10级副武", 100000},
        LevelUpCase{"GateAt29Passed", kUpgrade, kAttack, 29, 1, "", 7300, nullptr, 0},
        LevelUpCase{"NoGateAt30", kUpgrade, kAttack, 30, 0, "", 7550, nullptr, 0},
        LevelUpCase{"GateAt29PreBattleHealthSaysPet", kPreBattle, kHealth, 29, 0, "", 100000, "需要拥有10级宠物",
                    100000},
        LevelUpCase{"GateAt49PreBattleAttack", kPreBattle, kAttack, 49, 1, "", 100000, "需要拥有25级副武", 100000},
        LevelUpCase{"UpgradeHealthAt89", kUpgrade, kHealth, 89, 3, "", 100000, "需要拥有100级副武", 100000},
        LevelUpCase{"PreBattleHealthAt89", kPreBattle, kHealth, 89, 3, "", 100000, "需要拥有100级宠物", 100000},
        LevelUpCase{"UpgradeAttackAt89", kUpgrade, kAttack, 89, 3, "", 100000, "需要拥有100级宠物", 100000},
        LevelUpCase{"PreBattleAttackAt89", kPreBattle, kAttack, 89, 3, "", 100000, "需要拥有100级副武", 100000},
        LevelUpCase{"ThreeKingsPass149", kUpgrade, kAttack, 149, 4, "135", 100000, nullptr, 100000 - 37300},
        LevelUpCase{"ThreeKingsStopAt169", kPreBattle, kHealth, 169, 4, "135", 100000, "需要拥有四只不同的合成王宠",
                    100000},
        LevelUpCase{"StageBelowFourIgnoresKings", kUpgrade, kAttack, 109, 3, "12345", 100000, "需要拥有一只合成王宠",
                    100000},
        LevelUpCase{"AttackToItsCap", kUpgrade, kAttack, 294, 4, "12345", 73550, nullptr, 0},
        LevelUpCase{"AttackAtItsCap", kPreBattle, kAttack, 295, 4, "12345", 100000, "已达到最高等级", 100000},
        LevelUpCase{"HealthToItsCap", kPreBattle, kHealth, 179, 4, "12345", 44800, nullptr, 0},
        LevelUpCase{"HealthAtItsCap", kUpgrade, kHealth, 180, 4, "12345", 100000, "已达到最高等级", 100000}),
    [](const ::testing::TestParamInfo<LevelUpCase>& param) { return std::string(param.param.name); });

}  // namespace
