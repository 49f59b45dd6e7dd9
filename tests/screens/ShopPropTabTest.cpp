// The shop's prop-and-coin tab: coin packs bought at once and props by quantity, each saving
// the gems spent with the goods; taps on the cells, at the list's edges and after a drag; too
// few gems; input while the quantity dialog is open, and a tab switch landing over it.
#include "ShopFixture.h"

#include "GemSpend.h"
#include "QuantityDialog.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "engine/menu/Menu.h"

namespace {

// Each test opens the shop with a set number of gems, acts by taps on the prop tab, and then reads
// the user data, the save and the boxes shown. The parameterized suites below derive from it for
// their helpers.
class ShopPropTabTest : public ShopFixture {
protected:
    void openAt(int gems, int coins = 0) {
        // The lambda fills in the user data for the shop's opening, so the screen starts out with
        // these amounts and no test has to refresh its counters.
        openShop([gems, coins](UserInfo& user) {
            user.gems = gems;
            user.setMyCoin(coins);
        });
        showPropTab();
        run(30);  // the buy buttons have popped in
        // Drops the sounds made while opening, so that the next takeEffects() in a test holds just
        // what its own taps played.
        takeEffects();
    }
    // Looked up anew at each call and null once the dialog is gone, so a test can ask again after
    // a close without holding a stale pointer.
    static QuantityDialog* dialog() { return QuantityDialog::openOn(propTab()); }
    // The dialog's buttons, where the dialog shows them.
    void dialogButton(float x, float y) {
        // Offsets count from the dialog's centre at (240, 358.35). plus(), for example, taps at
        // (240 + 48.75, 358.35 - 8.33) = (288.75, 350.02).
        tap(240 + x, 400 - 41.65f + y);
        // The button acts after its bounce, so this wait lets the caller read the count, the total
        // or the closed dialog straight away.
        run(kBounce);
    }
    void plus() { dialogButton(48.75f, -8.33f); }
    void minus() { dialogButton(-48.75f, -8.33f); }
    void buyInDialog() { dialogButton(0, -83.3f); }
};

TEST_F(ShopPropTabTest, ACoinPackTakesItsGemsAndSavesThemWithTheCoins) {
    openAt(100);
    buyOffer(4);  // 11000 coins for 10 gems
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    // Until the poll the purchase is pending: the waiting text is up and input is off, which keeps
    // a second tap from buying again.
    EXPECT_EQ(busyText(), "操作中");
    EXPECT_FALSE(touchOn());
    // The purchase settles at the poll, so the checks of data, save and counters have to come
    // after this wait.
    run(kPurchasePoll);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(busyText(), "");
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 11000);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 90);
    EXPECT_EQ(savedNumber("user_coin"), 11000);
    EXPECT_EQ(savedNumber("user_newGold"), 90) << "the gems spent are saved with the coins";
    EXPECT_TRUE(saveFilesAgree());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), text("buy_success"));
    EXPECT_EQ(coinCounter(), "11000");
    EXPECT_EQ(gemCounter(), "90");
    // Keeps running well past the purchase: a time-out still armed after the success would show up
    // as a second box.
    run(6 * 56);
    EXPECT_EQ(boxes().size(), 1u) << "no time-out later";
}

TEST_F(ShopPropTabTest, ThreeHealPotionsByQuantityAreSavedWithTheirGems) {
    // Exactly the price of three potions at 5 gems each, so both the limit on the count and a
    // balance of zero are met.
    openAt(15);
    buyOffer(ShopPropLayer::kHealPotion);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getTotal(), 5);
    // The count starts at 1. Two presses bring it to 3 for 15 gems; the third is refused because 4
    // × 5 = 20 is more than the gems on hand.
    plus();
    plus();
    plus();  // 20 gems would be needed: stays at 3
    EXPECT_EQ(dialog()->getCount(), 3);
    EXPECT_EQ(dialog()->getTotal(), 15);
    savePicture("shop_prop_dialog");
    buyInDialog();
    EXPECT_FALSE(touchOn());
    run(kPurchasePoll);
    // The dialog goes once the purchase has settled, and the input it held off comes back with it.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(UserInfo::GetInstance()->item6, 3);
    EXPECT_EQ(savedNumber("item_6"), 3);
    EXPECT_EQ(savedNumber("user_newGold"), 0);
    EXPECT_TRUE(saveFilesAgree());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), text("buy_success"));
    EXPECT_EQ(gemCounter(), "0");
    EXPECT_TRUE(touchOn());
}

