// The shop's frame: it opens on the gem tab, the tab buttons switch and rebuild their lists
// with the tab sound, the free-gems tab stays out of reach, and the top bars' coin and gem
// "+" open the shop on their tab from another screen and inside the shop.
#include "ShopFixture.h"

#include "PlenvoManager.h"
#include "ShopFreeLayer.h"
#include "UserInfo.h"
#include "engine/menu/Menu.h"

namespace {

class ShopFrameTest : public ShopFixture {};

// The shop is entered as a scene here, not through a "+" button, and that way it plays no tab
// sound.
TEST_F(ShopFrameTest, OpensOnTheGemTabWithThePropListNotBuiltAndTheFreeTabOutOfReach) {
    openShop();
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getCurrentTab(), ShopLayer::kOpened);
    EXPECT_TRUE(payTab()->isVisible());
    EXPECT_FALSE(propTab()->isVisible());
    EXPECT_EQ(propTab()->list(), nullptr);
    EXPECT_FALSE(shop()->freeLayer()->isVisible());
    // The image keys run against the tabs: shop_btn_prop is the gem tab's button and shop_btn_zs
    // the prop tab's. The ending 2 is the selected picture, 1 the unselected one.
    EXPECT_EQ(countShown(shop(), "shop_btn_prop_2"), 1) << "the gem tab's button selected";
    EXPECT_EQ(countShown(shop(), "shop_btn_zs_1"), 1);
    EXPECT_EQ(countShown(shop(), "shop_btn_freezs_1") + countShown(shop(), "shop_btn_freezs_2"), 0);
    EXPECT_EQ(countShown(shop(), "shop_weixin_btn"), 0);
    EXPECT_EQ(countShown(shop(), "pet_cont_bg"), 1);
    // The tap helper answers false when it finds no shown node, so a hidden button can't be
    // pressed.
    EXPECT_FALSE(testsupport::tapNode(imageQuery("shop_weixin_btn")));
    EXPECT_TRUE(takeEffects().empty());
    savePicture("shop_gem_tab");
}

TEST_F(ShopFrameTest, ATabButtonShowsItsTabAndRebuildsItsListEachTimeWithTheTabSound) {
    openShop();
    // Throws away earlier sounds, so that each check below sees just the one press before it.
    takeEffects();
    showPropTab();
    EXPECT_EQ(shop()->getCurrentTab(), ShopLayer::kPropTab);
    EXPECT_TRUE(propTab()->isVisible());
    EXPECT_FALSE(payTab()->isVisible());
    ASSERT_NE(propTab()->list(), nullptr);
    EXPECT_EQ(countShown(shop(), "shop_btn_zs_2"), 1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});
    run(30);
    savePicture("shop_prop_tab");

    // Held only to compare addresses. The press replaces the list, so this pointer must not be
    // followed afterwards.
    const engine::ScrollView* firstList = propTab()->list();
    ASSERT_TRUE(testsupport::tapNode(imageQuery("shop_btn_zs_2")));
    run(1);
    EXPECT_NE(propTab()->list(), firstList) << "pressed again: built again";
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});

    const scrollViewLayer* gemList = payTab()->list();
    ASSERT_TRUE(testsupport::tapNode(imageQuery("shop_btn_prop_1")));
    run(1);
    EXPECT_EQ(shop()->getCurrentTab(), ShopLayer::kPayTab);
    EXPECT_TRUE(payTab()->isVisible());
    EXPECT_FALSE(propTab()->isVisible());
    EXPECT_NE(payTab()->list(), gemList);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});
}

// One "+" button, the screen it is pressed on and the tab it must lead to.
struct PlusCase {
    const char* name;
    SceneID from;
    // Both buttons use the same picture, so this number tells the tap helper which of the shown
    // ones to press.
    int plus;  // 1 the coin "+", 2 the gem "+"
    int tab;
};

class ShopPlusTest : public ShopFixture, public ::testing::WithParamInterface<PlusCase> {};

