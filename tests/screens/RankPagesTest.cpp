// The three ranking pages, started through their tab callbacks over a filled rank cache: the
// list with first place at the top, medals and the player's own row, the one request to the
// server, the detail popup that taps open and its close, and taps that count only on what the
// page shows.
#include <algorithm>

#include "HonnorRecordLayer.h"
#include "RankPagesFixture.h"

namespace {

struct PageCase {
    RankPage page;
    const char* name;
    int pageNumber;
    const char* request;
    const char* title;
    const char* caption;
};

const PageCase kPages[] = {
    {RankPage::Zone, "zone", 4, "getZQRank5", "rank_tt_1", "rank_xq_weekdis"},
    {RankPage::Global, "global", 1, "getGlobalRank5", "rank_tt_3", "rank_xq_weekdis"},
    {RankPage::Friend, "friend", 2, "getFriendRank5", "rank_tt_2", "rank_xq_alldis"},
};

class RankPageTest : public RankPagesFixture, public ::testing::WithParamInterface<PageCase> {};

// Each page is built hidden and without a list, gets a full cache, and is then started through its
// tab. The order matters: the own ranks must be set before the honor scene is entered, and the
// cache filled before the tab callback runs, as a page without players builds no list.
TEST_P(RankPageTest, ItsTabListsTheRankingFirstPlaceAtTheTopWithMedalsAndTheOwnRow) {
    const PageCase& c = GetParam();
    startAt(kSceneHall, [](UserInfo& user) {
        user.userId = kPlayerId;
        user.currentHero = kPlayerHero;
    });
    // Changed in memory after startAt, which has already written the save and read it back, so
    // nothing reloads over these values.
    UserInfo::GetInstance()->playerName = "我";
    RankInfo* ranks = RankInfo::GetInstance();
    ranks->m_zone = 3;
    ranks->myRankZQ = 8;
    ranks->myRankGlobal = 120;
    ranks->myRankFriend = 2;
    enter(kSceneHonnor);  // the pages write the own ranks when they are built
    // Drops what building the scene traced, so that the empty check below and the count of one at
    // the end speak only of this page.
    traces.clear();
    RankPageLayer* shown = page(c.page);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isVisible()) << "built hidden";
    run(20);
    EXPECT_EQ(shown->list(), nullptr) << "nothing starts a page but its tab";
    EXPECT_TRUE(traces.empty());

    cache(c.page) = players(6, 2);
    takeEffects();
    start(c.page);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});
    EXPECT_EQ(layer()->getNowPage(), c.pageNumber);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(layer()->recordPage()->isVisible());
    EXPECT_EQ(countShown(layer(), c.title), 1);
    const std::vector<std::string> header = texts(shown);
    // The zone and global pages put the zone number before the rank, the friend page gives the
    // rank alone. With the values set above that makes 8, 120 and 2, a different number for each
    // page, so a page showing another page's rank fails.
    const std::string own = c.page == RankPage::Zone     ? "[第3区] 第8名"
                            : c.page == RankPage::Global ? "[第3区] 第120名"
                                                         : "第2名";
    EXPECT_NE(std::find(header.begin(), header.end(), own), header.end()) << own;

    ASSERT_NE(shown->list(), nullptr);
    // Rows count from 1. The ASSERT stops the case here, as the loops below use each row without a
    // null check.
    for (int i = 1; i <= 6; ++i) ASSERT_NE(row(shown, i), nullptr) << i;
    // World y grows upward, so a better place must have the larger y.
    for (int i = 1; i < 6; ++i) EXPECT_GT(onScreen(row(shown, i)).y, onScreen(row(shown, i + 1)).y);
    const float viewTop = onScreen(shown->list()).y + shown->list()->getViewSize().height;
    // A row's band starts 16.66 points above its node's origin and is one row high. With the band
    // of 383.7 to 493.7 noted at kTouches, the origin lies near 367 and 367 + 16.66 + 110 gives
    // the 493.7 of the view's top.
    const float firstTop = onScreen(row(shown, 1)).y + 16.66f + RankPageLayer::kRowHeight;
    EXPECT_NEAR(firstTop, viewTop, 1) << "first place at the top of the view";

    for (int i = 1; i <= 3; ++i) EXPECT_EQ(countShown(row(shown, i), "rank_st_" + std::to_string(i)), 1) << i;
    std::string fourth;
    // findAll returns hidden nodes too, so a digit label counts only when it is visible, and the
    // first such one in drawing order is taken.
    for (engine::Node* node : findAll(row(shown, 4), [](const engine::Node* n) { return !digitsOf(n).empty(); }))
        if (node->isVisible() && fourth.empty()) fourth = digitsOf(node);
    EXPECT_EQ(fourth, c.page == RankPage::Friend ? "14" : "4") << "the place, or on the friend page the rank";
    EXPECT_EQ(countShown(row(shown, 2), "rank_bg_1"), 1) << "the own row is highlighted";
    EXPECT_EQ(countShown(row(shown, 2), "honnor_av_3"), 1) << "with the current hero's avatar";
    const std::vector<std::string> ownRow = texts(row(shown, 2));
    EXPECT_NE(std::find(ownRow.begin(), ownRow.end(), "我"), ownRow.end());
    EXPECT_EQ(countShown(row(shown, 3), "rank_bg_1"), 0);
    EXPECT_EQ(countShown(row(shown, 6), "honnor_av_6"), 1);
    EXPECT_EQ(countShown(row(shown, 1), "honnor_av_1"), 1);

    // At 1/56 s a frame this is a little over a second, long enough for a request repeated every
    // frame or few frames to show up in the count.
    run(60);
    EXPECT_EQ(tracesOf(c.request), 1) << "one request per start";
    // The total is checked besides the request's own count, so a page that also asked for another
    // page's ranking would fail.
    EXPECT_EQ(traces.size(), 1u);
    EXPECT_TRUE(savePicture(std::string("rank_page_") + c.name));
}

