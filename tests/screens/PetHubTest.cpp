// The pet hub: it opens on the draw tab, the tab buttons show and rebuild their page with the
// tab sound, the pages wait for the frame's sprite sheets, the touch switch reaches the top bar,
// the tab row and the feed list, and a purchase notice gives its box and counters.
#include "PetFixture.h"

#include "PetChouchongLayer.h"
#include "PetChuzhanLayer.h"
#include "PetHechengLayer.h"
#include "PetWeiyangLayer.h"
#include "UserInfo.h"
#include "engine/widgets/ScrollView.h"

namespace {

// Indexed by tab number minus 1, as tabs count from 1. A button's picture adds _b when its tab is
// chosen and _a when not. The keys also serve as test names, so they may hold only letters, digits
// and underscores.
const char* const kTabKeys[] = {"pet_btn_chouchong", "pet_btn_weiyang", "pet_btn_hecheng", "pet_btn_chuzhan"};

class PetHubTest : public PetFixture {
protected:
    // Any number other than the first three tabs gives the fourth page. The result is null while
    // the hub has not built its pages.
    static TabPage* pageOf(int tab) {
        switch (tab) {
            case PetLayer::kDrawTab: return hub()->chouchongLayer();
            case PetLayer::kFeedTab: return hub()->weiyangLayer();
            case PetLayer::kFusionTab: return hub()->hechengLayer();
            default: return hub()->chuzhanLayer();
        }
    }
    // Only the tab's page shows and only its button shows its selected picture.
    static void expectShowing(int tab) {
        EXPECT_EQ(hub()->getCurrentTab(), tab);
        for (int t = 1; t <= 4; ++t) {
            const std::string key = kTabKeys[t - 1];
            EXPECT_EQ(pageOf(t)->isVisible(), t == tab) << key;
            EXPECT_EQ(countShown(hub(), key + (t == tab ? "_b" : "_a")), 1) << key;
        }
    }
};

TEST_F(PetHubTest, OpensOnTheDrawTabWithEveryPageBuilt) {
    openPets();
    ASSERT_NE(hub(), nullptr);
    // Checked before expectShowing(), which dereferences the four pages.
    for (int t = 1; t <= 4; ++t) ASSERT_NE(pageOf(t), nullptr) << t;
    expectShowing(PetLayer::kDrawTab);
    EXPECT_EQ(hub()->weiyangLayer()->petList, nullptr) << "the feed list waits for its tab";
    EXPECT_EQ(countShown(hub(), "pet_cont_bg"), 1);
    EXPECT_EQ(countShown(hub(), "pet_title"), 1);
    EXPECT_TRUE(tabRowOn());
    EXPECT_TRUE(topBarOn());
    savePicture("pet_hub");
}

class PetTabSwitchTest : public PetHubTest, public ::testing::WithParamInterface<int> {};

TEST_P(PetTabSwitchTest, ATabButtonShowsItsPageWithTheTabSoundAlsoWhenItShowsAlready) {
    const int tab = GetParam();
    openPets();
    // Drops the sounds of opening the hub, so the lists below hold the tab's sound alone.
    takeEffects();
    const std::string key = kTabKeys[tab - 1];
    // The hub opens with the draw tab chosen, so that button is found by its _b picture and the
    // other three by _a.
    ASSERT_TRUE(testsupport::tapNode(imageQuery(key + (tab == PetLayer::kDrawTab ? "_b" : "_a"))));
    run(1);
    expectShowing(tab);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});
    // The second tap lands on a tab already on show; it must play the sound again and leave the
    // same page up.
    ASSERT_TRUE(testsupport::tapNode(imageQuery(key + "_b")));
    run(1);
    expectShowing(tab);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});
    ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_btn_chouchong_" + std::string(tab == 1 ? "b" : "a"))));
    run(1);
    expectShowing(PetLayer::kDrawTab);
}

INSTANTIATE_TEST_SUITE_P(Tabs, PetTabSwitchTest, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& param) { return kTabKeys[param.param - 1]; });

TEST_F(PetHubTest, BeforeTheSpriteSheetsAreLoadedItWaitsUnderTheBusyOverlayWithNoTimeLimit) {
    // Starts in the hall so that the flag can be cleared before the hub is entered; the hub then
    // finds its sheets not loaded.
    startAt(kSceneHall);
    SceneManager::GetInstance()->resourcesLoaded = false;
    enter(kScenePet);
    EXPECT_EQ(busyText(), "");
    // Six frames at 56 a second are just over 0.1 s; right after entry there is no overlay yet.
    run(6);
    EXPECT_EQ(busyText(), "正在载入资源") << "0.1 s after entry";
    EXPECT_EQ(hub()->chouchongLayer(), nullptr);
    takeEffects();
    ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_btn_weiyang_a")));
    run(1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});
    // A tap during the wait plays its sound but chooses nothing, as there are no pages to switch
    // between.
    EXPECT_EQ(hub()->getCurrentTab(), PetLayer::kDrawTab);
    EXPECT_EQ(countShown(hub(), "pet_btn_weiyang_b"), 0);
    // Ten seconds, twice the limit of a fusion's wait, and the overlay still stands.
    run(56 * 10);
    EXPECT_EQ(busyText(), "正在载入资源");
    EXPECT_EQ(hub()->chouchongLayer(), nullptr);

    SceneManager::GetInstance()->resourcesLoaded = true;
    // One frame after the flag turns true is enough: the pages are built, the draw tab shows and
    // the overlay goes.
    run(1);
    ASSERT_NE(hub()->chouchongLayer(), nullptr);
    expectShowing(PetLayer::kDrawTab);
    EXPECT_EQ(busyText(), "");
}

