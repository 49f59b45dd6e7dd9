// The friend ranking page's friend management: the reward ladder's lines under the list, the
// friend-id box that its add buttons open (list taps blocked until it goes, however it goes),
// and the popup's delete button.
#include <algorithm>

#include "NodeTap.h"
#include "RankPagesFixture.h"
#include "ResourceManager.h"
#include "ScreenAlerts.h"

namespace {

// Opens the friend ranking page through the shared fixture and checks both what it draws and what
// it asks of the server, the latter read from recorded trace lines. One parameterized suite feeds
// a reward stage and a friend count into the add-friend row. Another opens the friend-id box,
// closes it in three ways and taps the same list row before and after. The other tests cover a box
// that does not appear, the popup's delete button and a list rebuilt at an awkward moment.
struct LadderCase {
    const char* name;
    int friends, stage;
    const char* reward;  // "" when the lines are hidden
    const char* missing;
};

// Stages 0 to 4 aim at 1, 3, 5, 7 and 10 friends, and the second line is that goal less the count:
// stage 2 with 3 friends lacks 5 - 3 = 2. A count that has reached its goal, such as 5 at stage 2,
// and a stage below 0 both give the same text of 1 friend, 1 coin and 1 missing. Stage 5 is past
// the last goal and has no lines.
const LadderCase kLadder[] = {
    {"NewPlayer", 0, 0, "成功添加0位好友，奖励10000金币", "(还差1位)"},
    {"StageOneWithTwo", 2, 1, "成功添加2位好友，奖励20000金币", "(还差1位)"},
    {"StageTwoWithThree", 3, 2, "成功添加3位好友，奖励30000金币", "(还差2位)"},
    {"StageTwoWithFive", 5, 2, "成功添加1位好友，奖励1金币", "(还差1位)"},
    {"StageThreeWithNone", 0, 3, "成功添加0位好友，奖励40000金币", "(还差7位)"},
    {"StageFourWithNine", 9, 4, "成功添加9位好友，奖励50000金币", "(还差1位)"},
    {"StageFourWithTen", 10, 4, "成功添加1位好友，奖励1金币", "(还差1位)"},
    {"StageBelowTheLadder", 0, -1, "成功添加1位好友，奖励1金币", "(还差1位)"},
    {"StagePastTheLadder", 3, 5, "", ""},
};

class FriendLadder : public RankPagesFixture, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(FriendLadder, TheAddFriendRowShowsTheNextStep) {
    const LadderCase& c = GetParam();
    RankPageLayer* shown = open(RankPage::Friend, 2, 0, [&](UserInfo& user) { user.addFA1 = c.stage; });
    RankInfo::GetInstance()->friendCount = c.friends;  // the save's load starts the cache afresh
    // The page was opened before the count was set, so it is started again to build the row from
    // the new count; the frames after it let the list come.
    shown->initCall();
    run(8);
    // The add row is told from the players' rows by its tag, 99.
    engine::Node* addRow = nullptr;
    for (const auto& child : shown->list()->getContainer()->getChildren())
        if (child->getTag() == 99) addRow = child.get();
    ASSERT_NE(addRow, nullptr);
    EXPECT_EQ(countShown(addRow, "pet_chuzhan_+"), 1);
    EXPECT_EQ(countShown(addRow, "addF_icon"), 1);
    EXPECT_EQ(countShown(addRow, "addF_hbg"), *c.reward ? 1 : 0);
    const std::vector<std::string> lines = texts(addRow);
    if (!*c.reward) {
        // The message may call front(): it is evaluated only when the check fails, and then there
        // is a line to show.
        EXPECT_TRUE(lines.empty()) << lines.front();
        return;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{c.reward, c.missing}));
    for (engine::Node* node :
         findAll(addRow, [](const engine::Node* n) { return dynamic_cast<const engine::LabelTTF*>(n); }))
        EXPECT_EQ(static_cast<engine::LabelTTF*>(node)->getColor(), engine::Color3B(179, 77, 9));
}

INSTANTIATE_TEST_SUITE_P(Stages, FriendLadder, ::testing::ValuesIn(kLadder),
                         [](const auto& param) { return std::string(param.param.name); });

enum class BoxGoes { Ok, Cancel, SuggestedPlayer };

class FriendIdBox : public RankPagesFixture, public ::testing::WithParamInterface<BoxGoes> {};