// The player's own place is 1 here, so rows 3 and 4 belong to others and row 1 gives the popup
// without buttons. While a popup is open both the top menu and the list are switched off, and
// closing must switch both back on.
TEST_P(RankPageTest, ATappedRowOpensItsPopupAndTheCloseButtonGivesTheScreenItsTouchBack) {
    const PageCase& c = GetParam();
    RankPageLayer* shown = open(c.page, 5, 1);
    takeEffects();
    tapRow(shown, 3);
    ASSERT_NE(shown->popup(), nullptr);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});
    const std::vector<std::string> words = texts(shown->popup());
    for (const char* word : {"玩家3", "3", "加为好友"})
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    EXPECT_EQ(countShown(shown->popup(), c.caption), 1);
    EXPECT_EQ(countShown(shown->popup(), "rank_xq_btn_zan"), 1);
    EXPECT_EQ(countShown(shown->popup(), "pet_chuzhan_+"), 1);
    // Only a friend can be removed, so the expected count depends on the page.
    EXPECT_EQ(countShown(shown->popup(), "rank_xq_btn_del"), c.page == RankPage::Friend ? 1 : 0);
    EXPECT_FALSE(layer()->topMenu->isTouchEnabled());
    EXPECT_FALSE(shown->list()->isTouchEnabled());
    EXPECT_TRUE(savePicture(std::string("rank_popup_") + c.name));

    // Kept to compare addresses: a second popup, or one closed and replaced by the tap on row 4,
    // would differ from it.
    const engine::Layer* first = shown->popup();
    tapRow(shown, 4);
    EXPECT_EQ(shown->popup(), first) << "one popup at a time";
    press(shown, "btn_close");
    EXPECT_EQ(shown->popup(), nullptr);
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled());
    EXPECT_TRUE(shown->list()->isTouchEnabled());

    tapRow(shown, 1);  // the player's own
    ASSERT_NE(shown->popup(), nullptr);
    // All three buttons are missing for the own row, on the friend page as well, where another
    // player's popup has the delete button.
    EXPECT_EQ(countShown(shown->popup(), "rank_xq_btn_zan"), 0);
    EXPECT_EQ(countShown(shown->popup(), "pet_chuzhan_+"), 0);
    EXPECT_EQ(countShown(shown->popup(), "rank_xq_btn_del"), 0);
}

TEST_P(RankPageTest, TheAddButtonClosesThePopupAndAsksToAddThePlayer) {
    RankPageLayer* shown = open(GetParam().page, 4);
    tapRow(shown, 2);
    press(shown, "pet_chuzhan_+");
    EXPECT_EQ(shown->popup(), nullptr);
    // The trace ends in the id of the player in row 2, so this also proves that the popup passed
    // on the tapped player and not the first one.
    EXPECT_EQ(tracesOf("addFriend5002"), 1);
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled());
}

