// The hero list, through taps: its rows, putting owned heroes into the line-up and out of it,
// and buying a locked hero with gems.
#include "HeroListFixture.h"

#include "FirstLayer.h"
#include "HttpServerManager.h"
#include "LoadingCommand.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "engine/menu/Menu.h"
#include "scrollViewLayer.h"

namespace {

// The cases start a screen from an edited player record, tap where the rows show, and then compare
// up to three things that must agree: the record in memory, the save file and the nodes on stage.
class HeroListTest : public HeroListFixture {};

// The road of a new hero: the hall's heroes icon, the row, the confirmation, the wait, the row
// again for the line-up, and home to the hall on the new hero's page.
TEST_F(HeroListTest, FromTheHallAHeroIsBoughtPutIntoTheLineUpAndShownInTheHall) {
    startAt(kSceneHall, [](UserInfo& user) { user.gems = 150; });
    run(30);  // the icon bar has slid in
    // Drops the sounds made so far. takeEffects empties what it returns, so the next call holds
    // just the sounds of the tap in between.
    takeEffects();
    tap(60, 66.64f);  // the heroes icon
    run(kBounce);
    ASSERT_EQ(SceneManager::getCurrentSceneId(), kSceneChar);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    EXPECT_EQ(rowPrice(4), "100");

    tap(300, rowPoint(4).y);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "您确定花费100钻石购买蝙蝠侠");
    pressOk();
    EXPECT_FALSE(touchOn());
    run(kPurchasePoll);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(savedNumber("user_st_4"), 1);
    EXPECT_EQ(savedNumber("user_newGold"), 50);

    // The same tap has a new meaning now: on a locked hero's row it asks about a purchase, on an
    // owned hero's row it changes the line-up.
    tap(300, rowPoint(4).y);
    EXPECT_EQ(UserInfo::GetInstance()->getChuzhanList(), "4") << "one open position: hero 4 takes it";
    EXPECT_EQ(savedText("chuzhanList"), "4");
    EXPECT_EQ(savedNumber("user_st_now"), 4);
    EXPECT_EQ(countShown(layer(), "honnor_av_4"), 1);
    EXPECT_TRUE(saveFilesAgree());

    run(30);
    ASSERT_TRUE(testsupport::tapNode(imageQuery("goHome")));
    run(1 + kBounce);
    ASSERT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
    auto* hall = dynamic_cast<FirstLayer*>(screen());
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->carousel()->getNowPage(), 2) << "hero 4's page";
}

TEST_F(HeroListTest, FiveRowsInTheListOrderWithPricesOnLockedHeroes) {
    // heroOwned counts from 0, so hero n sits at n - 1.
    startAt(kSceneChar, [](UserInfo& user) { user.heroOwned[4 - 1] = 1; });
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->rowCount(), 5);
    // Top to bottom: 1, 4, 5, 6, 7.
    float above = 1e9f;
    // Screen y grows upwards, so going down the list each row's y must be less than the one
    // before; the huge start value lets the first row pass.
    for (int hero : {1, 4, 5, 6, 7}) {
        const float y = rowPoint(hero).y;
        EXPECT_LT(y, above) << "hero " << hero;
        above = y;
    }
    EXPECT_EQ(rowPrice(1), "");
    EXPECT_EQ(rowPrice(4), "") << "owned";
    EXPECT_EQ(rowPrice(5), "100");
    EXPECT_EQ(rowPrice(7), "200");
    EXPECT_EQ(countShown(row(1), "char_leaveteam"), 1) << "hero 1 flies: the badge takes it out";
    EXPECT_EQ(countShown(row(4), "char_inteam"), 1) << "owned, not flying: the badge puts it in";
    // A locked hero has neither line-up badge, hence the sum of 0; the buy button takes their
    // place.
    EXPECT_EQ(countShown(row(5), "char_inteam") + countShown(row(5), "char_leaveteam"), 0);
    EXPECT_EQ(countShown(row(5), "shop_btn_buy"), 1);
    EXPECT_EQ(countShown(layer(), "char_title"), 1);
}

TEST_F(HeroListTest, SevenRowsAndSevenCellsWhileHeroTwoOrThreeIsOwned) {
    startAt(kSceneChar);
    // A load takes heroes 2 and 3 back, so the seven rows come from the record in memory.
    UserInfo::GetInstance()->heroOwned[2 - 1] = 1;
    // The list is built when its screen is entered, so going out and in again makes it pick up the
    // changed record without a load.
    enter(kSceneHall);
    enter(kSceneChar);
    EXPECT_EQ(layer()->rowCount(), 7);
    EXPECT_EQ(rowPrice(3), "64") << "the other of the two is for sale";
    EXPECT_EQ(rowPrice(2), "");
    EXPECT_EQ(countShown(layer(), "char_jia"), 6) << "seven cells, one open";
    // row finds a hero by the position its cell should have, so a non-null answer proves that a
    // row really stands there.
    for (int hero : {1, 4, 5, 6, 7, 2, 3}) EXPECT_NE(row(hero), nullptr) << hero;
}

