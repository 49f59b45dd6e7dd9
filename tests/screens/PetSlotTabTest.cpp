// The pet hub's pet-slot tab through taps: deploying a pet from the list into the first free
// slot with its burst, opening the second slot for gems, taking a pet out again, the list's
// hit test, a slot marked taken that no pet fills, the line-up strip's choice of hero, and
// taps while another tab shows.
#include "PetFixture.h"

#include "PetChuzhanLayer.h"
#include "UserInfo.h"
#include "engine/widgets/ParticleSystem.h"
#include "scrollViewLayer2.h"

namespace {

BaobaoInfo pet(int type) {
    BaobaoInfo info;
    info.type = info.skilltype = type;
    return info;
}

// The screen point of the middle of the list's cell (0 the leftmost), as the tab places it.
engine::Vec2 cellPoint(int cell) { return {90 + 97.5f * static_cast<float>(cell) + 45, 120}; }

class PetSlotTabTest : public PetFixture {
protected:
    void openSlots(const std::vector<int>& types, int gems = 0, const std::function<void(UserInfo&)>& more = {}) {
        openPets([&](UserInfo& user) {
            for (size_t i = 0; i < types.size(); ++i) user.pets[static_cast<int32_t>(i)] = pet(types[i]);
            user.gems = gems;
            user.currentHero = 1;
            if (more) more(user);
        });
        showSlotTab();
    }
    // Its tab button, normal or (when the tab shows already) selected.
    void showSlotTab(const char* button = "pet_btn_chuzhan_a") {
        ASSERT_TRUE(testsupport::tapNode(imageQuery(button)));
        run(1);
        takeEffects();
    }
    static PetChuzhanLayer* tab() { return hub()->chuzhanLayer(); }
    static int slotState(int hero, int slot) { return UserInfo::GetInstance()->petSlot[hero - 1][slot - 1]; }
    static bool panelShown() { return tab()->slotPanel() && tab()->slotPanel()->getParent(); }
    static int shownInPanel(const char* imageKey) {
        return panelShown() ? countShown(tab()->slotPanel(), imageKey) : 0;
    }
    static std::vector<engine::Node*> bursts() {
        return findAll(tab(), [](const engine::Node* n) { return dynamic_cast<const engine::ParticleSystem*>(n); });
    }
    void tapAt(const engine::Vec2& at) { tap(at.x, at.y); }
};

TEST_F(PetSlotTabTest, DeployOpenTheSecondSlotAndTakeThePetOut) {
    openSlots({103}, 24);
    EXPECT_EQ(shownInPanel("pet_chuzhan_locked"), 1);
    EXPECT_EQ(shownInPanel("pet_chuzhan_mb_bg"), 1);
    EXPECT_EQ(findAll(tab()->slotPanel(), [](const engine::Node* n) { return digitsOf(n) == "24"; }).size(), 1u);
    EXPECT_EQ(tab()->listedKeys(), std::vector<int>{0});
    savePicture("pet_slot_tab");

    tapAt(cellPoint(0));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    EXPECT_EQ(slotState(1, 1), 1);
    EXPECT_EQ(savedNumber("user_fightBB_1"), 1);
    ASSERT_EQ(savedPets().size(), 1u);
    EXPECT_EQ(savedPets()[0].isGo, 1);
    EXPECT_EQ(savedPets()[0].isGoSt, 1);
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_TRUE(tab()->listedKeys().empty());
    EXPECT_EQ(shownInPanel("pet_chuzhan_-"), 1);
    EXPECT_EQ(shownInPanel("levelup_shine"), 1);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts()[0]->getPosition(), engine::Vec2(150, 416.5f));
    EXPECT_FALSE(touchOn());
    run(28);
    EXPECT_TRUE(touchOn()) << "the burst holds the touch for 0.5 s";
    EXPECT_TRUE(bursts().empty());
    savePicture("pet_slot_tab_deployed");

    tapImage("pet_chuzhan_locked", tab()->slotPanel());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    EXPECT_EQ(busyText(), "操作中");
    EXPECT_FALSE(touchOn());
    run(kPurchasePoll);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(slotState(1, 2), 0);
    EXPECT_EQ(savedNumber("user_fightBB_2"), 0);
    EXPECT_EQ(savedNumber("user_newGold"), 0);
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(shownInPanel("pet_chuzhan_locked"), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), text("buy_success"));
    EXPECT_FALSE(tabRowOn());
    EXPECT_EQ(gemCounter(), "0");
    pressOk();
    EXPECT_TRUE(tabRowOn());

    tapImage("pet_chuzhan_-", tab()->slotPanel());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    EXPECT_EQ(slotState(1, 1), 0);
    EXPECT_EQ(savedNumber("user_fightBB_1"), 0);
    EXPECT_EQ(savedPets().at(0).isGo, 0);
    EXPECT_EQ(tab()->listedKeys(), std::vector<int>{0});
    EXPECT_EQ(shownInPanel("pet_chuzhan_-"), 0);
}

// The next pet goes into the second slot once the first is taken; with both taken a tap only
// sounds. The cells after a deployed pet close up, and the taps follow them.
TEST_F(PetSlotTabTest, PetsFillTheFreeSlotsInOrder) {
    openSlots({101, 202, 303}, 0, [](UserInfo& user) { user.petSlot[0][1] = 0; });
    tapAt(cellPoint(0));
    run(28);
    EXPECT_EQ(tab()->listedKeys(), (std::vector<int>{1, 2}));
    tapAt(cellPoint(0));
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts()[0]->getPosition(), engine::Vec2(150, 166.6f));
    run(28);
    EXPECT_EQ(UserInfo::GetInstance()->pets.at(1).isGo, 2);
    EXPECT_EQ(savedNumber("user_fightBB_2"), 1);
    takeEffects();
    const std::vector<std::string> before = saveFiles();
    tapAt(cellPoint(0));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    EXPECT_EQ(UserInfo::GetInstance()->pets.at(2).isGo, 0);
    EXPECT_EQ(saveFiles(), before) << "nothing saved";
    EXPECT_TRUE(touchOn());
}

