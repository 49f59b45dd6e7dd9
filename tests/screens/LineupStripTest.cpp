// The line-up strip and the purchase of line-up positions: on the hero list through taps, and
// the piece itself under the rules of each screen that shows it.
#include "HeroListFixture.h"

#include "AlertCommand.h"
#include "LineupStrip.h"
#include "UserInfo.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/menu/Menu.h"
#include "scrollViewLayer.h"

namespace {

// The strip's cells as the hero list shows them, not scrolled: cell c spans x 90 + 97 (c - 1)
// to 90 + 97 c, y 547.4 to 659.4.
constexpr float kStripY = 600;
// The middle of a cell counted from 1: cell 2 gives 90 + 97 x 1.5 = 235.5. It holds only while the
// strip is not scrolled.
float cellX(int cell) { return 90 + 97 * (static_cast<float>(cell) - 0.5f); }

// Taps go in at screen coordinates, so a test that needs a cell further right scrolls the strip
// first. A purchase runs in two steps: OK takes the gems, and the position is added once the
// purchase poll has run.
class LineupStripTest : public HeroListFixture {
protected:
    // Sets the offset directly, without a drag or a glide. A negative x moves the strip left and
    // brings later cells into view.
    void scrollStripBy(float x) { layer()->strip().view()->getScrollView()->setContentOffset(engine::Vec2(x, 0)); }
};

// Follows one purchase through both steps. With one position open, four of the five cells show a
// plus, and the second position costs 50 of the 60 gems.
TEST_F(LineupStripTest, APlusCellOffersTheNextPositionAndOkBuysAndSavesIt) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 60; });
    EXPECT_EQ(countShown(layer(), "char_jia"), 4);
    EXPECT_EQ(countShown(layer(), "honnor_av_1"), 1);
    // Drops the sounds made so far, so the later checks see only those of the prompt and of OK.
    takeEffects();
    tap(240, kStripY);  // cell 2
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "花费50点钻石打开出战位");
    EXPECT_TRUE(takeEffects().empty()) << "the prompt opens without a sound";
    EXPECT_FALSE(layer()->topMenu->isTouchEnabled());

    pressOk();
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    EXPECT_EQ(busyText(), "操作中");
    EXPECT_FALSE(touchOn());
    // The gems are gone while the position is still pending; touch stays off between the two
    // steps.
    EXPECT_EQ(UserInfo::GetInstance()->gems, 10);

    run(kPurchasePoll);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(busyText(), "");
    EXPECT_EQ(UserInfo::GetInstance()->chuzhanKeng, 2);
    EXPECT_EQ(savedNumber("chuzhan_keng"), 2);
    EXPECT_EQ(savedNumber("user_newGold"), 10);
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(countShown(layer(), "char_jia"), 3) << "the strip is rebuilt: cell 2 is open";
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled());
    EXPECT_EQ(goldCounter(), "10");
}

// The gems are already taken when the screen goes, so the position must arrive without it;
// otherwise the player would have paid for nothing. The back key is called directly, as touch is
// off during the wait. Touch has to come back on too, or the hall could not be used.
TEST_F(LineupStripTest, APositionPaidForIsAddedAndSavedWhenTheScreenIsLeftDuringTheWait) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 60; });
    tap(240, kStripY);
    pressOk();
    layer()->keyBackClicked();
    run(kPurchasePoll);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
    EXPECT_EQ(savedNumber("chuzhan_keng"), 2);
    EXPECT_EQ(savedNumber("user_newGold"), 10);
    EXPECT_TRUE(touchOn());
}

TEST_F(LineupStripTest, ClosingThePromptGivesTheTouchBackAndBuysNothing) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 60; });
    tap(240, kStripY);
    pressClose();
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled());
    EXPECT_EQ(UserInfo::GetInstance()->gems, 60);
    EXPECT_EQ(UserInfo::GetInstance()->chuzhanKeng, 1);
}

struct PositionGems {
    int gems;
    bool bought;
};

class PositionPriceTest : public LineupStripTest, public ::testing::WithParamInterface<PositionGems> {};

