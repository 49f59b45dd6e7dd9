// The pet hub's draw tab through its buttons: the coin and gem draws with the egg reveal's
// timeline and sounds, the price saved with the pet, draw again, the refusals (too few coins or
// gems, the run's ten coin draws), the paid draw that draw again starts, the share and its
// reward, and the screen's touch while the overlay is up.
#include "PetFixture.h"

#include <gmock/gmock.h>

#include "HttpServerManager.h"
#include "PlenvoManager.h"
#include "QKSprite.h"
#include "UserInfo.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"

#include <algorithm>

namespace {

using Effects = std::vector<std::string>;
using ::testing::AnyOfArray;

constexpr int kDrawablePets[] = {2003, 401, 303, 203, 103};

class PetDrawTest : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        facade()->cct = 0;
    }
    static HttpServerManager* facade() { return Singleton<HttpServerManager>::GetInstance(); }
    void openWith(int coins, int gems) {
        openPets([coins, gems](UserInfo& user) {
            user.setMyCoin(coins);
            user.gems = gems;
        });
        takeEffects();
    }
    static bool screenOff() { return !tabRowOn() && !topBarOn() && !drawTab()->drawMenu()->isTouchEnabled(); }
    static bool screenOn() { return tabRowOn() && topBarOn() && drawTab()->drawMenu()->isTouchEnabled(); }
    static std::vector<int> savedPetIds(const std::vector<BaobaoInfo>& pets) {
        std::vector<int> ids;
        for (const BaobaoInfo& pet : pets) ids.push_back(pet.type);
        return ids;
    }
    // The animated egg of the overlay now playing the animation, or null.
    static bool eggPlays(const char* animation) {
        return !findAll(drawTab()->resultOverlay(), [animation](const engine::Node* node) {
                    auto* egg = dynamic_cast<const QKSprite*>(node);
                    return egg && egg->getAnimationByName(animation);
                }).empty();
    }
    // The attack readout of the result.
    static std::string attackShown() {
        for (engine::Node* node : findAll(drawTab()->resultOverlay(), [](const engine::Node*) { return true; }))
            if (!digitsOf(node).empty()) return digitsOf(node);
        return "";
    }
};

TEST_F(PetDrawTest, OpensIdleWithItsTwoDrawButtonsAndPrices) {
    openWith(2000, 60);
    EXPECT_EQ(drawTab()->drawKind(), PetChouchongLayer::kNoDraw);
    EXPECT_EQ(drawTab()->resultOverlay(), nullptr);
    EXPECT_EQ(countShown(drawTab(), "pet_chou_1_o"), 2);
    EXPECT_EQ(countShown(drawTab(), "pet_chouchong_bg"), 1);
    EXPECT_TRUE(screenOn());
    std::vector<std::string> prices;
    for (engine::Node* node : findAll(drawTab(), [](const engine::Node* n) { return !digitsOf(n).empty(); }))
        prices.push_back(digitsOf(node));
    EXPECT_EQ(prices, (std::vector<std::string>{"1000", "30"}));
    savePicture("pet_draw_tab");
}