struct HitCase {
    const char* name;
    float x, y;
    int deployedKey;  // -1: none
};

class PetSlotHitTest : public PetSlotTabTest, public ::testing::WithParamInterface<HitCase> {};

// Cells are 97.5 wide from the list window's left edge (x 90), the window from y 49.98 up; a
// tap counts below y 166.6 only.
TEST_P(PetSlotHitTest, ATapDeploysThePetOfTheCellUnderIt) {
    const HitCase& c = GetParam();
    openSlots({101, 202, 303});
    tap(c.x, c.y);
    int deployed = -1;
    for (const auto& [key, info] : UserInfo::GetInstance()->pets)
        if (info.isGo == 1) deployed = key;
    EXPECT_EQ(deployed, c.deployedKey);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PetSlotHitTest,
    ::testing::Values(HitCase{"FirstCell", 135, 120, 0}, HitCase{"FirstCellsRightEnd", 187, 120, 0},
                      HitCase{"SecondCell", 230, 120, 1}, HitCase{"ThirdCellsLeftEnd", 287, 120, 2},
                      HitCase{"PastTheLastCell", 392.5f, 120, -1}, HitCase{"AboveTheTapHeight", 135, 170, -1},
                      HitCase{"BelowTheWindow", 135, 40, -1}, HitCase{"LeftOfTheWindow", 60, 120, -1}),
    [](const ::testing::TestParamInfo<HitCase>& param) { return std::string(param.param.name); });

TEST_F(PetSlotTabTest, FoodPetsAndDeployedPetsAreNotListed) {
    openSlots({2001, 106, 2003, 1001, 104}, 0, [](UserInfo& user) {
        user.pets[4].isGo = 1;
        user.pets[4].isGoSt = 2;
    });
    EXPECT_EQ(tab()->listedKeys(), (std::vector<int>{1, 3}));
    EXPECT_FLOAT_EQ(tab()->listView()->getScrollView()->getContentSize().width, 2 * PetChuzhanLayer::kCellWidth);
}

TEST_F(PetSlotTabTest, TooFewGemsForTheSecondSlotOfferTheRecharge) {
    openSlots({}, 23);
    tapImage("pet_chuzhan_locked", tab()->slotPanel());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getType(), kAlertRecharge);
    EXPECT_EQ(busyText(), "");
    EXPECT_EQ(slotState(1, 2), -1);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 23);
}

// A slot marked taken that no pet fills is freed in memory when the panel is built; that
// panel stays empty (no lock either) until the tab is built again.
TEST_F(PetSlotTabTest, AStaleSlotIsFreedAndThePanelComesBackAtTheNextBuild) {
    openSlots({103}, 0, [](UserInfo& user) { user.petSlot[0][0] = 1; });
    EXPECT_EQ(slotState(1, 1), 0);
    EXPECT_EQ(savedNumber("user_fightBB_1"), 1) << "not saved by the repair";
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(countShown(tab(), "pet_chuzhan_locked"), 0);
    EXPECT_EQ(tab()->listedKeys(), std::vector<int>{0});
    showSlotTab("pet_btn_chuzhan_b");
    EXPECT_EQ(shownInPanel("pet_chuzhan_locked"), 1);
}

TEST_F(PetSlotTabTest, AFilledLinePositionShowsItsHerosSlots) {
    openSlots({101}, 0, [](UserInfo& user) {
        user.chuzhanKeng = 2;
        user.chuzhanList = "14";
        user.petSlot[3][1] = 0;
    });
    tapImage("honnor_av_4", tab(), 1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});
    EXPECT_EQ(tab()->heroId(), 4);
    EXPECT_EQ(tab()->linePosition(), 2);
    EXPECT_EQ(shownInPanel("pet_chuzhan_locked"), 0) << "hero 4's second slot is open";
    tapAt(cellPoint(0));
    EXPECT_EQ(UserInfo::GetInstance()->pets.at(0).isGoSt, 4);
    EXPECT_EQ(savedNumber("user_fightBB_41"), 1);
}

// A player who never chose a hero (current hero 0) sees, and fills, hero 1's slots.
TEST_F(PetSlotTabTest, WithNoHeroChosenTheSlotsAreHeroOnes) {
    openSlots({101}, 0, [](UserInfo& user) { user.currentHero = 0; });
    EXPECT_EQ(tab()->heroId(), 1);
    EXPECT_EQ(shownInPanel("pet_chuzhan_locked"), 1);
    tapAt(cellPoint(0));
    EXPECT_EQ(UserInfo::GetInstance()->pets.at(0).isGoSt, 1);
    EXPECT_EQ(savedNumber("user_fightBB_1"), 1);
}

TEST_F(PetSlotTabTest, WhileAnotherTabShowsTheListTakesNoTap) {
    openSlots({101});
    ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_btn_weiyang_a")));
    run(1);
    tapAt(cellPoint(0));
    EXPECT_EQ(UserInfo::GetInstance()->pets.at(0).isGo, 0);
    EXPECT_EQ(slotState(1, 1), 0);
}

}  // namespace
