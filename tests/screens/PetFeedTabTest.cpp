// The pet hub's feed-and-sell tab through taps: the rows and their buttons, a feed and a sale
// with their coins, sounds, boxes, touch and saves; the feed bands and the sale prices; the
// top level; too few coins; a sold pet's slot; a second sale under an open confirmation; the
// pet-progress marks raised by the list.
#include "PetFixture.h"

#include "PetWeiyangLayer.h"
#include "UserInfo.h"
#include "engine/menu/MenuItem.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressTimer.h"

namespace {

// The level is not set here, as it follows from the experience: 0 is level 1, 15000 is level 3.
BaobaoInfo pet(int type, int exp = 0) {
    BaobaoInfo info;
    info.type = info.skilltype = type;
    info.exp = exp;
    return info;
}

// Rows are numbered from 1 in key order, so row i shows the pet with key i - 1, while the highest
// row number stands on top. The helpers find their nodes anew at each call because a sale builds
// the list again; a row pointer kept across one would be stale.
class PetFeedTabTest : public PetFixture {
protected:
    // The hub from a save with these pets (keys in order) and coins, on the feed tab, its
    // buttons popped in and their priority settled.
    void openFeed(const std::vector<BaobaoInfo>& pets, int coins, const std::function<void(UserInfo&)>& more = {}) {
        openPets([&](UserInfo& user) {
            for (size_t i = 0; i < pets.size(); ++i) user.pets[static_cast<int32_t>(i)] = pets[i];
            user.setMyCoin(coins);
            // Runs last, so it can change the pets just put in, as the deployed-pet test does.
            if (more) more(user);
        });
        ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_btn_weiyang_a")));
        run(60);
        // Drops the sounds of opening the tab, so a test's first takeEffects() holds only what its
        // own presses played.
        takeEffects();
    }
    static PetWeiyangLayer* tab() { return hub()->weiyangLayer(); }
    // Null when there is no such row, so i must lie between 1 and rowCount().
    static engine::Node* row(int i) { return tab()->petList->getContainer()->getChildByTag(i); }
    static int shownIn(int i, const char* imageKey) { return countShown(row(i), imageKey); }
    static std::vector<std::string> textsIn(int i) {
        std::vector<std::string> texts;
        for (engine::Node* node : findAll(row(i), [](const engine::Node* n) { return !textOf(n).empty(); }))
            if (node->getChildrenCount() == 0) texts.push_back(textOf(node));
        return texts;
    }
    static bool hasText(int i, const std::string& text) {
        const std::vector<std::string> texts = textsIn(i);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The first digit readout found in the row. Prices and percentages are ordinary texts, which
    // hasText() reads instead.
    static std::string levelIn(int i) {
        for (engine::Node* node : findAll(row(i), [](const engine::Node* n) { return !digitsOf(n).empty(); }))
            return digitsOf(node);
        return "";
    }
    static float barIn(int i) {
        for (engine::Node* node : findAll(row(i), [](const engine::Node* n) {
                 return dynamic_cast<const engine::ProgressTimer*>(n) != nullptr;
             }))
            return static_cast<engine::ProgressTimer*>(node)->getPercentage();
        // No percentage can be -1, so a missing bar is not mistaken for an empty one.
        return -1;
    }
    // Taps a row's button by its picture and waits for its bounce.
    void pressIn(int i, const char* imageKey) {
        const std::vector<engine::Node*> shown = shownImages(row(i), imageKey);
        // A missing button ends only this helper. The message names the picture and the row, as
        // the test itself carries on and may fail again further down.
        ASSERT_FALSE(shown.empty()) << imageKey << " in row " << i;
        tapNode(shown.front());
    }
    // True only when all three are on. A false result says that at least one is off, not which.
    static bool screenTouchOn() { return topBarOn() && tabRowOn() && tab()->listTouchOn; }
    static int bursts() {
        return static_cast<int>(findAll(tab(), [](const engine::Node* n) {
                                    return dynamic_cast<const engine::ParticleSystem*>(n);
                                }).size());
    }
};

TEST_F(PetFeedTabTest, AFeedThenASaleThroughTheirButtons) {
    openFeed({pet(103), pet(2003)}, 1000);
    ASSERT_EQ(tab()->rowCount(), 2);
    // The newest pet on top: the food pet, with its sale price and only its sale button.
    EXPECT_GT(row(2)->convertToWorldSpace({0, 0}).y, row(1)->convertToWorldSpace({0, 0}).y);
    EXPECT_EQ(shownIn(2, "pell_cell_btn_sale"), 1);
    // Counts cannot be negative, so a sum of zero proves both pictures absent.
    EXPECT_EQ(shownIn(2, "pet_cell_weiyang") + shownIn(2, "pet_btn_sale"), 0);
    EXPECT_TRUE(hasText(2, "3000"));
    EXPECT_EQ(shownIn(1, "pet_cell_weiyang"), 1);
    EXPECT_EQ(shownIn(1, "pet_btn_sale"), 1);
    // The price of a feed from level 1 to 15.
    EXPECT_TRUE(hasText(1, "500"));
    EXPECT_TRUE(hasText(1, "攻击力: 10    成长: 3"));
    EXPECT_TRUE(hasText(1, "0%"));
    EXPECT_EQ(levelIn(1), "1");
    savePicture("pet_feed_tab");

    pressIn(1, "pet_cell_weiyang");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 500);
    EXPECT_EQ(savedNumber("user_coin"), 500);
    ASSERT_EQ(savedPets().size(), 2u);
    EXPECT_EQ(savedPets()[0].exp, 15000);
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(levelIn(1), "3");
    // Level 3 begins at 12500 experience and level 4 at 22500, so 15000 is 2500 of the 10000
    // between them: 25%.
    EXPECT_FLOAT_EQ(barIn(1), 25);
    EXPECT_TRUE(hasText(1, "25%"));
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(coinCounter(), "500");