TEST_F(ShopPropTabTest, TheDialogHoldsTheScreensInputOffUntilItGoesEvenWhenABoxClosesOverIt) {
    // Enough for a single prop, so the dialog opens at count 1 and minus has nowhere to go.
    openAt(5);
    buyOffer(ShopPropLayer::kShockwave);
    ASSERT_NE(dialog(), nullptr);
    minus();
    EXPECT_EQ(dialog()->getCount(), 1) << "minus stops at 1";
    // A box closed over the dialog gives the shop its input back only once the dialog goes.
    shop()->ssssetTouch(true);
    EXPECT_FALSE(shop()->topMenu->isTouchEnabled());
    tapAt(onScreen(offerCell(4)));
    run(kBounce);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 5) << "the list takes no tap under the dialog";
    dialogButton(150, 191.59f);  // close
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(shop()->topMenu->isTouchEnabled());
    // Offer 3 is within the 5 gems, so a list that takes taps again shows the waiting text at
    // once.
    buyOffer(3);
    EXPECT_EQ(busyText(), "操作中") << "the list answers again";
}

// A top bar's "+" pressed just before a cell opens the dialog: its tab switch lands while the
// dialog holds the screen's input off. The dialog goes with the switch and gives the input back,
// so the dialog is never left hidden under the gem tab with the home button dead.
struct PlusOverDialogCase {
    const char* name;
    int plus;  // 1 the coin "+", 2 the gem "+"
    // The tab that must be showing after the switch, as getCurrentTab() reports it.
    int tab;
};

class ShopPlusOverDialogTest : public ShopPropTabTest, public ::testing::WithParamInterface<PlusOverDialogCase> {};

TEST_P(ShopPlusOverDialogTest, TheSwitchClosesTheDialogAndTheHomeButtonWorks) {
    const PlusOverDialogCase& c = GetParam();
    openAt(100);
    // The order makes the overlap: the "+" is pressed first but switches tabs only after its
    // bounce, while the cell tapped next opens its dialog at once.
    ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_btn_jia"), c.plus));
    // Has to stay shorter than kBounce, or the switch would land before the dialog opens and the
    // case would test nothing.
    run(3);  // the "+" bounces
    // Shifted 150 to the left, onto the cell's body and away from its buy button; the body answers
    // a tap as well.
    tapAt(onScreen(offerCell(ShopPropLayer::kShockwave), -150));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(shop()->topMenu->isTouchEnabled());
    // Now the bounce of the "+" ends and the tab switch lands on the open dialog.
    run(kBounce);
    EXPECT_EQ(shop()->getCurrentTab(), c.tab);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(shop()->topMenu->isTouchEnabled());
    EXPECT_EQ(UserInfo::GetInstance()->gems, 100);
    // The real proof that input is back: the home button must carry the player to the hall.
    ASSERT_TRUE(testsupport::tapNode(imageQuery("goHome")));
    run(1 + kBounce);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
}

// The coin "+" leads to the prop tab, which is already showing. Even this switch to the same tab
// must close the dialog.
INSTANTIATE_TEST_SUITE_P(TopBar, ShopPlusOverDialogTest,
                         ::testing::Values(PlusOverDialogCase{"GemPlus", 2, ShopLayer::kPayTab},
                                           PlusOverDialogCase{"CoinPlus", 1, ShopLayer::kPropTab}),
                         [](const ::testing::TestParamInfo<PlusOverDialogCase>& param) {
                             return std::string(param.param.name);
                         });

struct GemsCase {
    const char* name;
    int gems;
    int tag;
    // True if the tap is accepted: a coin pack then starts its purchase, a prop opens the quantity
    // dialog.
    bool boughtOrOpened;
};

class ShopPropGemsTest : public ShopPropTabTest, public ::testing::WithParamInterface<GemsCase> {};

TEST_P(ShopPropGemsTest, TooFewGemsOfferTheRechargeAndChangeNothing) {
    const GemsCase& c = GetParam();
    openAt(c.gems);
    buyOffer(c.tag);
    // Either sign counts, since packs and props answer differently. It must be read before the
    // poll, which takes the waiting text away again.
    const bool opened = dialog() != nullptr || !busyText().empty();
    EXPECT_EQ(opened, c.boughtOrOpened);
    if (!c.boughtOrOpened) {
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(textOf(boxes()[0]), text("not_enough_gold"));
    }
    // Waits past the poll even after a refusal, so that gems taken late would still be noticed.
    run(kPurchasePoll);
    if (!c.boughtOrOpened) {
        EXPECT_EQ(UserInfo::GetInstance()->gems, c.gems);
        EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 0);
    }
}

// Each price is tried at its edge: pack 5 costs 80 gems, so 80 buys and 79 does not; a prop costs
// 5, so 5 opens the dialog and 4 does not.
INSTANTIATE_TEST_SUITE_P(Prices, ShopPropGemsTest,
                         ::testing::Values(GemsCase{"PackAtItsPrice", 80, 5, true},
                                           GemsCase{"PackOneGemShort", 79, 5, false},
                                           GemsCase{"PropAtFiveGems", 5, ShopPropLayer::kHealPotion, true},
                                           GemsCase{"PropAtFourGems", 4, ShopPropLayer::kShockwave, false}),
                         [](const ::testing::TestParamInfo<GemsCase>& param) { return std::string(param.param.name); });