TEST_P(ShopPlusTest, OpensTheShopOnItsTabWithTheButtonThenTheTabSound) {
    const PlusCase& c = GetParam();
    startAt(c.from);
    run(30);
    takeEffects();
    // Null when the case starts on the hero list, whose layer is no ShopLayer; it is compared only
    // when the case starts in the shop.
    const ShopLayer* before = shop();
    ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_btn_jia"), c.plus));
    // One frame for the tap and 13 for the bounce, after which the button's callback has run.
    run(1 + kBounce);
    // These two must stop the case on failure, as propTab and payTab use shop() without a null
    // check.
    ASSERT_EQ(SceneManager::getCurrentSceneId(), kSceneShop);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(shop()->getCurrentTab(), c.tab);
    EXPECT_EQ(propTab()->isVisible(), c.tab == ShopLayer::kPropTab);
    EXPECT_EQ(payTab()->isVisible(), c.tab == ShopLayer::kPayTab);
    // The order counts: first the button's own sound, then the one of the tab it opens.
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"ui_button.wav", "news.mp3"}));
    if (c.from == kSceneShop) {
        EXPECT_EQ(shop(), before) << "inside the shop only the tab changes";
    }
    // Touch must be back on once the press and a possible scene switch are over.
    EXPECT_TRUE(touchOn());
}

INSTANTIATE_TEST_SUITE_P(TopBars, ShopPlusTest,
                         ::testing::Values(PlusCase{"HeroListCoin", kSceneChar, 1, ShopLayer::kPropTab},
                                           PlusCase{"HeroListGem", kSceneChar, 2, ShopLayer::kPayTab},
                                           PlusCase{"ShopCoin", kSceneShop, 1, ShopLayer::kPropTab},
                                           PlusCase{"ShopGem", kSceneShop, 2, ShopLayer::kPayTab}),
                         [](const ::testing::TestParamInfo<PlusCase>& param) { return std::string(param.param.name); });

// The gem counter takes the number handed to paySuccess, 77, while the coin counter keeps the 1234
// from the save.
TEST_F(ShopFrameTest, APurchaseNoticeShowsOneSuccessBoxAndTheCountersItWasGiven) {
    openShop([](UserInfo& user) { user.setMyCoin(1234); });
    shop()->paySuccess(77);
    // Stops the case when there is no box, since boxes()[0] is read next.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), text("buy_success"));
    EXPECT_EQ(gemCounter(), "77");
    EXPECT_EQ(coinCounter(), "1234");
}

TEST_F(ShopFrameTest, TheHomeButtonLeadsToTheHall) {
    openShop();
    ASSERT_TRUE(testsupport::tapNode(imageQuery("goHome")));
    run(1 + kBounce);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
}

// Nothing in the game switches to it; switched to by hand it shows the share button, which asks
// the share service once per press, and its hidden rating button.
TEST_F(ShopFrameTest, TheFreeGemsTabSwitchedToByHandShowsItsShareButton) {
    openShop();
    // Each call takes one waiting answer, so the loop empties what earlier cases may have left in
    // the singleton. Otherwise the checks at the end could count an old answer.
    while (PlenvoManager::GetInstance()->takeShareAnswer()) {
    }
    shop()->callFree(nullptr);
    EXPECT_TRUE(shop()->freeLayer()->isVisible());
    EXPECT_FALSE(payTab()->isVisible());
    EXPECT_EQ(countShown(shop(), "shop_weixin_btn"), 1);
    EXPECT_EQ(countShown(shop(), "kefu_btn_pingfen"), 0);
    savePicture("shop_free_tab");
    ASSERT_TRUE(testsupport::tapNode(imageQuery("shop_weixin_btn")));
    run(1 + kBounce);
    // The first call takes the answer to this press and the second finds nothing, so one press
    // gave exactly one answer.
    EXPECT_TRUE(PlenvoManager::GetInstance()->takeShareAnswer());
    EXPECT_FALSE(PlenvoManager::GetInstance()->takeShareAnswer());
}

}  // namespace
