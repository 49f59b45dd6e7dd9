// The honor screen through taps: its one tab, the honor page opening at its top, the record
// and best-run honors claimed with their awards in the same save, and the way home.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "HonnorLayer.h"
#include "HonnorRecordLayer.h"
#include "NodeTap.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenFixture.h"
#include "UserInfo.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "scrollViewLayer.h"

namespace {

// Two record honors (pets 101 and 201 at 1000 and 5000) and two best-run honors (1000 and 5000
// coins at 500 and 3000).
testsupport::ConfigSpec honorConfig() {
    testsupport::ConfigSpec spec = testsupport::smallConfig();
    spec.honorLists[1] = {{"1000", "远行", "p|101"}, {"5000", "长征", "p|201"}};
    spec.honorLists[2] = {{"500", "起飞", "g|1000"}, {"3000", "冲天", "g|5000"}};
    return spec;
}

constexpr float kRowPitch = 258 * 0.833f;

class HonorPageTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(testsupport::loadConfig(honorConfig()));
    }

    // The save of a player whose record distance is `record` (map 2 starts at 500, map 5 at
    // 3500) and whose best run is `bestRun`, on the honor screen.
    void open(int recordLevel, int recordInLevel, int bestRun) {
        startAt(kSceneHonnor, [=](UserInfo& user) {
            user.recodeLevel = recordLevel;
            user.recodeHighValue = recordInLevel;
            user.honnorOnceRec = bestRun;
        });
        ASSERT_NE(layer(), nullptr);
        ASSERT_NE(page(), nullptr);
    }
    HonnorLayer* layer() const {
        return dynamic_cast<HonnorLayer*>(screen());
    }
    HonnorRecordLayer* page() const { return layer() ? layer()->recordPage() : nullptr; }
    engine::ScrollView* view() const { return page()->list()->getScrollView(); }

    // Entry i of list 2 or 3: its row in the list content, found where the list puts it.
    engine::Node* row(int list, int i) const {
        const int records = 2, bestRuns = 2;
        const float y = list == 2 ? static_cast<float>(records - i + bestRuns) * kRowPitch
                                  : static_cast<float>(bestRuns - i) * kRowPitch;
        for (const auto& content : view()->getContainer()->getChildren())  // the list's content layer
            for (const auto& child : content->getChildren())
                if (child->getTag() == i && child->getPosition().y == y) return child.get();
        return nullptr;
    }
    // The row's claim button, null when the row shows a state instead.
    engine::MenuItem* claimButton(int list, int i) const {
        for (const auto& child : row(list, i)->getChildren())
            if (auto* menu = dynamic_cast<engine::Menu*>(child.get()))
                for (const auto& item : menu->getChildren())
                    if (auto* button = dynamic_cast<engine::MenuItem*>(item.get())) return button;
        return nullptr;
    }
    int shownInRow(int list, int i, const char* key) const { return countShown(row(list, i), key); }
    // Where the node is on the screen.
    static engine::Vec2 onScreen(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // The list's view on the screen, bottom to top.
    float viewBottom() const { return onScreen(page()->list()).y + 8.33f; }
    float viewTop() const { return viewBottom() + view()->getViewSize().height; }

    // Drags the list, as a finger would, until the node is well inside the view; the finger
    // stops before it lifts, so the list does not glide on.
    void scrollTo(const engine::Node* node) {
        const float middle = (viewBottom() + viewTop()) / 2;
        for (int tries = 0; tries < 8 && std::fabs(onScreen(node).y - middle) > 150; ++tries) {
            const float shift = std::max(-300.0f, std::min(300.0f, middle - onScreen(node).y));
            const float from = middle - shift / 2;
            runner.touch(engine::TouchDispatcher::Phase::Began, 240, from);
            for (int step = 1; step <= 10; ++step)
                runner.touch(engine::TouchDispatcher::Phase::Moved, 240, from + shift * step / 10);
            runner.touch(engine::TouchDispatcher::Phase::Moved, 240, from + shift + 1);
            runner.touch(engine::TouchDispatcher::Phase::Ended, 240, from + shift + 1);
            run(30);
        }
    }
    // Scrolls to the claim button and taps it; the claim comes after the press bounce.
    void claim(int list, int i) {
        engine::MenuItem* button = claimButton(list, i);
        ASSERT_NE(button, nullptr) << "list " << list << " entry " << i << " offers its claim";
        scrollTo(button);
        const engine::Vec2 at = onScreen(button);
        ASSERT_GT(at.y, viewBottom());
        ASSERT_LT(at.y, viewTop());
        tap(at.x, at.y);
        run(kBounce);
    }
    std::string claimedText() const { return page()->claimedLabel()->getString(); }
};