// From the callback of the coin button: wobble at once, crack at 0.4 s, burst at 0.775 s, the
// draw sound at 0.8 s, the result at about 1.225 s; a frame is 1/56 s.
TEST_F(PetDrawTest, ACoinDrawRevealsOnItsTimelineAndSavesThePetWithItsPrice) {
    openWith(2000, 60);
    tapNode(drawTab()->drawMenu()->getChildren()[0].get(), 0);
    int frame = 0;
    while (!drawTab()->resultOverlay() && frame < 20) run(1), ++frame;
    ASSERT_NE(drawTab()->resultOverlay(), nullptr) << "the button's bounce ends in 0.2 s";
    EXPECT_EQ(takeEffects(), Effects{"ui_button.wav"});
    EXPECT_EQ(drawTab()->drawKind(), PetChouchongLayer::kCoinDraw);
    const int pet = drawTab()->drawnPetId();
    EXPECT_THAT(pet, AnyOfArray(kDrawablePets));
    EXPECT_EQ(facade()->cct, 1);
    EXPECT_TRUE(screenOff());
    EXPECT_EQ(savedNumber("user_coin"), 1000) << "the price is in the save that keeps the pet";
    EXPECT_EQ(savedPetIds(savedPets()), std::vector<int>{pet});
    EXPECT_TRUE(saveFilesAgree());

    int crack = -1, burst = -1, sound = -1, result = -1;
    for (int t = 1; t <= 80 && result < 0; ++t) {
        run(1);
        if (crack < 0 && eggPlays("dd")) crack = t;
        if (burst < 0 && eggPlays("dd_d")) burst = t;
        const Effects effects = takeEffects();
        if (std::find(effects.begin(), effects.end(), "chouchong.mp3") != effects.end()) sound = t;
        if (countShown(drawTab()->resultOverlay(), "pet_chou_goon_o")) result = t;
    }
    EXPECT_NEAR(crack, 0.4 * 56, 1.5);
    EXPECT_NEAR(burst, 0.775 * 56, 2);
    EXPECT_NEAR(sound, 0.8 * 56, 2);
    EXPECT_NEAR(result, 1.225 * 56, 2.5);
    EXPECT_FALSE(eggPlays("dd_d"));
    EXPECT_EQ(attackShown(), pet == 2003 ? "1" : "10");
    EXPECT_EQ(countShown(drawTab()->resultOverlay(), "pet_xy"), 1);
    EXPECT_EQ(coinCounter(), "1000");
    EXPECT_TRUE(screenOff()) << "until the overlay closes";
    EXPECT_EQ(savedNumber("user_coin"), 1000);
    savePicture("pet_draw_result");

    pressOnResult("btn_close");
    EXPECT_EQ(drawTab()->resultOverlay(), nullptr);
    EXPECT_TRUE(screenOn());
    EXPECT_EQ(takeEffects(), Effects{}) << "close plays no sound";
}

struct Shown {
    int pet;
    const char* attack;
    bool picture;
};

class PetDrawResultTest : public PetDrawTest, public ::testing::WithParamInterface<Shown> {};

// A food pet fights with attack 1, the others with 10; an id without a list picture still
// gets its result, without a picture.
TEST_P(PetDrawResultTest, TheResultShowsThePetsPictureAndItsAttackAtLevelOne) {
    const Shown c = GetParam();
    openWith(2000, 60);
    drawTab()->createMLayer();
    drawTab()->setRandPet_1(c.pet);
    ASSERT_GT(runToResult(), 0);
    EXPECT_EQ(attackShown(), c.attack);
    // The picture's place on the overlay.
    const auto pictures = findAll(drawTab()->resultOverlay(), [](const engine::Node* node) {
        return dynamic_cast<const engine::Sprite*>(node) && node->getPosition() == engine::Vec2(0, 54.145f);
    });
    EXPECT_EQ(pictures.size(), c.picture ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Pets, PetDrawResultTest,
                         ::testing::Values(Shown{2003, "1", true}, Shown{401, "10", true}, Shown{103, "10", true},
                                           Shown{1, "10", false}),
                         [](const ::testing::TestParamInfo<Shown>& param) {
                             return "pet" + std::to_string(param.param.pet);
                         });

// The scenario of a player with 2000 coins and 60 gems: two coin draws, two gem draws, then the
// paid draw, which opens no overlay and leaves the screen taking taps while it runs.
TEST_F(PetDrawTest, DrawAgainRepeatsItsKindUntilTheGemsRunOutThenStartsThePaidDraw) {
    openWith(2000, 60);
    pressCoinDraw();
    ASSERT_GT(runToResult(), 0);
    pressOnResult("pet_chou_goon_o");
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 0);
    EXPECT_EQ(savedNumber("user_coin"), 0);
    ASSERT_GT(runToResult(), 0);
    EXPECT_EQ(facade()->cct, 2);
    EXPECT_EQ(savedPets().size(), 2u);
    pressOnResult("btn_close");

    pressGemDraw();
    EXPECT_EQ(UserInfo::GetInstance()->gems, 30) << "taken at the button";
    EXPECT_EQ(savedNumber("user_newGold"), 30) << "saved with the pet";
    EXPECT_EQ(savedPets().size(), 3u);
    ASSERT_GT(runToResult(), 0);
    EXPECT_EQ(gemCounter(), "30");
    pressOnResult("pet_chou_goon_o");
    EXPECT_EQ(UserInfo::GetInstance()->gems, 0);
    ASSERT_GT(runToResult(), 0);
    EXPECT_EQ(savedNumber("user_newGold"), 0);
    EXPECT_EQ(savedPets().size(), 4u);
    EXPECT_EQ(facade()->cct, 2) << "gem draws are not counted";

    takeEffects();
    pressOnResult("pet_chou_goon_o");
    EXPECT_EQ(takeEffects(), Effects{"ui_button.wav"});
    EXPECT_EQ(drawTab()->resultOverlay(), nullptr);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(screenOn()) << "nothing is left open to give the touch back";
    EXPECT_EQ(savedPets().size(), 4u);
    run(120);
    EXPECT_EQ(drawTab()->resultOverlay(), nullptr);
}