    pressIn(2, "pell_cell_btn_sale");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "是否确定出售");
    EXPECT_FALSE(screenTouchOn());
    EXPECT_FALSE(tab()->petList->isTouchEnabled());
    pressOk();
    EXPECT_TRUE(takeEffects().empty()) << "the sale's OK is silent";
    // Still one box: the confirmation has given way to the message about the sale.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "出售成功，获得金币: 3000");
    // The 500 left by the feed plus 3000 for the food pet.
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 3500);
    EXPECT_EQ(savedNumber("user_coin"), 3500);
    ASSERT_EQ(savedPets().size(), 1u);
    EXPECT_EQ(savedPets()[0].type, 103);
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(tab()->rowCount(), 1);
    EXPECT_EQ(coinCounter(), "3500");
    pressOk();  // the box's one button closes it
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(screenTouchOn());
}

TEST_F(PetFeedTabTest, ClosingTheConfirmationKeepsThePetAndGivesTheTouchBack) {
    openFeed({pet(101)}, 0);
    pressIn(1, "pet_btn_sale");
    EXPECT_FALSE(screenTouchOn());
    pressClose();
    EXPECT_TRUE(screenTouchOn());
    EXPECT_EQ(UserInfo::GetInstance()->pets.size(), 1u);
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 0);
}

// While the confirmation is open the rows' buttons do nothing, so its OK sells the pet it
// asked about.
TEST_F(PetFeedTabTest, UnderAnOpenConfirmationTheRowsTakeNoPress) {
    // 5000 coins would pay for a feed, so the feed button's silence below comes from the open box
    // and not from a lack of coins.
    openFeed({pet(101), pet(2001)}, 5000);
    pressIn(1, "pet_btn_sale");
    takeEffects();
    pressIn(2, "pell_cell_btn_sale");
    pressIn(1, "pet_cell_weiyang");
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 5000);
    pressOk();
    ASSERT_EQ(UserInfo::GetInstance()->pets.size(), 1u);
    // The coins show which pet went: 500 for the ordinary one, where the food pet would have paid
    // 200. The one left has moved from key 1 to key 0.
    EXPECT_EQ(UserInfo::GetInstance()->pets.at(0).type, 2001);
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 5500);
}

// One feed of a single pet. The level band follows from exp alone, so each case picks its level
// through the experience.
struct FeedCase {
    const char* name;
    int exp;  // the pet's experience before the feed
    int coins;
    int cost;  // 0: refused for too few coins
    int gain;
};

class PetFeedBandTest : public PetFeedTabTest, public ::testing::WithParamInterface<FeedCase> {};

