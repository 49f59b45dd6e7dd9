// The upgrade screen (scene 8): what it shows at entry, a level-up bought with the coins on
// hand and one refused for too few coins, the burst that ends by itself, the line-up strip
// (a hero's page, the hero list, a position bought), the back key and the bar's buttons.
#include "ScreenFixture.h"

#include "SceneManager.h"
#include "ShopLayer.h"
#include "UserInfo.h"
#include "UserinfoLayer.h"
#include "engine/base/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/widgets/ParticleSystem.h"

namespace {

// The strip's cells, not scrolled: cell c spans x 90 + 97 (c - 1) to 90 + 97 c.
constexpr float kStripY = 600;
// The middle of a cell: cell 2 gives 90 + 97 × 1.5 = 235.5.
float cellX(int cell) { return 90 + 97 * (static_cast<float>(cell) - 0.5f); }

// The helpers search the node tree at each call and keep nothing, because a level-up rebuilds the
// page and a bought position replaces the strip.
class UpgradeScreenTest : public ScreenFixture {
protected:
    // Null once another scene is showing, so the page helpers may be used only while the upgrade
    // screen is up.
    UserinfoLayer* layer() const { return dynamic_cast<UserinfoLayer*>(screen()); }

    // The page's figures, top to bottom: attack level, attack, attack price, health level,
    // health, health price.
    std::vector<std::string> pageFigures() const {
        // Nodes without digits are left out, so what remains is the page's figures in tree order.
        auto labels = findAll(layer()->getPage(), [](const engine::Node* n) { return !digitsOf(n).empty(); });
        // A higher y is further up the screen, hence the descending order. The stable sort keeps
        // labels of equal height in the order they were found.
        std::stable_sort(labels.begin(), labels.end(),
                         [](engine::Node* a, engine::Node* b) { return a->getPositionY() > b->getPositionY(); });
        std::vector<std::string> figures;
        for (engine::Node* label : labels) figures.push_back(digitsOf(label));
        return figures;
    }
    bool showsFigure(const std::string& text) const {
        // The whole text has to match and the node has to be visible: "777" is not found in
        // "1777", nor in a hidden label.
        return !findAll(layer(), [&text](const engine::Node* n) {
                    return n->isVisible() && digitsOf(n) == text;
                }).empty();
    }
    std::vector<engine::Node*> bursts() const {
        return findAll(layer(), [](const engine::Node* n) { return dynamic_cast<const engine::ParticleSystem*>(n); });
    }
    // Row 0 attack, 1 health.
    void pressLevelUp(int row) {
        const auto buttons = shownImages(layer()->getPage(), "shop_btn_lvup");
        // Both rows must show a button before one is picked by index; otherwise the helper ends
        // here without a tap.
        ASSERT_EQ(buttons.size(), 2u);
        tapNode(buttons[static_cast<size_t>(row)]);
    }
    bool highlighted(int position) const {
        const auto shown = shownImages(layer(), "fuhuo_selected");
        // Exactly one frame may be shown, at 37.5 for position 1 and 134.5 for position 2. These
        // values are exact in a float, so == is enough.
        return shown.size() == 1 && shown[0]->getPositionX() == 97.0f * static_cast<float>(position - 1) + 37.5f;
    }
};

TEST_F(UpgradeScreenTest, ShowsTheCurrentHerosPageAndTheRecordsWithPositionOneHighlighted) {
    startAt(kSceneUserinfo, [](UserInfo& user) {
        user.setMyCoin(300);
        // The arrays count heroes from 0, so index 3 is hero 4 here and in the level arrays below.
        user.heroOwned[3] = 1;
        user.chuzhanKeng = 2;
        // One digit for each position: hero 1 stands in position 1 and hero 4 in position 2. The
        // page follows currentHero while the highlight starts at position 1, and the test keeps
        // the two apart.
        user.chuzhanList = "14";
        user.currentHero = 4;  // not at the front of the line-up
        user.atkLevel[3] = 7;
        user.hpLevel[3] = 3;
        user.recodeOnceHigh = 1234;
        user.recodeLevel = 3;  // map 3 starts at 1500
        user.recodeHighValue = 321;
    });
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneUserinfo);
    EXPECT_EQ(layer()->getSelectedPosition(), 1);
    EXPECT_TRUE(highlighted(1));
    // Hero 4: attack level 7 shows 28 × 60; health level 3 shows 350; the next levels 250 L + 50.
    EXPECT_EQ(pageFigures(), (std::vector<std::string>{"7", "1680", "1800", "3", "350", "800"}));
    EXPECT_EQ(countShown(layer(), "userinfo_title"), 1);
    EXPECT_EQ(countShown(layer(), "userinfo_bg_1"), 1);
    EXPECT_EQ(countShown(layer(), "honnor_av_1") + countShown(layer(), "honnor_av_4"), 2);
    // The bullet of stored attack level 7 is kind 2.
    engine::SpriteFrame* bullet = engine::SpriteFrameCache::getInstance()->spriteFrameByName("buttle_2_0000.png");
    ASSERT_NE(bullet, nullptr);
    // Compares the frame a sprite displays with the cached one; exactly one sprite on the page may
    // show this bullet.
    EXPECT_EQ(findAll(layer()->getPage(),
                      [bullet](const engine::Node* n) {
                          const auto* sprite = dynamic_cast<const engine::Sprite*>(n);
                          return sprite && sprite->isFrameDisplayed(bullet);
                      })
                  .size(),
              1u);
    EXPECT_TRUE(showsFigure("1234"));
    EXPECT_TRUE(showsFigure("1500"));
    // The start of map 3 and the value reached on it are added: 1500 + 321 = 1821.
    EXPECT_TRUE(showsFigure("1821"));
    EXPECT_EQ(digitsOf(layer()->coinLabel), "300");
    EXPECT_TRUE(touchOn());
}