struct Refusal {
    const char* name;
    bool coinDraw;
    int coins, gems, drawsMade;
    const char* text;      // language key, or the box's own text
    bool screenWaits;      // the screen's touch is off until the box closes
    const char* closeKey;  // the box's one button
};

class PetDrawRefusalTest : public PetDrawTest, public ::testing::WithParamInterface<Refusal> {};

// Nothing is drawn, charged or counted; the box says why.
TEST_P(PetDrawRefusalTest, ARefusedDrawPostsItsBoxAndChangesNothing) {
    const Refusal c = GetParam();
    openWith(c.coins, c.gems);
    facade()->cct = c.drawsMade;
    c.coinDraw ? pressCoinDraw() : pressGemDraw();
    EXPECT_EQ(takeEffects(), Effects{"ui_button.wav"});
    EXPECT_EQ(drawTab()->resultOverlay(), nullptr);
    ASSERT_EQ(boxes().size(), 1u);
    const std::string expected = text(c.text).empty() ? c.text : text(c.text);
    EXPECT_EQ(textOf(boxes()[0]), expected);
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), c.coins);
    EXPECT_EQ(UserInfo::GetInstance()->gems, c.gems);
    EXPECT_EQ(facade()->cct, c.drawsMade);
    EXPECT_TRUE(savedPets().empty());
    EXPECT_EQ(tabRowOn(), !c.screenWaits);
    press(c.closeKey);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(screenOn());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PetDrawRefusalTest,
    ::testing::Values(Refusal{"Coins999", true, 999, 60, 0, "not_enough_coin", false, "fuhuo_btn_cancel"},
                      Refusal{"Coins999AtTheLimit", true, 999, 60, 10, "not_enough_coin", false, "fuhuo_btn_cancel"},
                      Refusal{"TenCoinDrawsMade", true, 1000, 60, 10, "今日10次已达上限", true, "alert_qd_a"},
                      Refusal{"Gems29", false, 2000, 29, 0, "not_enough_gold", false, "fuhuo_btn_cancel"}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

TEST_F(PetDrawTest, TheTenthCoinDrawMayTakeTheLastCoinsAndTheGemDrawTheLastGems) {
    openWith(1000, 30);
    facade()->cct = 9;
    pressCoinDraw();
    ASSERT_GT(runToResult(), 0);
    EXPECT_EQ(facade()->cct, 10);
    EXPECT_EQ(savedNumber("user_coin"), 0);
    pressOnResult("btn_close");
    pressGemDraw();
    ASSERT_GT(runToResult(), 0);
    EXPECT_EQ(savedNumber("user_newGold"), 0);
    EXPECT_EQ(savedPets().size(), 2u);
}

TEST_F(PetDrawTest, DrawAgainAfterTheTenthCoinDrawClosesTheOverlayWithTheLimitBox) {
    openWith(5000, 0);
    facade()->cct = 9;
    pressCoinDraw();
    ASSERT_GT(runToResult(), 0);
    pressOnResult("pet_chou_goon_o");
    EXPECT_EQ(drawTab()->resultOverlay(), nullptr);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "今日10次已达上限");
    EXPECT_TRUE(screenOn());
    EXPECT_EQ(savedNumber("user_coin"), 4000);
    EXPECT_EQ(savedPets().size(), 1u);
}

