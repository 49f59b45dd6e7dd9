// The pre-battle screen (scene 13): what it shows, props bought by quantity, stamina bought
// for gems, a level-up, the start with no stamina, and where its buttons and keys lead.
#include "ScreenFixture.h"

#include "HttpServerManager.h"
#include "QuantityDialog.h"
#include "ReadybattleLayer.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/label/LabelAtlas.h"
#include "engine/widgets/ParticleSystem.h"

namespace {

// Asks whether to recharge because the gems don't suffice. The tests compare it with the box's
// whole text, so it has to match the game's string character for character.
const char* const kGemBox = "宝石不够了，现在充值吗？";

// Drives the screen through taps and reads the results from the labels, the user data and the
// save. Its helpers look up the layer, dialog and rows anew at each call and keep no pointers,
// because a purchase closes the dialog and a level-up rebuilds the list.
class PreBattleScreenTest : public ScreenFixture {
protected:
    // Null while another scene shows, since the cast fails; that is how enterWith notices a start
    // that ended elsewhere.
    ReadybattleLayer* layer() const { return dynamic_cast<ReadybattleLayer*>(screen()); }
    QuantityDialog* dialog() const { return layer() ? QuantityDialog::openOn(layer()) : nullptr; }

    // Gems and props as the case gives them, stamina 0 since the clock's now.
    void enterWith(int gems, int stamina = 0) {
        // The stamina time is set to the test clock's own now, so no time has passed since then
        // that could add stamina to the figure given.
        startAt(kSceneReadybattle, [gems, stamina](UserInfo& user) {
            user.gems = gems;
            user.tili = stamina;
            user.tiliTime = std::to_string(kClockSeconds);
            // The props run against the row order: item6 is the heal potion of row 1, item5 the
            // shockwave of row 2.
            user.item5 = user.item6 = 0;
        });
        // A failed ASSERT in a helper returns from the helper only; the test that called it goes
        // on with a null layer.
        ASSERT_NE(layer(), nullptr);
    }

    // The list's rows: 1 the heal potion, 2 the shockwave.
    engine::Node* row(int n) const { return layer()->getListView()->getContainer()->getChildByTag(n); }
    // The search stays inside the row because both rows show the same buy image.
    void pressBuy(int n) { tapImage("shop_btn_buy", row(n)); }
    // Searching below the dialog matters for "shop_btn_buy", which the rows behind it show as
    // well.
    void pressInDialog(const char* key) { tapImage(key, dialog()); }
    // The digit labels of a row: its count, then its price.
    std::vector<std::string> rowFigures(int n) const {
        // Relies on the order of the row's direct children, the count added before the price. A
        // further digit label in the row would lengthen the result and fail the exact comparisons.
        std::vector<std::string> figures;
        for (const auto& child : row(n)->getChildren())
            if (!digitsOf(child.get()).empty()) figures.push_back(digitsOf(child.get()));
        return figures;
    }
    std::string dialogTotal() const {
        // Takes the first digit label found under the dialog as the total, so one added ahead of
        // it would be read instead. Empty when there is none.
        const auto digits = findAll(dialog(), [](const engine::Node* n) { return !digitsOf(n).empty(); });
        return digits.empty() ? "" : digitsOf(digits.front());
    }
    void pressStaminaPlus() {
        // All three pluses share one image and are told apart by search order alone, so the number
        // is checked before the third is tapped.
        const auto pluses = shownImages(layer(), "pet_btn_jia");
        ASSERT_EQ(pluses.size(), 3u);  // coins and gems in the bar, stamina below them
        tapNode(pluses[2]);
    }
};

TEST_F(PreBattleScreenTest, ShowsStaminaThePageAndTheTwoPropRows) {
    enterWith(12);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneReadybattle);
    EXPECT_EQ(digitsOf(layer()->getTopTili()), "0");
    EXPECT_EQ(digitsOf(layer()->getBottomTili()), "0");
    EXPECT_EQ(digitsOf(layer()->goldLabel), "12");
    EXPECT_EQ(digitsOf(layer()->coinLabel), "0");
    EXPECT_GT(row(1)->getPositionY(), row(2)->getPositionY()) << "the heal potion above the shockwave";
    EXPECT_GT(countShown(row(1), "shop_cjp_xp"), 0);
    EXPECT_GT(countShown(row(2), "shop_cjb"), 0);
    EXPECT_EQ(rowFigures(1), (std::vector<std::string>{"0", "5"}));
    EXPECT_EQ(rowFigures(2), (std::vector<std::string>{"0", "5"}));
    EXPECT_EQ(shownImages(layer(), "shop_btn_lvup").size(), 2u) << "the page's buttons show in the list";
    EXPECT_EQ(countShown(layer(), "userinfo_bg_1"), 0) << "the list's own backdrop instead";
    EXPECT_GT(countShown(layer(), "readybattle_levelup_bg"), 0);
    // 125 × 0.833 = 104.125, times 0.45 gives an offset of about -46.86.
    EXPECT_EQ(layer()->getListView()->getContentOffset(), engine::Vec2(0, -125 * 0.833f * (2 - 1.55f)));
}

