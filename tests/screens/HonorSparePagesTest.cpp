// The coin-honor and customer-service pages, which no screen creates: built here on the honor
// screen. A coin honor's claim grants a pet whatever the entry's award kind, saved with its
// flag; the customer-service page shows its backgrounds and the server's lines 4 to 7.
#include "HonnorGBLayer.h"
#include "HttpServerManager.h"
#include "KefuLayer.h"
#include "ScreenFixture.h"
#include "UserInfo.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "scrollViewLayer.h"

namespace {

// Opens the honor screen through startAt, then hangs a page on it with build and reads the outcome
// from the page's labels, its list rows and the saved text. The fixture loads three coin honors
// before a test body runs. startAt has to come before build, because build adds the page to the
// screen that is up. What a page should show is put into the save or the server object before the
// page starts. The coin-honor test then claims through a tap, while the service test only looks.
class HonorSparePages : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        testsupport::ConfigSpec spec = testsupport::smallConfig();
        // The second entry's award reads as coins, yet this page grants pets.
        spec.honorLists[0] = {{"1000", "初获", "p|101"}, {"5000", "积蓄", "g|301"}, {"90000", "满仓", "p|401"}};
        ASSERT_TRUE(testsupport::loadConfig(spec));
    }
    // Takes any page type with a static create and an initCall. The page joins the screen before
    // initCall, so the screen keeps it for the rest of the test and the raw pointer stays usable.
    template <class Page>
    Page* build() {
        Page* page = Page::create();
        screen()->addChild(page, 20);
        page->initCall();
        run(1);
        return page;
    }
    // Finds the row by its tag, counted from 1, and takes the first item of its first menu. A row
    // without a menu gives null, which the test reads as no claim on offer. Look the button up
    // again after a claim, since the rows are rebuilt.
    static engine::MenuItem* claimButton(const HonnorGBLayer* page, int i) {
        for (const auto& row : page->list()->getScrollView()->getContainer()->getChildren().front()->getChildren())
            if (row->getTag() == i)
                for (const auto& child : row->getChildren())
                    if (auto* menu = dynamic_cast<engine::Menu*>(child.get()))
                        return dynamic_cast<engine::MenuItem*>(menu->getChildren().front().get());
        return nullptr;
    }
};

TEST_F(HonorSparePages, ACoinHonorsClaimGrantsItsPetWithItsFlagInOneSave) {
    // Equal to the second target, so entries 1 and 2 are reached and 90000 is not.
    startAt(kSceneHonnor, [](UserInfo& user) { user.honnorLgGb = 5000; });
    HonnorGBLayer* page = build<HonnorGBLayer>();
    EXPECT_EQ(page->claimedLabel()->getString(), "0");
    EXPECT_EQ(page->totalLabel()->getString(), "3");
    EXPECT_EQ(claimButton(page, 3), nullptr) << "not reached";
    engine::ScrollView* view = page->list()->getScrollView();
    // The offset counts from the bottom, so the top shows at view height minus content height;
    // three rows make about 582.3.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - 3 * 233 * 0.833f)
        << "the first entry at the top";
    // Read before the claim: were "g|301" booked as coins, the balance would rise by 301.
    const int coins = UserInfo::GetInstance()->getMyCoin();
    engine::MenuItem* second = claimButton(page, 2);
    ASSERT_NE(second, nullptr);
    tapNode(second);
    UserInfo* user = UserInfo::GetInstance();
    EXPECT_TRUE(user->isAward(1, 2));
    ASSERT_EQ(user->pets.size(), 1u);
    EXPECT_EQ(user->pets.begin()->second.type, 301);
    EXPECT_EQ(user->getMyCoin(), coins);
    EXPECT_EQ(savedText("honnor_lgGb_awd"), "0|1|0");
    EXPECT_NE(savedText("BaoBao").find("301"), std::string::npos);
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(page->claimedLabel()->getString(), "1");
    EXPECT_EQ(claimButton(page, 2), nullptr) << "rebuilt claimed";
    EXPECT_NE(claimButton(page, 1), nullptr);
}

TEST_F(HonorSparePages, TheServiceLinesFourToSevenShowOverTheBackgrounds) {
    startAt(kSceneHonnor);
    HttpServerManager* server = Singleton<HttpServerManager>::GetInstance();
    server->kefu1 = "服务器第一行";
    server->kefu5 = "第五行";
    KefuLayer* page = build<KefuLayer>();
    // Hidden lines still carry their text, so visibility and wording are checked apart.
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(page->line(k)->isVisible()) << k;
    EXPECT_EQ(page->line(1)->getString(), "服务器第一行");
    EXPECT_EQ(page->line(3)->getString(), "(加群请注明游戏建议或问题)");
    EXPECT_EQ(page->line(3)->getColor(), engine::Color3B(179, 77, 9));
    EXPECT_EQ(page->line(7)->getColor(), engine::Color3B(179, 77, 9));
    for (int k = 4; k <= 7; ++k) EXPECT_TRUE(page->line(k)->isVisible()) << k;
    EXPECT_EQ(page->line(4)->getString(), "");
    EXPECT_EQ(page->line(5)->getString(), "第五行");
    EXPECT_EQ(countShown(page, "rank_sbg2"), 1);
    EXPECT_EQ(countShown(page, "kefu_mBg"), 2);
    for (const char* hidden : {"kefu_shangwu", "kefu_fankui", "kefu_bottomBg", "kefu_btn_pingfen"})
        EXPECT_EQ(countShown(page, hidden), 0) << hidden;
    // A repeated start must not add a second rating menu.
    page->initCall();
    EXPECT_FALSE(page->rateMenu()->isVisible());
    EXPECT_EQ(findAll(page, [](const engine::Node* n) { return dynamic_cast<const engine::Menu*>(n); }).size(), 1u)
        << "one rating button however often it starts";
    // The server object is shared, so the texts are emptied again for later tests.
    server->kefu1.clear();
    server->kefu5.clear();
}

}  // namespace