TEST_F(UpgradeScreenTest, AnAttackLevelBoughtWithExactlyTheCoinsOnHand) {
    // The price at level 1 is 250 × 1 + 50 = 300, so the purchase must also go through when the
    // coins just match and leave 0.
    startAt(kSceneUserinfo, [](UserInfo& user) { user.setMyCoin(300); });
    EXPECT_EQ(pageFigures(), (std::vector<std::string>{"1", "840", "300", "1", "260", "300"}));
    takeEffects();
    pressLevelUp(0);

    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 0);
    EXPECT_EQ(UserInfo::GetInstance()->getAtkLv(1), 2);
    // Only the attack row moves: level 2 shows 28 × 35 = 980 and asks 250 × 2 + 50 = 550 for the
    // next level.
    EXPECT_EQ(pageFigures(), (std::vector<std::string>{"2", "980", "550", "1", "260", "300"}));
    EXPECT_EQ(digitsOf(layer()->coinLabel), "0");
    EXPECT_EQ(savedNumber("user_st_1_bulletlevel"), 2);
    EXPECT_EQ(savedNumber("user_coin"), 0);
    EXPECT_TRUE(saveFilesAgree());
    // Searched after the rebuild of the page, so the burst has to outlive it.
    const auto effects = bursts();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->getPosition(), engine::Vec2(86.25f, 400));
    EXPECT_EQ(effects[0]->getZOrder(), 11);
    EXPECT_FALSE(static_cast<engine::ParticleSystem*>(effects[0])->isBlendAdditive());
    EXPECT_TRUE(touchOn());
}

TEST_F(UpgradeScreenTest, AHealthLevelRebuildsThePageWithItsBurstLower) {
    // The first health level costs 300 as well, leaving 1000 - 300 = 700. Health goes from 260 to
    // 305 and the next price is 550, while the attack row stays as it was.
    startAt(kSceneUserinfo, [](UserInfo& user) { user.setMyCoin(1000); });
    pressLevelUp(1);
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 700);
    EXPECT_EQ(pageFigures(), (std::vector<std::string>{"1", "840", "300", "2", "305", "550"}));
    EXPECT_EQ(savedNumber("user_st_1_hplevel"), 2);
    ASSERT_EQ(bursts().size(), 1u);
    // The same x as the attack burst but 149.94 lower, at the height of the health row.
    EXPECT_EQ(bursts()[0]->getPosition(), engine::Vec2(86.25f, 400 - 149.94f));
}

TEST_F(UpgradeScreenTest, TooFewCoinsOffersCoinsAndSpendsNothing) {
    // One coin short of the 300 that the first level costs.
    startAt(kSceneUserinfo, [](UserInfo& user) { user.setMyCoin(299); });
    // Whole files are compared later, so a refused level-up may not change a single saved value,
    // not just the coins and the level.
    const std::vector<std::string> before = saveFiles();
    pressLevelUp(0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "金币不够了，买一些金币吗？");
    EXPECT_EQ(countShown(boxes()[0], "shop_biggb"), 1) << "the coin offer";
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 299);
    EXPECT_EQ(UserInfo::GetInstance()->getAtkLv(1), 1);
    EXPECT_EQ(saveFiles(), before);
    EXPECT_TRUE(bursts().empty());
}

TEST_F(UpgradeScreenTest, EachBurstEndsAndLeavesTheScreen) {
    // Attack and health are priced by their own levels, so the two presses cost 300 each and 5000
    // is ample.
    startAt(kSceneUserinfo, [](UserInfo& user) { user.setMyCoin(5000); });
    pressLevelUp(0);
    pressLevelUp(1);
    // Both are alive together: the second level-up must not remove the first one's burst.
    EXPECT_EQ(bursts().size(), 2u);
    // No input is given here; the bursts have to finish and remove themselves.
    run(56 * 3);
    EXPECT_TRUE(bursts().empty());
}