// At 5 gems each, 12 gems pay for two potions and leave 2. The gems go at the press on buy, while
// the potions are checked only after the poll has seen the purchase through.
TEST_F(PreBattleScreenTest, BuysTwoHealPotionsThroughTheQuantityDialog) {
    enterWith(12);
    audio.clear();
    pressBuy(1);
    EXPECT_TRUE(audio.playedEffect("ui_button.wav"));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE((textOf(dialog()).find("血瓶") != std::string::npos));
    EXPECT_TRUE((textOf(dialog()).find("血量回满！每局只能用一次！") != std::string::npos));
    EXPECT_EQ(dialog()->getPosition(), engine::Vec2(240, 483.3f));
    EXPECT_EQ(dialog()->getZOrder(), 14);
    EXPECT_EQ(dialogTotal(), "5");
    EXPECT_TRUE((textOf(dialog()).find("1") != std::string::npos));

    // Forgets the sound of the row's buy button, so that the check for silence below covers the
    // dialog's plus alone.
    audio.clear();
    pressInDialog("pet_chuzhan_+");
    EXPECT_EQ(dialog()->getCount(), 2);
    EXPECT_EQ(dialogTotal(), "10");
    pressInDialog("pet_chuzhan_+");  // 15 gems would be needed
    EXPECT_EQ(dialog()->getCount(), 2);
    EXPECT_EQ(dialogTotal(), "10");
    EXPECT_FALSE(audio.playedEffect("ui_button.wav")) << "the dialog's buttons are silent";

    pressInDialog("shop_btn_buy");
    EXPECT_EQ(busyText(), "操作中");
    EXPECT_FALSE(touchOn());
    EXPECT_EQ(UserInfo::GetInstance()->gems, 2);
    run(kPurchasePoll);
    EXPECT_EQ(busyText(), "");
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(UserInfo::GetInstance()->item6, 2);
    EXPECT_EQ(rowFigures(1), (std::vector<std::string>{"2", "5"}));
    EXPECT_EQ(digitsOf(layer()->goldLabel), "2");
    EXPECT_EQ(savedNumber("item_6"), 2);
    EXPECT_EQ(savedNumber("user_newGold"), 2) << "the gems spent are saved with the potions";
    EXPECT_TRUE(saveFilesAgree());
    // At 56 frames to the second this is six seconds, past the five after which an unanswered
    // purchase is given up. A time-out left running would post its box here.
    run(56 * 6);
    EXPECT_TRUE(boxes().empty()) << "no time-out after the purchase";
}

TEST_F(PreBattleScreenTest, TheGemsDecideWhetherTheDialogOpensAndHowFarItCounts) {
    struct Case {
        int gems;
        bool opens;
        int countAfterPlus;
    };
    // The price is 5, so the cases sit on both sides of one and of two props: 4 buys none, 5 and 9
    // buy one, and 10 is the first to buy two.
    for (const Case& c : {Case{4, false, 0}, Case{5, true, 1}, Case{9, true, 1}, Case{10, true, 2}}) {
        SCOPED_TRACE(c.gems);
        enterWith(c.gems);
        pressBuy(2);
        const auto shown = boxes();
        if (!c.opens) {
            EXPECT_EQ(dialog(), nullptr);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(textOf(shown[0]), kGemBox);
            EXPECT_GT(countShown(shown[0], "shop_btn_cz"), 0) << "the recharge offer";
        } else {
            ASSERT_NE(dialog(), nullptr);
            EXPECT_TRUE((textOf(dialog()).find("冲击波") != std::string::npos));
            pressInDialog("pet_chuzhan_-");
            EXPECT_EQ(dialog()->getCount(), 1) << "minus stops at 1";
            pressInDialog("pet_chuzhan_+");
            EXPECT_EQ(dialog()->getCount(), c.countAfterPlus);
            pressInDialog("btn_close");
            EXPECT_EQ(dialog(), nullptr);
        }
        // Holds in each case, as opening, counting and closing the dialog cost nothing; gems go
        // only with its buy button.
        EXPECT_EQ(UserInfo::GetInstance()->gems, c.gems);
        enter(kSceneHall);
    }
}