TEST_F(HeroListTest, BuyingAHeroTakesTheNamedPriceSavesBothAndShowsItOwned) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 150; });
    takeEffects();
    tap(300, rowPoint(4).y);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "您确定花费100钻石购买蝙蝠侠");
    EXPECT_FALSE(layer()->topMenu->isTouchEnabled());

    pressOk();
    EXPECT_TRUE(takeEffects().empty()) << "the confirmation's OK is silent";
    EXPECT_EQ(busyText(), "操作中");
    // The spend has two steps. The gems leave the record at once, 150 - 100 = 50, while the hero
    // is granted only when the wait is over; until then touch stays off so that nothing else can
    // be tapped.
    EXPECT_EQ(UserInfo::GetInstance()->gems, 50);
    EXPECT_FALSE(touchOn());
    EXPECT_EQ(savedNumber("user_st_4"), 0) << "nothing is owned before the spend is done";

    run(kPurchasePoll);
    EXPECT_EQ(busyText(), "");
    EXPECT_TRUE(touchOn());
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled());
    EXPECT_EQ(UserInfo::GetInstance()->heroOwned[4 - 1], 1);
    EXPECT_EQ(savedNumber("user_st_4"), 1);
    EXPECT_EQ(savedNumber("user_newGold"), 50) << "the gems spent are saved with the hero";
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(rowPrice(4), "");
    EXPECT_EQ(countShown(row(4), "char_inteam"), 1);
    EXPECT_EQ(goldCounter(), "50");

    // 5 s after OK the cancelled time-out changes nothing.
    run(56 * 5);
    // 56 frames make a second here, so 280 more frames have carried the screen past the moment
    // when the purchase's time-out would have fired. A time-out still running would show up as a
    // change in touch, boxes or gems.
    EXPECT_TRUE(touchOn());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(UserInfo::GetInstance()->gems, 50);
}

// The gems a player starts with, and whether they cover hero 4's price of 100.
struct GemCase {
    int gems;
    bool bought;
};

class HeroPriceTest : public HeroListFixture, public ::testing::WithParamInterface<GemCase> {};

TEST_P(HeroPriceTest, TooFewGemsOfferTheRechargeExactlyEnoughBuys) {
    const GemCase c = GetParam();
    startAt(kSceneChar, [&](UserInfo& user) { user.gems = c.gems; });
    tap(300, rowPoint(4).y);
    // Both outcomes open exactly one box, so the count alone does not tell the offer to buy from
    // the offer to recharge; the steps below do.
    ASSERT_EQ(boxes().size(), 1u);
    if (c.bought) {
        pressOk();
        run(kPurchasePoll);
        EXPECT_EQ(UserInfo::GetInstance()->gems, c.gems - 100);
        EXPECT_EQ(savedNumber("user_st_4"), 1);
        return;
    }
    EXPECT_EQ(textOf(boxes()[0]).find(text("not_enough_gold")) != std::string::npos, true) << textOf(boxes()[0]);
    EXPECT_FALSE(layer()->topMenu->isTouchEnabled());
    // The recharge box is closed by its own cancel button, and that close must switch the top
    // menu's touch back on, or the screen would stay dead.
    pressRechargeClose();
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled()) << "the box's close gives the touch back";
    EXPECT_EQ(UserInfo::GetInstance()->gems, c.gems) << "nothing spent";
    EXPECT_EQ(UserInfo::GetInstance()->heroOwned[4 - 1], 0);
}

// The values sit on both sides of the price: 99 is one short, 100 is just enough and leaves 0, and
// 0 is the empty purse. The number also names the case, as in gems99.
INSTANTIATE_TEST_SUITE_P(Gems, HeroPriceTest,
                         ::testing::Values(GemCase{99, false}, GemCase{100, true}, GemCase{0, false}),
                         [](const ::testing::TestParamInfo<GemCase>& param) {
                             return "gems" + std::to_string(param.param.gems);
                         });

TEST_F(HeroListTest, TheConfirmationBuysTheHeroItNamedWhateverWasTappedSince) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 500; });
    tap(300, rowPoint(4).y);
    tap(300, rowPoint(5).y);  // no second box over the first
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "您确定花费100钻石购买蝙蝠侠");
    pressOk();
    run(kPurchasePoll);
    // Heroes 4 and 5 both cost 100, so the remaining 400 gems would look the same whichever was
    // bought. The two ownership checks are what prove that the hero named in the box was the one
    // granted.
    EXPECT_EQ(UserInfo::GetInstance()->heroOwned[4 - 1], 1);
    EXPECT_EQ(UserInfo::GetInstance()->heroOwned[5 - 1], 0);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 400);
}