// A tab to open, and whether the feed list's own touch goes off with the switch while that tab
// shows; this holds for tab 2 alone.
struct TouchCase {
    int tab;
    bool listTouchFollows;
};

class PetTouchSwitchTest : public PetHubTest, public ::testing::WithParamInterface<TouchCase> {};

// The feed list's own touch follows only while its tab shows; its tap flag follows always.
TEST_P(PetTouchSwitchTest, TheSwitchTurnsTheTopBarTabRowAndFeedTabOffAndOn) {
    const TouchCase c = GetParam();
    openPets();
    ASSERT_TRUE(testsupport::tapNode(imageQuery(std::string(kTabKeys[c.tab - 1]) + (c.tab == 1 ? "_b" : "_a"))));
    run(1);
    PetWeiyangLayer* feed = hub()->weiyangLayer();
    if (!feed->petList) {
        feed->petList = engine::ScrollView::create(engine::Size(100, 100), nullptr);
        feed->addChild(feed->petList);
    }
    // Turned on first, so that a list the switch skips is seen to stay on and one it reaches is
    // seen to go off.
    feed->petList->setTouchEnabled(true);
    hub()->ssssetTouch(false);
    EXPECT_FALSE(tabRowOn());
    EXPECT_FALSE(topBarOn());
    EXPECT_FALSE(feed->listTouchOn);
    // Tab 2 expects false here; tabs 1, 3 and 4 expect true, their list being left alone.
    EXPECT_EQ(feed->petList->isTouchEnabled(), !c.listTouchFollows);
    hub()->ssssetTouch(true);
    EXPECT_TRUE(tabRowOn());
    EXPECT_TRUE(topBarOn());
    EXPECT_TRUE(feed->listTouchOn);
    EXPECT_TRUE(feed->petList->isTouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(Tabs, PetTouchSwitchTest,
                         ::testing::Values(TouchCase{1, false}, TouchCase{2, true}, TouchCase{3, false},
                                           TouchCase{4, false}),
                         [](const ::testing::TestParamInfo<TouchCase>& param) {
                             return kTabKeys[param.param.tab - 1];
                         });

TEST_F(PetHubTest, TheSwitchBeforeTheTabRowIsBuiltChangesNothing) {
    openPets();
    engine::RefPtr<PetLayer> unbuilt(new PetLayer());
    // Gives up the reference that came with new, leaving the RefPtr as the one owner, which
    // destroys the layer at the end of the test.
    unbuilt->release();
    // This layer has no tab row, so the call must return without a crash and without touching the
    // hub on show.
    unbuilt->ssssetTouch(false);
    EXPECT_TRUE(tabRowOn());
}

// OK turns only the tab row back on; close, through the box's close handling, the whole screen.
TEST_F(PetHubTest, APurchaseNoticeShowsItsBoxAndCountersAndItsButtonsGiveTouchBack) {
    for (const char* button : {"alert_qd_a", "btn_close"}) {
        // Names the button in a failure's message, as both passes run the same lines.
        SCOPED_TRACE(button);
        openPets([](UserInfo& user) { user.setMyCoin(4321); });
        hub()->ssssetTouch(false);
        hub()->paySuccess(55);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(textOf(boxes()[0]), text("buy_success"));
        // The gem counter takes the number given to paySuccess(), the coin counter the player's
        // own coins.
        EXPECT_EQ(gemCounter(), "55");
        EXPECT_EQ(coinCounter(), "4321");
        EXPECT_FALSE(tabRowOn());
        // Turns the tab row on while the first box is still open, so the second notice can be seen
        // not to turn it off again.
        hub()->ssstouchopen(nullptr);
        hub()->paySuccess(56);
        EXPECT_EQ(boxes().size(), 1u) << "only when no other box is open";
        EXPECT_TRUE(tabRowOn()) << "a box not shown leaves the tab row as it was";
        // Off once more, so whatever is on after the tap was turned on by the button.
        hub()->ssssetTouch(false);
        run(30);  // the box's pop-in
        ASSERT_TRUE(testsupport::tapNode(imageQuery(button)));
        run(kBounce + 1);
        EXPECT_TRUE(boxes().empty());
        const bool closed = std::string(button) == "btn_close";
        EXPECT_TRUE(tabRowOn());
        // After OK the top bar and the feed list's flag are still off; after close both are on
        // again.
        EXPECT_EQ(topBarOn(), closed);
        EXPECT_EQ(hub()->weiyangLayer()->listTouchOn, closed);
        // Leaves the hub, so the next button starts from a newly opened one.
        enter(kSceneHall);
    }
}

}  // namespace