// The second position costs 50, so 49 and 50 gems stand on either side of the limit. The poll is
// run in both cases, so that a position wrongly added later would also be noticed.
TEST_P(PositionPriceTest, TooFewGemsOfferTheRechargeExactlyEnoughBuys) {
    const PositionGems c = GetParam();
    startAt(kSceneChar, [&](UserInfo& user) { user.gems = c.gems; });
    tap(240, kStripY);
    pressOk();
    run(kPurchasePoll);
    EXPECT_EQ(UserInfo::GetInstance()->chuzhanKeng, c.bought ? 2 : 1);
    EXPECT_EQ(UserInfo::GetInstance()->gems, c.bought ? c.gems - 50 : c.gems);
    if (c.bought) return;
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(textOf(boxes()[0]).find(text("not_enough_gold")), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Gems, PositionPriceTest, ::testing::Values(PositionGems{49, false}, PositionGems{50, true}),
                         [](const ::testing::TestParamInfo<PositionGems>& param) {
                             return "gems" + std::to_string(param.param.gems);
                         });

// The index is the number of positions already open: with 1 open the next costs 50, with 6 open it
// costs 500. Counts outside 1 to 6 give 600.
TEST(LineupStripPrice, RisesWithTheOpenPositions) {
    const int expected[] = {600, 50, 100, 200, 300, 400, 500, 600, 600};
    for (int open = 0; open <= 8; ++open) EXPECT_EQ(LineupStrip::price(open), expected[open]) << open;
}

// x and y are on the screen, scroll is the strip's offset, and cell 0 means that no cell is hit.
struct CellCase {
    float x, y, scroll;
    int cell;
};

class StripCellTest : public LineupStripTest, public ::testing::WithParamInterface<CellCase> {};

// The callback's x has the strip's offset taken off, as the strip reports it.
TEST_P(StripCellTest, ATapIsMappedToTheCellUnderItInTheStripsOwnSpace) {
    const CellCase c = GetParam();
    startAt(kSceneChar);
    scrollStripBy(c.scroll);
    // The offset loses its fraction before it is taken off. For x 420 and offset -147.5 this gives
    // 420 + 147 = 567, and (567 - 90) / 97 is about 4.9, which is cell 5.
    const int reported = static_cast<int>(c.x - std::trunc(c.scroll));
    EXPECT_EQ(layer()->strip().cellAt(reported, static_cast<int>(c.y)), c.cell);
}

// 186 and 188 lie on either side of the border between cells 1 and 2 at 187. 430 would fall into
// cell 4 by width alone, but it is outside the visible part and so gives 0, as do points left of,
// above and below the strip.
INSTANTIATE_TEST_SUITE_P(Cells, StripCellTest,
                         ::testing::Values(CellCase{92, 600, 0, 1}, CellCase{186, 600, 0, 1}, CellCase{188, 600, 0, 2},
                                           CellCase{240, 600, 0, 2}, CellCase{426, 600, 0, 4}, CellCase{80, 600, 0, 0},
                                           CellCase{430, 600, 0, 0}, CellCase{240, 700, 0, 0}, CellCase{240, 540, 0, 0},
                                           CellCase{240, 600, -100, 3}, CellCase{420, 600, -147.5f, 5}),
                         [](const ::testing::TestParamInfo<CellCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

// With two positions open, cell 1 holds a hero and cell 2 is open but empty. Neither is for sale,
// so this screen leaves both alone.
TEST_F(LineupStripTest, OnTheHeroListEmptyAndFilledCellsDoNothing) {
    startAt(kSceneChar, [](UserInfo& user) { user.chuzhanKeng = 2; });
    takeEffects();
    tap(cellX(1), kStripY);
    tap(cellX(2), kStripY);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneChar);
}

TEST_F(LineupStripTest, SevenCellsSellTheSixthAndSeventhPositionsAndNoneBeyond) {
    startAt(kSceneChar, [](UserInfo& user) {
        user.gems = 2000;
        user.chuzhanKeng = 5;
    });
    // Owning hero 3 gives the strip seven cells instead of five. The screen is left and entered
    // again so that the strip is built with him owned.
    UserInfo::GetInstance()->heroOwned[3 - 1] = 1;
    enter(kSceneHall);
    enter(kSceneChar);
    // Five open positions make the next one 400, six make it 500; 2000 - 900 leaves the 1100
    // checked below.
    for (const int price : {400, 500}) {
        // Two cells of 97 beyond the end of a five-cell strip. Screen x 379 then lies at 379 + 341
        // = 720 in the strip, which is cell 7. The scroll is repeated in each round because a
        // purchase rebuilds the strip.
        scrollStripBy(-147.5f - 194);
        tap(379, kStripY);  // cell 7, over the plus
        ASSERT_EQ(boxes().size(), 1u) << price;
        EXPECT_EQ(textOf(boxes()[0]), "花费" + std::to_string(price) + "点钻石打开出战位");
        pressOk();
        run(kPurchasePoll);
    }
    EXPECT_EQ(UserInfo::GetInstance()->chuzhanKeng, 7);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 1100);
    EXPECT_EQ(countShown(layer(), "char_jia"), 0);
    scrollStripBy(-147.5f - 194);
    tap(379, kStripY);
    EXPECT_TRUE(boxes().empty()) << "seven positions: nothing more for sale";
}

// The sixth position would cost 400 and the gems would cover it, so it is the missing cell that
// keeps it from being sold.
TEST_F(LineupStripTest, FiveCellsSellNoPositionTheyCannotShow) {
    startAt(kSceneChar, [](UserInfo& user) {
        user.gems = 2000;
        user.chuzhanKeng = 5;
    });
    scrollStripBy(-147.5f);
    tap(420, kStripY);  // cell 5
    // Steps of 20 are much narrower than a cell, so the sweep touches each cell in view, 2 to 5 at
    // this offset.
    for (float x = 95; x < 430; x += 20) tap(x, kStripY);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(UserInfo::GetInstance()->gems, 2000);
}

// A screen of the strip's owner, for the piece under each screen's rules.
class StripOwnerLayer : public BaseLayer, public LineupStripOwner {
public:
    // Hands itself over as both layer and owner. The three selectors must be methods of this layer
    // that pass the call on to the strip: the tap, the OK of the prompt, and the scheduled end of
    // the purchase.
    explicit StripOwnerLayer(SceneID screen)
        : m_strip(this, this, screen,
                  {callfuncO_selector(StripOwnerLayer::getBackT), menu_selector(StripOwnerLayer::addChuzhanKeng),
                   schedule_selector(StripOwnerLayer::addChuzhanKeng2)}) {}
    void getBackT(engine::Ref* point) { m_strip.tap(point); }
    void addChuzhanKeng(engine::Ref*) { m_strip.buy(); }
    void addChuzhanKeng2(float) { m_strip.complete(); }

    // Stands in for a tab that is not shown when takesTaps is false.
    bool lineupTakesTaps() const override { return takesTaps; }
    void lineupPromptShown() override { ++prompts; }
    void lineupEmptySlotTapped(int slot) override { empty = slot; }
    // Packs both numbers into one: slot 1 with hero 1 reads 11.
    void lineupFilledSlotTapped(int slot, int hero) override { filled = slot * 10 + hero; }
    void lineupPositionBought() override { ++rebuilds; }

    LineupStrip m_strip;
    bool takesTaps = true;
    // Slots count from 1, so 0 in empty or filled means that no such tap has arrived.
    int prompts = 0, empty = 0, filled = 0, rebuilds = 0;
};

struct ScreenTap {
    SceneID screen;
    float y;
    const char* prompt;  // "" for no prompt
};

class StripRulesTest : public LineupStripTest, public ::testing::WithParamInterface<ScreenTap> {
protected:
    // Puts the layer into the running scene, which stays the hero list whatever screen id the
    // strip is given. The scene keeps the layer after autorelease, and the strip is built only
    // once the layer is in place.
    StripOwnerLayer* ownerOn(SceneID screen) {
        auto* owner = new StripOwnerLayer(screen);
        owner->init();
        owner->autorelease();
        SceneManager::getCurrentScene()->addChild(owner, 5);
        owner->m_strip.build(owner);
        return owner;
    }
    // Calls the tap callback directly with x and y as whole-number text, so no touch or menu state
    // stands in the way. The strip is not scrolled here, so the x given is also the screen x.
    static void tapStrip(StripOwnerLayer* owner, float x, float y) {
        engine::RefPtr<engine::Dictionary> point(engine::Dictionary::create());
        point->setObject(engine::String::create(std::to_string(static_cast<int>(x))), "x");
        point->setObject(engine::String::create(std::to_string(static_cast<int>(y))), "y");
        owner->getBackT(point.get());
    }
};

// Thresholds and windows: the hero list from y 550, the upgrade screen from 530 but only over
// its strip (from 547.4), the pet-slot tab's lower strip from 485 to 597.
TEST_P(StripRulesTest, EachScreenTakesTapsFromItsThresholdInsideItsStripWithItsWording) {
    const ScreenTap c = GetParam();
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 100; });
    StripOwnerLayer* owner = ownerOn(c.screen);
    tapStrip(owner, 240, c.y);
    const std::vector<AlertLayer*> shown = boxes();
    ASSERT_EQ(shown.size(), std::string(c.prompt).empty() ? 0u : 1u);
    if (shown.empty()) return;
    EXPECT_EQ(textOf(shown[0]), c.prompt);
    EXPECT_EQ(owner->prompts, 1);
    // The strip's own open prompt blocks another on all three screens, even on those that do not
    // wait for foreign boxes.
    tapStrip(owner, 240, c.y);
    EXPECT_EQ(boxes().size(), 1u) << "no second prompt over the first";
}