TEST_F(HeroListTest, AConfirmationDroppedUnderTheBusyOverlayLeavesTheScreenTouchable) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 500; });
    // With the busy overlay already up, the tap's confirmation is not shown. Had the list switched
    // its menu off regardless, no box would be there to switch it on again.
    LoadingCommand::create()->postOB_ON("操作中");
    tap(300, rowPoint(4).y);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled()) << "no box shown, no touch taken";
    LoadingCommand::create()->postOB_OFF();
    // The same tap opens the box once the overlay is gone, which shows that the overlay alone had
    // held it back.
    tap(300, rowPoint(4).y);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(HeroListTest, AddingAndRemovingALineUpHeroAreBothSaved) {
    startAt(kSceneChar, [](UserInfo& user) {
        user.heroOwned[4 - 1] = 1;
        user.chuzhanKeng = 2;
    });
    takeEffects();
    tap(300, rowPoint(4).y);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    EXPECT_TRUE(boxes().empty());
    // A hero that joins goes to the front: "1" becomes "41", which fits the two open positions,
    // and the newcomer becomes the current hero.
    EXPECT_EQ(UserInfo::GetInstance()->getChuzhanList(), "41");
    EXPECT_EQ(UserInfo::GetInstance()->currentHero, 4);
    EXPECT_EQ(savedText("chuzhanList"), "41");
    EXPECT_EQ(savedNumber("user_st_now"), 4);
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(countShown(row(4), "char_leaveteam"), 1);
    EXPECT_EQ(countShown(layer(), "honnor_av_4"), 1) << "the strip shows it first";

    // Hero 1's row reaches above the tap zone's upper edge, so the tap goes 30 below the row's
    // centre to land inside the zone.
    tap(300, rowPoint(1).y - 30);
    EXPECT_EQ(savedText("chuzhanList"), "4");
    EXPECT_EQ(countShown(row(1), "char_inteam"), 1);
}

TEST_F(HeroListTest, RemovingTheOnlyHeroSavesAnEmptyLineUpThatReadsAsHeroOne) {
    startAt(kSceneChar);
    tap(300, rowPoint(1).y - 30);
    EXPECT_EQ(savedText("chuzhanList"), "");
    // The fallback to hero 1 belongs to the getter: the save file keeps the line-up without a
    // hero, and only reading it through getChuzhanList gives "1".
    EXPECT_EQ(UserInfo::GetInstance()->getChuzhanList(), "1");
}

TEST_F(HeroListTest, AFullLineUpDropsItsLastHero) {
    startAt(kSceneChar, [](UserInfo& user) {
        user.heroOwned[4 - 1] = user.heroOwned[5 - 1] = 1;
        user.chuzhanKeng = 2;
        user.chuzhanList = "41";
    });
    // Hero 5 goes in front of "41", which would make "541"; with two positions open the last one,
    // hero 1, falls off and "54" remains.
    tap(300, rowPoint(5).y);
    EXPECT_EQ(savedText("chuzhanList"), "54");
}

struct TapCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    float x, dy;  // dy: from the hero-4 row's centre
    bool taken;
};

class RowTapZoneTest : public HeroListFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(RowTapZoneTest, OnlyTheRightHalfBelowTheStripTakesRowTaps) {
    const TapCase c = GetParam();
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 500; });
    // Hero 4 is locked in this save, so a tap that the list takes shows itself as a box.
    tap(c.x, rowPoint(4).y + c.dy);
    EXPECT_EQ(!boxes().empty(), c.taken);
}

// The zone starts at x 240, inclusive: 239 is the last point that is ignored. dy is 0 throughout,
// so x alone decides.
INSTANTIATE_TEST_SUITE_P(Zone, RowTapZoneTest,
                         ::testing::Values(TapCase{"right", 240, 0, true}, TapCase{"left", 239, 0, false},
                                           TapCase{"farRight", 470, 0, true}),
                         [](const ::testing::TestParamInfo<TapCase>& param) { return std::string(param.param.name); });

TEST_F(HeroListTest, ATapAboveTheTapZoneOrBelowTheListWindowDoesNothing) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 500; });
    // Hero 1's row reaches above y 458; hero 6's row lies partly below the list's window.
    tap(300, 459);
    EXPECT_EQ(UserInfo::GetInstance()->getChuzhanList(), "1");
    tap(300, 20);
    EXPECT_TRUE(boxes().empty()) << "the row under the window is not shown";
    // 20 points higher than the tap before, and now inside the window. The box's text then proves
    // that the tap reached hero 6's row.
    tap(300, 40);
    ASSERT_EQ(boxes().size(), 1u) << "the shown sliver of hero 6's row";
    EXPECT_EQ(textOf(boxes()[0]), "您确定花费100钻石购买绿巨人");
}