TEST_P(RankPageTest, APopupOpensOnlyWhenTheHonorScreenShowsThePage) {
    RankPageLayer* shown = open(GetParam().page, 4);
    // Another ranking page takes the screen: this one is hidden and the page number differs.
    const RankPage other = GetParam().page == RankPage::Zone ? RankPage::Friend : RankPage::Zone;
    // The other page needs players of its own before its tab is started.
    cache(other) = players(2);
    start(other);
    EXPECT_FALSE(shown->isVisible());
    // Called directly, because a tap can't reach the rows of a hidden page. Row 2 exists among the
    // 4 players, so a missing popup comes from the check of the shown page and not from a bad row
    // number.
    shown->createXQLayer(2);
    EXPECT_EQ(shown->popup(), nullptr);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pages, RankPageTest, ::testing::ValuesIn(kPages),
                         [](const auto& param) { return std::string(param.param.name); });

// Where a touch ends and how it moved decide whether a popup opens, and whose.
struct TouchCase {
    const char* name;
    RankPage page;
    int players;
    float dx, dy;  // the move before lifting
    // The list's window reaches from 43.7 to 493.7, its top at row 1's upper edge and 450 points
    // high. So 560 lies above it and 30 below it, while 100 is inside it but under the two rows,
    // which end at 273.7.
    float y;       // where the touch ends, on the screen
    int opened;    // the row whose popup opens, 0 none
};

// With 6 players the view shows its top rows: row 1's band is 383.7 to 493.7 on the screen.
const TouchCase kTouches[] = {
    {"TapOnARow", RankPage::Zone, 6, 0, 0, 440, 1},
    {"DragDownIsATap", RankPage::Zone, 6, 0, -40, 440, 1},
    {"DragLeftIsATap", RankPage::Global, 6, -60, 0, 440, 1},
    {"DragUpIsNoTap", RankPage::Zone, 6, 0, 2, 440, 0},
    {"DragRightIsNoTap", RankPage::Friend, 6, 2, 0, 440, 0},
    {"OverTheHeaderOutsideTheList", RankPage::Zone, 6, 0, 0, 560, 0},
    {"BelowTheListsWindow", RankPage::Global, 6, 0, 0, 30, 0},
    // Two players fill 220 points at the top of the 450-point view; below them is the base.
    {"BelowTheBottomRowOpensIt", RankPage::Zone, 2, 0, 0, 100, 2},
    {"InTheAddFriendRowNothing", RankPage::Friend, 2, 0, 0, 150, 0},
};

class RankTouchTest : public RankPagesFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(RankTouchTest, OnlyATapOnAShownRowOpensItsPopup) {
    const TouchCase& c = GetParam();
    RankPageLayer* shown = open(c.page, c.players);
    // The start is worked back from the end, so y is where the finger lifts. DragDownIsATap goes
    // from 480 to 440, DragUpIsNoTap from 438 to 440: two points up or right already cancel the
    // tap, 40 down or 60 left don't.
    drag(300, c.y - c.dy, c.dx, c.dy);
    // Returns before the popup is read, since there is none to read.
    if (c.opened == 0) {
        EXPECT_EQ(shown->popup(), nullptr);
        return;
    }
    ASSERT_NE(shown->popup(), nullptr);
    const std::vector<std::string> words = texts(shown->popup());
    const std::string name = "玩家" + std::to_string(c.opened);
    EXPECT_NE(std::find(words.begin(), words.end(), name), words.end()) << name;
}

INSTANTIATE_TEST_SUITE_P(Touches, RankTouchTest, ::testing::ValuesIn(kTouches),
                         [](const auto& param) { return std::string(param.param.name); });

// With an empty cache the page shows its header, builds no list and asks the server once, however
// long it waits. It keeps looking at the cache, and 7 frames, 0.125 s, after players arrive the
// list must be there without a new start.
TEST_F(RankPagesFixture, AnEmptyRankingKeepsThePageWaitingWithItsHeaderUntilTheCacheFills) {
    RankPageLayer* shown = open(RankPage::Zone, 0);
    run(120);
    EXPECT_EQ(shown->list(), nullptr);
    EXPECT_EQ(countShown(shown, "rank_myrank"), 1);
    EXPECT_EQ(tracesOf("getZQRank5"), 1);
    cache(RankPage::Zone) = players(3);
    run(7);
    ASSERT_NE(shown->list(), nullptr);
    EXPECT_NE(row(shown, 3), nullptr);
}

// A ranking list has its own touch flag besides the top menu's, so the switch has to reach both,
// in both directions.
TEST_F(RankPagesFixture, TheScreensTouchSwitchCoversTheRankingLists) {
    RankPageLayer* zone = open(RankPage::Zone, 3);
    layer()->ssssetTouch(false);
    EXPECT_FALSE(zone->list()->isTouchEnabled());
    EXPECT_FALSE(layer()->topMenu->isTouchEnabled());
    layer()->ssssetTouch(true);
    EXPECT_TRUE(zone->list()->isTouchEnabled());
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled());
}

}  // namespace