struct TapCase {
    const char* name;
    int cell;       // the cell tapped at; 0 for a point given
    float x, y;     // in the cell, or on the screen for no cell
    int boughtTag;  // 0 for nothing
};

class ShopPropTapTest : public ShopPropTabTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ShopPropTapTest, OnlyATapOnAShownCellBuysIt) {
    const TapCase& c = GetParam();
    openAt(1000);
    // With a cell given, x and y are offsets inside it; with cell 0 they are a point on the
    // screen.
    const engine::Vec2 at = c.cell ? onScreen(propCell(c.cell), c.x, c.y) : engine::Vec2(c.x, c.y);
    tapAt(at);
    run(kBounce);
    run(kPurchasePoll);
    // The gems spent tell which offer was bought. For tag 4 the balance falls from 1000 to 990,
    // and the 11000 coins checked below confirm it.
    const int spent = 1000 - UserInfo::GetInstance()->gems;
    EXPECT_EQ(spent, c.boughtTag ? ShopPropLayer::priceOf(c.boughtTag) : 0);
    if (c.boughtTag) {
        EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), ShopPropLayer::coinsOf(c.boughtTag));
    }
}

// Cells and tags run in opposite directions: cell 5 is tag 3, cell 4 is tag 4 and cell 3 is tag 5.
// Cell 3 is cut by the window's edge, so a tap at y 40 buys it while one at y -50 falls outside
// and buys nothing.
INSTANTIATE_TEST_SUITE_P(Edges, ShopPropTapTest,
                         ::testing::Values(TapCase{"CellBodyAwayFromItsButton", 4, -150, 0, 4},
                                           TapCase{"TopShownCoinCell", 5, 0, 0, 3},
                                           TapCase{"BelowTheListOverAHiddenCell", 0, 240, 10, 0},
                                           TapCase{"PartlyShownCellInsideTheWindow", 3, 0, 40, 5},
                                           TapCase{"PartlyShownCellOutsideTheWindow", 3, 0, -50, 0},
                                           TapCase{"AboveTheWindow", 0, 240, 600, 0}),
                         [](const ::testing::TestParamInfo<TapCase>& param) { return std::string(param.param.name); });

TEST_F(ShopPropTabTest, ADragBuysNothingEvenByAFractionOfAPoint) {
    openAt(1000);
    const engine::Vec2 at = onScreen(offerCell(4), -150);
    // The phases are sent one by one because a tap helper would not move between press and
    // release. A quarter of a point is already enough to make it a drag.
    runner.touch(engine::TouchDispatcher::Phase::Began, at.x, at.y);
    runner.touch(engine::TouchDispatcher::Phase::Moved, at.x, at.y + 0.25f);
    runner.touch(engine::TouchDispatcher::Phase::Ended, at.x, at.y + 0.25f);
    // With 1000 gems the pack is affordable, so an unchanged balance after the poll means that no
    // purchase was started.
    run(1 + kPurchasePoll);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 1000);
    EXPECT_TRUE(busyText().empty());
}

TEST_F(ShopPropTabTest, OnTheGemTabTheHiddenPropListBuysNothing) {
    openAt(1000);
    // Worked out while the prop list is still showing; the same screen point is tapped after the
    // switch, when the list is hidden.
    const engine::Vec2 at = onScreen(offerCell(4), -150);
    ASSERT_TRUE(testsupport::tapNode(imageQuery("shop_btn_prop_1")));
    run(1);
    tapAt(at);
    run(kBounce + kPurchasePoll);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 1000);
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 0);
}

TEST_F(ShopPropTabTest, BeforeTheHallsSheetsAreLoadedTheTabWaitsUnderItsOverlayThenBuildsTheList) {
    openShop([](UserInfo& user) { user.gems = 100; });
    // Cleared before the tab is shown, because the tab looks at it when deciding whether to build
    // its list or to wait. openAt() is not used here, as it would show the tab straight away.
    SceneManager::GetInstance()->resourcesLoaded = false;
    showPropTab();
    EXPECT_EQ(busyText(), "正在载入资源");
    EXPECT_EQ(propTab()->list(), nullptr);
    run(30);
    EXPECT_EQ(propTab()->list(), nullptr) << "still waiting";
    SceneManager::GetInstance()->resourcesLoaded = true;
    // No call tells the tab about the change: it has to notice the flag by itself while running,
    // drop the overlay and build the list.
    run(30);
    EXPECT_EQ(busyText(), "");
    ASSERT_NE(propTab()->list(), nullptr);
    // The same wait as in openAt(), for the buy buttons of the new list to pop in.
    run(30);
    buyOffer(4);
    run(kPurchasePoll);
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 11000);
}

}  // namespace