TEST_F(HeroListTest, ADragUpIsNoTapADragDownEndsAsOne) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 500; });
    const float y = rowPoint(4).y;
    // Up is the larger y. The finger passes y + 10 on its way to y + 20, and letting go there must
    // not count as a tap on the row.
    drag(300, y, 300, y + 20);
    EXPECT_TRUE(boxes().empty());
    // Goes down by 3 points through y - 1.5. The drag before it left no box, so the one counted
    // next comes from this drag alone.
    drag(300, y, 300, y - 3);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(HeroListTest, TheBackKeyAndTheHomeButtonReturnToTheHallWithTheButtonSound) {
    startAt(kSceneChar);
    takeEffects();
    layer()->keyBackClicked();
    // The back key leaves without a button's bounce, so one frame is enough; the home button below
    // needs the bounce's frames as well.
    run(1);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    enter(kSceneChar);
    run(30);  // the top bar is in place
    ASSERT_TRUE(testsupport::tapNode(imageQuery("goHome")));
    run(1 + kBounce);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
}

TEST_F(HeroListTest, APurchaseThatNeverCompletesEndsAfterFiveSecondsWithTheScreenTouchable) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 150; });
    tap(300, rowPoint(4).y);
    pressOk();
    // A facade whose spend is still outstanding.
    Singleton<HttpServerManager>::GetInstance()->done = false;
    // 5 seconds at 56 frames each are 280 frames; one more lets the time-out take effect.
    run(56 * 5 + 1);
    EXPECT_EQ(busyText(), "");
    EXPECT_TRUE(touchOn());
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled());
    EXPECT_EQ(UserInfo::GetInstance()->heroOwned[4 - 1], 0);
    EXPECT_TRUE(boxes().empty()) << "no message";
}

TEST_F(HeroListTest, AHeroPaidForIsGrantedAndSavedWhenTheBackKeyLeavesDuringTheWait) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 150; });
    tap(300, rowPoint(4).y);
    pressOk();
    // Leaves before a single frame of the wait has run, so the grant has to come while the hall is
    // showing and cannot depend on the hero list's layer. From here on layer() is null, and the
    // checks read the record and the file.
    layer()->keyBackClicked();
    run(1);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
    EXPECT_TRUE(touchOn()) << "a scene switch gives the touches back";
    run(kPurchasePoll);
    EXPECT_EQ(UserInfo::GetInstance()->heroOwned[4 - 1], 1);
    EXPECT_EQ(savedNumber("user_st_4"), 1);
    EXPECT_EQ(savedNumber("user_newGold"), 50);
    EXPECT_TRUE(touchOn());
}

TEST_F(HeroListTest, TheListKeepsItsScrollOverARebuild) {
    startAt(kSceneChar, [](UserInfo& user) { user.heroOwned[4 - 1] = 1; });
    layer()->list()->setContentOffset(engine::Vec2(0, -100));
    // Hero 4 is owned, so the tap changes the line-up and the list is built anew. The row's point
    // is worked out after the scroll and so follows it.
    tap(300, rowPoint(4).y);
    EXPECT_FLOAT_EQ(layer()->list()->getContentOffset().y, -100);
}

// The pictures of the list, looked at: the frame, the strip under it and the rows.
TEST_F(HeroListTest, PicturesOfTheListWithItsStrip) {
    startAt(kSceneChar, [](UserInfo& user) {
        user.gems = 150;
        user.heroOwned[4 - 1] = 1;
        user.chuzhanKeng = 3;
        user.chuzhanList = "41";
    });
    run(30);  // the title has slid in
    EXPECT_TRUE(savePicture("hero_list_5"));
    UserInfo::GetInstance()->heroOwned[2 - 1] = 1;
    enter(kSceneHall);
    enter(kSceneChar);
    run(30);
    // Scrolled to the ends: the list's last rows (7, 2, 3) and the strip's last cells.
    layer()->list()->setContentOffset(engine::Vec2(0, 0));
    layer()->strip().view()->getScrollView()->setContentOffset(engine::Vec2(-341.5f, 0));
    EXPECT_TRUE(savePicture("hero_list_7"));
    layer()->list()->setContentOffset(engine::Vec2(0, -10000));
    layer()->recreateCharLayer();
    // The row's point is read after the rebuild, so the tap fits wherever the list came to rest.
    // The 150 gems cover hero 5's price of 100, which makes this the purchase box and not the
    // recharge one.
    tap(300, rowPoint(5).y);
    run(HeroListFixture::kBoxOpening);
    EXPECT_TRUE(savePicture("hero_list_confirmation"));
}

}  // namespace