// The first dialog is counted up to 2 before the other row is pressed, so a count of 1 afterwards
// shows a fresh dialog and not the old one with a new text.
TEST_F(PreBattleScreenTest, AnotherRowsBuyReplacesTheOpenDialog) {
    enterWith(30);
    pressBuy(1);
    pressInDialog("pet_chuzhan_+");
    pressBuy(2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE((textOf(dialog()).find("冲击波") != std::string::npos));
    EXPECT_EQ(dialog()->getCount(), 1);
    EXPECT_EQ(findAll(layer(), [](const engine::Node* n) { return dynamic_cast<const QuantityDialog*>(n) != nullptr; })
                  .size(),
              1u);
}

TEST_F(PreBattleScreenTest, StaminaBoughtForTenGemsEvenAboveTheCap) {
    enterWith(10, 10);
    EXPECT_EQ(digitsOf(layer()->getTopTili()), "10");
    audio.clear();
    pressStaminaPlus();
    EXPECT_FALSE(audio.playedEffect("ui_button.wav")) << "the stamina plus is silent";
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "花费10点钻石，增加1点体力");
    tapImage("alert_qd_a", boxes().at(0));
    EXPECT_TRUE(audio.playedEffect("ui_button.wav"));
    EXPECT_EQ(busyText(), "操作中");
    EXPECT_FALSE(touchOn());
    run(kPurchasePoll);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(UserInfo::GetInstance()->tili, 11);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 0);
    EXPECT_EQ(digitsOf(layer()->getTopTili()), "11");
    EXPECT_EQ(digitsOf(layer()->getBottomTili()), "11");
    EXPECT_EQ(digitsOf(layer()->goldLabel), "0");
    EXPECT_EQ(savedNumber("tili"), 11);
    EXPECT_EQ(savedNumber("user_newGold"), 0);
    EXPECT_TRUE(saveFilesAgree());
}

// The confirmation opens whatever the gems are; they are checked when it is accepted. The single
// box left is then the recharge offer, the confirmation having gone.
TEST_F(PreBattleScreenTest, StaminaWithNineGemsOffersTheRecharge) {
    enterWith(9);
    pressStaminaPlus();
    tapImage("alert_qd_a", boxes().at(0));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), kGemBox);
    EXPECT_EQ(UserInfo::GetInstance()->tili, 0);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 9);
    EXPECT_TRUE(touchOn());
}

TEST_F(PreBattleScreenTest, ALevelUpRebuildsTheListAndBurstsOverTheButton) {
    startAt(kSceneReadybattle, [](UserInfo& user) { user.setMyCoin(300); });
    // Moves the list away from its first position, as otherwise the offset check after the
    // level-up would pass even if nothing had been rebuilt.
    layer()->getListView()->setContentOffset(engine::Vec2(0, 0));
    const auto buttons = shownImages(layer(), "shop_btn_lvup");
    ASSERT_EQ(buttons.size(), 2u);
    tapNode(buttons[0]);
    // The first level-up button raises the attack from 1 to 2 and takes all 300 coins.
    EXPECT_EQ(UserInfo::GetInstance()->getAtkLv(1), 2);
    EXPECT_EQ(digitsOf(layer()->coinLabel), "0");
    EXPECT_EQ(layer()->getListView()->getContentOffset(), engine::Vec2(0, -125 * 0.833f * (2 - 1.55f)))
        << "the list is back at its first position";
    const auto bursts = findAll(
        layer(), [](const engine::Node* n) { return dynamic_cast<const engine::ParticleSystem*>(n) != nullptr; });
    ASSERT_EQ(bursts.size(), 1u);
    // The burst hangs on the layer and not on the list, so its position, (112.5, 537.445), is in
    // the layer's coordinates.
    EXPECT_EQ(bursts[0]->getParent(), layer());
    EXPECT_EQ(bursts[0]->getZOrder(), 11);
    EXPECT_EQ(bursts[0]->getPosition(), engine::Vec2(240 + 97.5f - 225, 400 + 54.145f + 83.3f));
}

TEST_F(PreBattleScreenTest, StartEntersTheBattleWithNoStamina) {
    enterWith(0, 0);
    audio.clear();
    tapImage("First_btn_start_1", layer(), 1);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneBattle);
    EXPECT_FALSE(audio.playedEffect("ui_button.wav"));
}

TEST_F(PreBattleScreenTest, TheBackKeyDoesNothing) {
    enterWith(0);
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchKeypad(engine::KeypadDispatcher::Key::Back);
    // One frame more, so that a scene change put off to the next frame would show.
    run(1);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneReadybattle);
}