// Levels 1 to 15, 16 to 30, 31 to 45, 46 to 60 and from 61 (experience 1250 n² + 3750 n reaches
// level n + 1); a feed adds at most 50000.
TEST_P(PetFeedBandTest, AFeedCostsAndGivesByTheLevelBand) {
    const FeedCase& c = GetParam();
    openFeed({pet(204, c.exp)}, c.coins);
    // The row shows the price even when it cannot be paid. A refused case has no cost to compare
    // with, so coins + 1 stands in: 499 coins gives 500. A new refused case must therefore be
    // exactly one coin short.
    EXPECT_TRUE(hasText(1, std::to_string(c.cost ? c.cost : c.coins + 1)));
    pressIn(1, "pet_cell_weiyang");
    const BaobaoInfo& fed = UserInfo::GetInstance()->pets.at(0);
    if (c.cost == 0) {
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0]->getType(), kAlertBuyCoins);
        // Position 0 means that the message starts with this text; more may follow it.
        EXPECT_EQ(textOf(boxes()[0]).find(text("not_enough_coin")), 0u);
        EXPECT_EQ(fed.exp, c.exp);
        EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), c.coins);
        EXPECT_EQ(bursts(), 0);
        // The checks below are for a feed that went through.
        return;
    }
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(fed.exp, c.exp + c.gain);
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), c.coins - c.cost);
    EXPECT_EQ(savedNumber("user_coin"), c.coins - c.cost);
    EXPECT_EQ(savedPets().at(0).exp, c.exp + c.gain);
}

// Most cases sit on the first experience of their level: with n = 15, 281250 + 56250 = 337500
// begins level 16. The gain is 30 for each coin until the cap: 1500 coins give 45000, but 2000
// would give 60000 and are held at 50000.
INSTANTIATE_TEST_SUITE_P(
    Bands, PetFeedBandTest,
    ::testing::Values(FeedCase{"Level1ExactCoins", 0, 500, 500, 15000}, FeedCase{"Level1OneCoinShort", 0, 499, 0, 0},
                      FeedCase{"Level15", 297500, 900, 500, 15000}, FeedCase{"Level16", 337500, 1000, 1000, 30000},
                      FeedCase{"Level30", 1160000, 1000, 1000, 30000}, FeedCase{"Level31", 1237500, 2000, 1500, 45000},
                      FeedCase{"Level46CappedGain", 2700000, 2000, 2000, 50000},
                      FeedCase{"Level46Short", 2700000, 1999, 0, 0},
                      FeedCase{"Level61CappedGain", 4725000, 2500, 2500, 50000}),
    [](const ::testing::TestParamInfo<FeedCase>& param) { return std::string(param.param.name); });

struct SaleCase {
    const char* name;
    int type;
    int exp;
    // Food pets and ordinary pets have different sale pictures, so a case has to name the one its
    // type shows.
    const char* button;
    int price;
};

class PetSalePriceTest : public PetFeedTabTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(PetSalePriceTest, ASalePaysThePetsPrice) {
    const SaleCase& c = GetParam();
    // Starting from 100 coins shows that the price is added to what the player has and does not
    // replace it.
    openFeed({pet(c.type, c.exp)}, 100);
    pressIn(1, c.button);
    pressOk();
    EXPECT_TRUE(UserInfo::GetInstance()->pets.empty());
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 100 + c.price);
    EXPECT_EQ(savedNumber("user_coin"), 100 + c.price);
    EXPECT_TRUE(savedPets().empty());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "出售成功，获得金币: " + std::to_string(c.price));
}

// Food pets have a price for each type. The ordinary prices fit 500 plus 150 for each level above
// the first: level 3 gives 800 and level 100, which begins at 12622500 experience, gives 500 + 99
// * 150 = 15350.
INSTANTIATE_TEST_SUITE_P(Prices, PetSalePriceTest,
                         ::testing::Values(SaleCase{"Food2001", 2001, 0, "pell_cell_btn_sale", 200},
                                           SaleCase{"Food2002", 2002, 0, "pell_cell_btn_sale", 1500},
                                           SaleCase{"Food2003", 2003, 0, "pell_cell_btn_sale", 3000},
                                           SaleCase{"OrdinaryLevel1", 101, 0, "pet_btn_sale", 500},
                                           SaleCase{"OrdinaryLevel3", 502, 15000, "pet_btn_sale", 800},
                                           SaleCase{"OrdinaryLevel100", 305, 12622500, "pet_btn_sale", 15350}),
                         [](const ::testing::TestParamInfo<SaleCase>& param) { return std::string(param.param.name); });