// 549 on the hero list is inside the strip but under the threshold of 550; 545 on the upgrade
// screen is over its threshold of 530 but below the strip. 600 on the pet screen is past the upper
// end at 597. The upgrade screen's prompt also has a comma that the others lack.
INSTANTIATE_TEST_SUITE_P(
    Screens, StripRulesTest,
    ::testing::Values(ScreenTap{kSceneChar, 549, ""}, ScreenTap{kSceneChar, 551, "花费50点钻石打开出战位"},
                      ScreenTap{kSceneUserinfo, 545, ""}, ScreenTap{kSceneUserinfo, 551, "花费50点钻石，打开出战位"},
                      ScreenTap{kScenePet, 484, ""}, ScreenTap{kScenePet, 490, "花费50点钻石打开出战位"},
                      ScreenTap{kScenePet, 600, ""}),
    [](const ::testing::TestParamInfo<ScreenTap>& param) { return "case" + std::to_string(param.index); });

TEST_F(StripRulesTest, OnlyTheHeroListsPromptWaitsForOtherBoxesToClose) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 100; });
    // A box that has nothing to do with the strip. The hero list is tried first, while this is the
    // only box open.
    AlertCommand::create()->postOB("", "another", nullptr, nullptr, false, false, kAlertPlain);
    for (SceneID screen : {kSceneChar, kSceneUserinfo, kScenePet}) {
        StripOwnerLayer* owner = ownerOn(screen);
        tapStrip(owner, 240, screen == kScenePet ? 500 : 600);
        EXPECT_EQ(owner->prompts, screen == kSceneChar ? 0 : 1) << screen;
    }
}