TEST_F(PreBattleScreenTest, TheBarLeadsHomeAndToTheShop) {
    for (const char* key : {"goHome", "pet_btn_jia"}) {
        SCOPED_TRACE(key);
        enterWith(0);
        audio.clear();
        tapImage(key, layer());
        // Compares the text, since == on two char pointers would compare addresses. The plus
        // reached here is one of the bar's, as the stamina plus opens a box instead of the shop.
        EXPECT_EQ(SceneManager::getCurrentSceneId(), std::string(key) == "goHome" ? kSceneHall : kSceneShop);
        EXPECT_TRUE(audio.playedEffect("ui_button.wav"));
    }
}

// Starts in the hall with the same save that enterWith(12) makes, so the props and stamina steps
// run on a screen reached by taps. Two potions take 10 of the 12 gems, which is why the stamina
// offer then fails.
TEST_F(PreBattleScreenTest, FromTheHallThroughThePropsIntoARun) {
    startAt(kSceneHall, [](UserInfo& user) {
        user.gems = 12;
        user.tili = 0;
        user.tiliTime = std::to_string(kClockSeconds);
        user.item5 = user.item6 = 0;
    });
    run(56);            // the hall's pieces slide in
    tap(240, 191.75f);  // start, with the owned hero 1
    run(kBounce);
    ASSERT_EQ(SceneManager::getCurrentSceneId(), kSceneReadybattle);
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(digitsOf(layer()->getTopTili()), "0");

    pressBuy(1);
    pressInDialog("pet_chuzhan_+");
    pressInDialog("shop_btn_buy");
    run(kPurchasePoll);
    EXPECT_EQ(UserInfo::GetInstance()->item6, 2);
    EXPECT_EQ(savedNumber("item_6"), 2);

    pressStaminaPlus();
    tapImage("alert_qd_a", boxes().at(0));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), kGemBox) << "2 gems left, 10 wanted";
    tapImage("fuhuo_btn_cancel", boxes()[0]);
    EXPECT_TRUE(boxes().empty());

    tapImage("First_btn_start_1", layer(), 1);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneBattle);
    EXPECT_TRUE(saveFilesAgree());
}

TEST_F(PreBattleScreenTest, APurchaseThatNeverCompletesEndsAfterFiveSecondsWithNothingGranted) {
    enterWith(20);
    pressBuy(2);
    pressInDialog("shop_btn_buy");
    // Set after the press, so that nothing the press does to the flag can undo it; from here the
    // poll finds no answer.
    Singleton<HttpServerManager>::GetInstance()->done = false;  // the facade never answers
    run(kPurchasePoll);
    EXPECT_EQ(busyText(), "操作中");
    EXPECT_FALSE(touchOn());
    // Five seconds on top of the poll already run, enough to pass the time-out.
    run(56 * 5);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(busyText(), "");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "这次没有买成，请稍后再试");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(UserInfo::GetInstance()->item5, 0);
    // 20 less the price of one shockwave, taken at the press and not given back by the time-out.
    EXPECT_EQ(UserInfo::GetInstance()->gems, 15) << "the gems taken stay taken";
    EXPECT_EQ(rowFigures(2), (std::vector<std::string>{"0", "5"}));
}

TEST_F(PreBattleScreenTest, ABuyButtonScrolledOutOfTheListTakesNoTap) {
    enterWith(20);
    // Lowers the rows by about 153 from their first offset of -46.86, which carries row 2's button
    // out of the window.
    layer()->getListView()->setContentOffset(engine::Vec2(0, -200));
    engine::Node* buy = shownImages(row(2), "shop_btn_buy").at(0);
    const engine::Vec2 at = buy->convertToWorldSpace(engine::Vec2(buy->getContentSize().width / 2, 0));
    // Guards the test's own premise: with the button still in the window, the tap would prove
    // nothing about clipping. The 20 gems would otherwise be enough to open the dialog.
    ASSERT_LT(at.y, 208.25f) << "below the list's window";
    tapNode(buy);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(PreBattleScreenTest, Pictures) {
    // The figures all differ, so two labels swapped on the screen would show in the picture.
    startAt(kSceneReadybattle, [](UserInfo& user) {
        user.setMyCoin(4321);
        user.gems = 48;
        user.item5 = 3;
        user.item6 = 1;
        user.atkLevel[0] = 12;
        user.hpLevel[0] = 9;
    });
    run(56);
    EXPECT_TRUE(savePicture("prebattle"));
    pressBuy(2);
    pressInDialog("pet_chuzhan_+");
    EXPECT_TRUE(savePicture("prebattle_dialog"));
}

}  // namespace