TEST_F(PetFeedTabTest, KingAndBossPetsAreFedButNotSoldAndTheTopLevelHasNoFeed) {
    // With no coins at all the feed buttons still show; too few coins are answered at the press,
    // not by hiding the button.
    openFeed({pet(106), pet(1001), pet(305, 12622500), pet(2002, 12622500)}, 0);
    for (int i : {1, 2}) {
        EXPECT_EQ(shownIn(i, "pet_cell_weiyang"), 1) << i;
        EXPECT_EQ(shownIn(i, "pet_btn_sale") + shownIn(i, "pell_cell_btn_sale"), 0) << i;
    }
    EXPECT_EQ(levelIn(3), "100");
    EXPECT_EQ(shownIn(3, "pet_cell_weiyang"), 0);
    EXPECT_EQ(shownIn(3, "pet_btn_sale"), 1) << "an ordinary pet at the top level is still sold";
    EXPECT_EQ(shownIn(4, "pell_cell_btn_sale"), 0) << "a food pet at the top level has no button";
}

TEST_F(PetFeedTabTest, ADeployedPetSoldLeavesItsSlotFreeInTheSameSave) {
    openFeed({pet(101), pet(202)}, 0, [](UserInfo& user) {
        // Key 1 is the pet in row 2, the one sold below.
        user.pets[1].isGo = 1;
        user.pets[1].isGoSt = 1;
        user.petSlot[0][0] = 1;
    });
    pressIn(2, "pet_btn_sale");
    pressOk();
    EXPECT_EQ(UserInfo::GetInstance()->petSlot[0][0], 0);
    EXPECT_EQ(savedNumber("user_fightBB_1"), 0);
    EXPECT_EQ(savedPets().size(), 1u);
    EXPECT_EQ(savedNumber("user_coin"), 500);
    EXPECT_TRUE(saveFilesAgree());
}

// A sale renumbers the pets after it; the list built again stays where it was scrolled.
TEST_F(PetFeedTabTest, ASaleKeepsTheListWhereItWasScrolled) {
    std::vector<BaobaoInfo> pets;
    // The types run from 101 to 105 and then start again at 101, so the pets with keys 4 and 5
    // differ and the last check can tell them apart.
    for (int i = 0; i < 8; ++i) pets.push_back(pet(101 + i % 5));
    openFeed(pets, 0);
    const float top = tab()->petList->getContentOffset().y;
    // The view holds 3.4 rows, so at the top of the list 4.6 of the 8 rows lie below it.
    EXPECT_FLOAT_EQ(top, -PetWeiyangLayer::kRowHeight * (8 - 3.4f));
    tab()->petList->setContentOffset({0, top + 2 * PetWeiyangLayer::kRowHeight});  // rows 4 to 6 show
    pressIn(5, "pet_btn_sale");
    pressOk();
    EXPECT_EQ(tab()->rowCount(), 7);
    // The offset goes from -4.6 to -2.6 rows before the sale. With 7 rows the top would be at
    // -3.6, so the old offset is still in range and can be kept as it is.
    EXPECT_FLOAT_EQ(tab()->petList->getContentOffset().y, top + 2 * PetWeiyangLayer::kRowHeight);
    EXPECT_EQ(UserInfo::GetInstance()->pets.at(4).type, 101) << "the pet after the sold one moved down a key";
}

TEST_F(PetFeedTabTest, TheListRaisesThePetProgressMarksWithoutSaving) {
    // 297500 is the very first experience of level 15, so this also checks that the mark comes at
    // the level and not after it.
    openFeed({pet(101, 297500), pet(406)}, 0);
    EXPECT_EQ(UserInfo::GetInstance()->upLevelStage, 1) << "a pet of level 15";
    EXPECT_EQ(UserInfo::GetInstance()->kingsOwned, "4");
    // The marks are raised in memory only. Opening the tab is the only step here, so a save made
    // by building the list would show.
    EXPECT_EQ(savedNumber("s_1"), 0) << "not saved";
}

TEST_F(PetFeedTabTest, WithNoPetsTheListIsEmpty) {
    openFeed({}, 0);
    // The list itself must exist even with nothing in it, as other code reaches its rows through
    // petList.
    ASSERT_NE(tab()->petList, nullptr);
    EXPECT_EQ(tab()->rowCount(), 0);
    EXPECT_FLOAT_EQ(tab()->petList->getContentSize().height, 0);
}

}  // namespace