TEST_F(UpgradeScreenTest, AFilledPositionShowsItsHerosPageWithTheNewsSound) {
    startAt(kSceneUserinfo, [](UserInfo& user) {
        user.heroOwned[4] = 1;
        user.chuzhanKeng = 2;
        // Hero 5 stands in position 2. His attack level 12 shows 28 × 85 = 2380 and asks 250 × 12
        // + 50 = 3050.
        user.chuzhanList = "15";
        user.atkLevel[4] = 12;
        user.recodeOnceHigh = 777;
    });
    takeEffects();
    tap(cellX(2), kStripY);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"news.mp3"});
    EXPECT_EQ(layer()->getSelectedPosition(), 2);
    EXPECT_TRUE(highlighted(2));
    EXPECT_EQ(pageFigures(), (std::vector<std::string>{"12", "2380", "3050", "1", "260", "300"}));
    EXPECT_TRUE(showsFigure("777")) << "the records stay";
    tap(cellX(2), kStripY);
    EXPECT_EQ(layer()->getSelectedPosition(), 2) << "the same position builds the same page again";
    EXPECT_EQ(pageFigures()[0], "12");
}

TEST_F(UpgradeScreenTest, AnEmptyOpenPositionLeadsToTheHeroList) {
    // Position 2 is open but the line-up is left without a hero for it, so a tap has no page to
    // show and goes to the hero list instead.
    startAt(kSceneUserinfo, [](UserInfo& user) { user.chuzhanKeng = 2; });
    tap(cellX(2), kStripY);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneChar);
}

TEST_F(UpgradeScreenTest, APositionBoughtThroughTheStripKeepsThePageAndTheHighlight) {
    startAt(kSceneUserinfo, [](UserInfo& user) {
        user.gems = 60;
        // These coins are not for the position, which costs gems; they pay for the level-up at the
        // end of the test.
        user.setMyCoin(300);
    });
    // With one position open the strip shows four plus signs; buying position 2 must leave three.
    EXPECT_EQ(countShown(layer(), "char_jia"), 4);
    tap(cellX(2), kStripY);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "花费50点钻石，打开出战位");
    EXPECT_TRUE(layer()->topMenu->isTouchEnabled()) << "this screen's prompt leaves touch on";
    takeEffects();
    // Confirming starts the purchase, which then waits for the poll with input off, as a purchase
    // in the shop does.
    tapImage("alert_qd_a", boxes()[0]);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
    EXPECT_EQ(busyText(), "操作中");
    EXPECT_FALSE(touchOn());
    run(kPurchasePoll);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(UserInfo::GetInstance()->chuzhanKeng, 2);
    EXPECT_EQ(savedNumber("chuzhan_keng"), 2);
    // 60 gems less the 50 named in the prompt.
    EXPECT_EQ(savedNumber("user_newGold"), 10);
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(countShown(layer(), "char_jia"), 3) << "a new strip";
    EXPECT_TRUE(highlighted(1));
    EXPECT_EQ(digitsOf(layer()->goldLabel), "10");
    EXPECT_EQ(pageFigures()[0], "1");
    // The page still works after the strip was replaced.
    pressLevelUp(0);
    EXPECT_EQ(UserInfo::GetInstance()->getAtkLv(1), 2);
}

TEST_F(UpgradeScreenTest, TheBackKeyReturnsToTheHallWithTheButtonSound) {
    startAt(kSceneUserinfo);
    takeEffects();
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchKeypad(engine::KeypadDispatcher::Key::Back);
    run(1);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"ui_button.wav"});
}

TEST_F(UpgradeScreenTest, TheGemPlusLeadsToTheShopsGemTab) {
    startAt(kSceneUserinfo);
    const auto pluses = shownImages(layer(), "pet_btn_jia");
    ASSERT_EQ(pluses.size(), 2u);
    takeEffects();
    // The search order is not relied on: of the two plus signs the one further right belongs to
    // the gems.
    tapNode(pluses[0]->getPositionX() > pluses[1]->getPositionX() ? pluses[0] : pluses[1]);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneShop);
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"ui_button.wav", "news.mp3"}));
    // The scene has changed, so layer() would be null here and the new screen is cast to the shop
    // instead.
    auto* shop = dynamic_cast<ShopLayer*>(screen());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrentTab(), ShopLayer::kPayTab);
}

TEST_F(UpgradeScreenTest, Picture) {
    startAt(kSceneUserinfo, [](UserInfo& user) {
        user.setMyCoin(12345);
        user.gems = 67;
        user.heroOwned[3] = 1;
        user.chuzhanKeng = 3;
        // Hero 4 in position 1, hero 1 in position 2, and position 3 open but empty, so the
        // picture shows filled, empty and closed cells together.
        user.chuzhanList = "41";
        user.currentHero = 4;
        user.atkLevel[3] = 40;
        user.hpLevel[3] = 25;
        user.recodeOnceHigh = 5432;
        user.recodeLevel = 4;
        user.recodeHighValue = 210;
    });
    run(56);
    EXPECT_TRUE(savePicture("upgrade"));
}

}  // namespace