// The digest of a first visit: one record honor reached, both best-run honors reached.
TEST_F(HonorPageTest, ClaimsBookTheirAwardsWithTheirFlagsInOneSaveAndTheRowsShowThemClaimed) {
    open(2, 500, 3000);  // record distance 1000
    EXPECT_EQ(claimedText(), "0");
    EXPECT_EQ(page()->totalLabel()->getString(), "4");
    EXPECT_NE(claimButton(2, 1), nullptr);
    EXPECT_EQ(shownInRow(2, 2, "honnor_notComplete"), 1);
    EXPECT_NE(claimButton(3, 1), nullptr);
    EXPECT_NE(claimButton(3, 2), nullptr);
    takeEffects();

    claim(2, 1);
    UserInfo* user = UserInfo::GetInstance();
    EXPECT_TRUE(user->isAward(2, 1));
    ASSERT_EQ(user->pets.size(), 1u);
    EXPECT_EQ(user->pets.begin()->second.type, 101);
    EXPECT_EQ(savedText("honnor_lgRec_awd"), "1|0");
    EXPECT_NE(savedText("BaoBao").find("101"), std::string::npos) << savedText("BaoBao");
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(shownInRow(2, 1, "honnor_isAwarded"), 1);
    EXPECT_EQ(claimButton(2, 1), nullptr);
    EXPECT_EQ(claimedText(), "1");

    const int coins = user->getMyCoin();
    claim(3, 2);
    EXPECT_EQ(user->getMyCoin(), coins + 5000);
    EXPECT_EQ(savedNumber("user_coin"), coins + 5000);
    EXPECT_EQ(savedText("honnor_onceRec_awd"), "0|1");
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(layer()->coinLabel->getString(), std::to_string(coins + 5000)) << "the top bar's counter";
    EXPECT_EQ(shownInRow(3, 2, "honnor_isAwarded"), 1);
    EXPECT_NE(claimButton(3, 1), nullptr) << "the other best-run honor still waits";
    EXPECT_EQ(claimedText(), "2");
    EXPECT_TRUE(takeEffects().empty()) << "claims play no sound";
    EXPECT_TRUE(savePicture("honor_page_claimed"));
}

// A record distance of exactly 5000 reaches both record honors: each is claimed in turn, the
// list scrolled between them, and the saved files show both with both pets.
TEST_F(HonorPageTest, BothRecordHonorsAreClaimedScrollingBetweenThem) {
    open(5, 1500, 0);  // 3500 + 1500: the target itself counts as reached
    EXPECT_EQ(shownInRow(3, 1, "honnor_notComplete"), 1);
    claim(2, 1);
    claim(2, 2);
    EXPECT_EQ(savedText("honnor_lgRec_awd"), "1|1");
    const std::string pets = savedText("BaoBao");
    EXPECT_NE(pets.find("101"), std::string::npos) << pets;
    EXPECT_NE(pets.find("201"), std::string::npos) << pets;
    EXPECT_EQ(UserInfo::GetInstance()->pets.size(), 2u);
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(claimedText(), "2");
}

// The page opens, and comes back after a claim, with the player's figures at the top of the
// view and the honors below them.
TEST_F(HonorPageTest, TheListOpensAtItsTop) {
    open(2, 500, 3000);
    const float contentHeight = 4 * kRowPitch + 308;
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, view()->getViewSize().height - contentHeight);
    const float firstRowTop = onScreen(row(2, 1)).y + kRowPitch;
    EXPECT_LT(firstRowTop, viewTop()) << "the header sits above the first honor";
    EXPECT_GT(onScreen(row(2, 1)).y + 41.65f, viewBottom()) << "the first honor's state is in view";
    run(30);  // the title has slid in
    EXPECT_TRUE(savePicture("honor_page"));

    scrollTo(claimButton(3, 2));
    claim(3, 2);
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, view()->getViewSize().height - contentHeight);
}

TEST_F(HonorPageTest, TheSingleTabStaysMarkedAndTheOtherPagesAnswerPageOne) {
    open(1, 0, 0);
    EXPECT_EQ(layer()->getNowPage(), 1);
    EXPECT_EQ(countShown(layer(), "btn_honnor_2"), 1) << "the honor tab shows selected";
    EXPECT_EQ(countShown(layer(), "btn_rankZQ_1") + countShown(layer(), "btn_rankglobal_1") +
                  countShown(layer(), "btn_rankfriend_1"),
              0)
        << "the ranking tabs are in no menu";
    EXPECT_EQ(countShown(layer(), "honnor_mystat_bg"), 1);
    ASSERT_TRUE(testsupport::tapNode(imageQuery("btn_honnor_2")));
    run(kBounce);
    EXPECT_EQ(countShown(layer(), "btn_honnor_2"), 1) << "a tap leaves it marked";
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHonnor);

    layer()->ssssetTouch(false);
    EXPECT_FALSE(layer()->topMenu->isTouchEnabled());
    layer()->ssssetTouch(true);
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled());
}

TEST_F(HonorPageTest, WithAnEmptyNameTheFieldReadsVontu0) {
    open(1, 0, 0);
    EXPECT_EQ(UserInfo::GetInstance()->playerName, "");
    // The field's placeholder is the text it draws while nothing is typed.
    bool found = false;
    std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
        if (auto* field = dynamic_cast<const engine::TextFieldTTF*>(node)) found = field->getPlaceHolder() == "Vontu0";
        for (const auto& child : node->getChildren()) visit(child.get());
    };
    visit(page());
    EXPECT_TRUE(found);
}

class HonorExitTest : public HonorPageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HonorExitTest, TheHomeButtonAndTheBackKeyGoToTheHall) {
    open(1, 0, 0);
    run(30);
    if (GetParam()) {
        ASSERT_TRUE(testsupport::tapNode(imageQuery("goHome")));
        run(1 + kBounce);
    } else {
        layer()->keyBackClicked();
        run(1);
    }
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
}

INSTANTIATE_TEST_SUITE_P(HomeButtonOrBackKey, HonorExitTest, ::testing::Bool());

}  // namespace