TEST_P(FriendIdBox, ListTapsOpenNoPopupWhileItIsOpen) {
    RankFriendLayer* shown = static_cast<RankFriendLayer*>(open(RankPage::Friend, 3));
    cache(RankPage::Global) = players(31);  // every suggestion a player
    ASSERT_TRUE(testsupport::tapNode(imageQuery("addF_icon")));
    run(kBounce);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getType(), kAlertFriendId);
    EXPECT_FALSE(shown->listTouchOn());
    EXPECT_EQ(UserInfo::GetInstance()->friendIdInput, 0);
    // The same tap is made again once the box has gone and must open the popup then. Without that
    // second tap, one that simply missed the row would pass here as blocked.
    tapRow(shown, 1);
    EXPECT_EQ(shown->popup(), nullptr);

    switch (GetParam()) {
        case BoxGoes::Ok:
            ASSERT_TRUE(testsupport::tapNode(imageQuery("alert_qd_a")));
            run(kBounce);
            EXPECT_EQ(tracesOf("addFriend0"), 1) << "nothing typed sends 0";
            break;
        case BoxGoes::Cancel:
            ASSERT_TRUE(testsupport::tapNode(imageQuery("fuhuo_btn_cancel")));
            run(kBounce);
            break;
        case BoxGoes::SuggestedPlayer: {
            const std::vector<engine::Node*> adds = shownImages(boxes()[0], "pet_chuzhan_+");
            ASSERT_FALSE(adds.empty());
            tapNode(adds.front());
            ASSERT_EQ(traces.size(), 2u);
            // A search from the end that starts at 0 can match only at the very beginning, so this
            // tests a prefix and leaves open what follows it.
            EXPECT_EQ(traces.back().rfind("HttpServerManager::addFriend50", 0), 0u) << traces.back();
            break;
        }
    }
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(shown->listTouchOn());
    tapRow(shown, 1);
    EXPECT_NE(shown->popup(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ClosedBy, FriendIdBox,
                         ::testing::Values(BoxGoes::Ok, BoxGoes::Cancel, BoxGoes::SuggestedPlayer));

TEST_F(RankPagesFixture, AFriendIdBoxThatIsNotShownLeavesListTapsOn) {
    RankFriendLayer* shown = static_cast<RankFriendLayer*>(open(RankPage::Friend, 3));
    ScreenAlerts::post("先开着", nullptr, nullptr, false);
    // The box posted before keeps this one from appearing. List taps must then stay on, because
    // there is no friend-id box whose closing would turn them on again.
    shown->addFriend(nullptr);
    ASSERT_EQ(boxes().size(), 1u) << "a friend-id box waits for no other";
    EXPECT_TRUE(shown->listTouchOn());
}

TEST_F(RankPagesFixture, DeleteAsksTheServerAndLeavesThePopupAndTheList) {
    RankFriendLayer* shown = static_cast<RankFriendLayer*>(open(RankPage::Friend, 4));
    tapRow(shown, 3);
    press(shown, "rank_xq_btn_del");
    // Row 3 holds the player with id 1003, so the trace shows that the popup's own player was
    // sent.
    EXPECT_EQ(tracesOf("delFriend1003"), 1);
    EXPECT_NE(shown->popup(), nullptr);
    EXPECT_NE(row(shown, 3), nullptr);
    EXPECT_FALSE(layer()->topMenu->isTouchEnabled()) << "the popup still holds the screen";
}

// The add-row menu takes its touch priority a moment after the list is built; a restart in that
// moment throws the menu away with the list, and the late call finds the new one or none.
TEST_F(RankPagesFixture, ARestartBeforeTheAddRowTakesItsPriorityLeavesNoStaleMenu) {
    RankFriendLayer* shown = static_cast<RankFriendLayer*>(open(RankPage::Friend, 2));
    shown->initCall();
    // Stepping one frame at a time stops as soon as the list exists, which is the short gap the
    // test needs; a fixed number of frames could run past it. The limit of 20 only keeps a list
    // that never comes from hanging the test.
    for (int frame = 0; frame < 20 && !shown->list(); ++frame) run(1);
    ASSERT_NE(shown->list(), nullptr);
    ASSERT_NE(shown->addRowMenu(), nullptr);
    shown->initCall();
    // The pointer has to be dropped together with the list, before any frame runs, or the late
    // call would reach a menu that is no longer on the page.
    EXPECT_EQ(shown->addRowMenu(), nullptr);
    run(12);
    ASSERT_NE(shown->addRowMenu(), nullptr);
    EXPECT_EQ(shown->addRowMenu()->getTouchPriority(), 1);
}

}  // namespace