TEST_F(StripRulesTest, EmptyAndFilledCellsGoToTheScreenAndATabNotShownTakesNothing) {
    startAt(kSceneChar, [](UserInfo& user) { user.chuzhanKeng = 2; });
    StripOwnerLayer* owner = ownerOn(kSceneUserinfo);
    tapStrip(owner, cellX(2), 600);
    EXPECT_EQ(owner->empty, 2);
    tapStrip(owner, cellX(1), 600);
    EXPECT_EQ(owner->filled, 11) << "cell 1 holds hero 1";
    // The same tap that reported slot 2 above must now report nothing, hence the reset of empty.
    owner->takesTaps = false;
    owner->empty = 0;
    tapStrip(owner, cellX(2), 600);
    EXPECT_EQ(owner->empty, 0);
}

// The strip is told it belongs to the upgrade screen while the hero list runs. The purchase is
// booked and saved, 100 - 50 = 50, and the owner is told to rebuild, but the counter on show keeps
// its old figure.
TEST_F(StripRulesTest, APurchaseRefreshesTheGemCounterOfItsOwnScreenOnly) {
    startAt(kSceneChar, [](UserInfo& user) { user.gems = 100; });
    StripOwnerLayer* owner = ownerOn(kSceneUserinfo);
    tapStrip(owner, 240, 600);
    pressOk();
    run(kPurchasePoll);
    EXPECT_EQ(owner->rebuilds, 1);
    EXPECT_EQ(UserInfo::GetInstance()->chuzhanKeng, 2);
    EXPECT_EQ(goldCounter(), "100") << "scene 9 runs, not the upgrade screen";
    EXPECT_EQ(savedNumber("user_newGold"), 50);
}

}  // namespace