TEST_F(PetDrawTest, WhileTheOverlayIsUpTheDrawButtonsOnlyPlayTheButtonSound) {
    openWith(5000, 60);
    pressCoinDraw();
    ASSERT_GT(runToResult(), 0);
    takeEffects();
    drawTab()->tp_1_chou_1(nullptr);
    drawTab()->tp_2_chou_1(nullptr);
    EXPECT_EQ(takeEffects(), (Effects{"ui_button.wav", "ui_button.wav"}));
    EXPECT_EQ(UserInfo::GetInstance()->gems, 60);
    EXPECT_EQ(facade()->cct, 1);
    EXPECT_EQ(savedPets().size(), 1u);
    EXPECT_TRUE(boxes().empty());
}

// A draw button lifted just before another tab opens finishes its bounce on a hidden page: the
// draw does not start there, where its overlay could not be seen or closed.
class PetDrawLeftTabTest : public PetDrawTest, public ::testing::WithParamInterface<int> {};

TEST_P(PetDrawLeftTabTest, ADrawPressedAsTheTabIsLeftDoesNotStartOnTheHiddenTab) {
    openWith(5000, 60);
    tapNode(drawTab()->drawMenu()->getChildren()[GetParam()].get(), 1);
    ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_btn_weiyang_a")));
    run(kBounce);
    EXPECT_EQ(hub()->getCurrentTab(), PetLayer::kFeedTab);
    EXPECT_EQ(drawTab()->resultOverlay(), nullptr);
    EXPECT_TRUE(tabRowOn());
    EXPECT_TRUE(topBarOn());
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 5000);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 60);
    EXPECT_EQ(facade()->cct, 0);
    EXPECT_TRUE(savedPets().empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PetDrawLeftTabTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& param) { return param.param ? "gem" : "coin"; });

// The share leaves the overlay open; its reward box, once closed, gives the tab row back with
// the overlay still open, and another tab then takes the overlay away with the touch on.
TEST_F(PetDrawTest, TheShareKeepsTheOverlayAndItsRewardBoxGivesTheTabRowBack) {
    openWith(2000, 60);
    while (PlenvoManager::GetInstance()->takeShareAnswer()) {
    }
    pressCoinDraw();
    ASSERT_GT(runToResult(), 0);
    takeEffects();
    pressOnResult("pet_xy");
    EXPECT_EQ(takeEffects(), Effects{}) << "the share plays no sound";
    ASSERT_NE(drawTab()->resultOverlay(), nullptr);
    ASSERT_TRUE(PlenvoManager::GetInstance()->takeShareAnswer()) << "one share asked for";
    UserInfo::GetInstance()->addWXXY();
    EXPECT_EQ(savedNumber("user_coin"), 2000);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), "发送成功，恭喜您获得1000金币奖励 (每天有3次发送获得奖励的机会)");
    EXPECT_FALSE(tabRowOn());
    pressOk();
    EXPECT_NE(drawTab()->resultOverlay(), nullptr);
    EXPECT_TRUE(tabRowOn());
    ASSERT_TRUE(testsupport::tapNode(imageQuery("pet_btn_weiyang_a")));
    run(1);
    EXPECT_EQ(drawTab()->resultOverlay(), nullptr);
    EXPECT_TRUE(tabRowOn());
    EXPECT_TRUE(topBarOn());
}

// The pet and its price are saved at the press, so leaving mid-reveal keeps both.
TEST_F(PetDrawTest, LeavingWithTheBackKeyDuringTheRevealKeepsThePetAndItsPrice) {
    openWith(2000, 60);
    pressCoinDraw();
    run(20);
    hub()->keyBackClicked();
    run(1);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(savedPets().size(), 1u);
    EXPECT_EQ(savedNumber("user_coin"), 1000);
    EXPECT_EQ(facade()->cct, 1);
    EXPECT_TRUE(saveFilesAgree());
}

// Without a report the result waits under "操作中", checking every 0.5 s.
TEST_F(PetDrawTest, ARevealWithoutAReportWaitsUnderTheBusyOverlayUntilItComes) {
    openWith(2000, 60);
    drawTab()->createMLayer();
    run(2 * 56);
    EXPECT_EQ(busyText(), "操作中");
    EXPECT_EQ(countShown(drawTab()->resultOverlay(), "pet_chou_goon_o"), 0);
    drawTab()->setRandPet_1(303);
    run(29);
    EXPECT_EQ(busyText(), "");
    EXPECT_EQ(countShown(drawTab()->resultOverlay(), "pet_chou_goon_o"), 1);
    EXPECT_EQ(attackShown(), "10");
}

}  // namespace
