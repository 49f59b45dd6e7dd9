// The paid pet draw's answer (item 1001), wherever it arrives: the pet is granted and saved;
// the draw tab on show reveals it as a gem draw's result, charging nothing more; another tab of
// the hub, the hub before its pages are built, and another scene say so in the success box
// instead, and nothing is left with its touch off.
#include "PetFixture.h"

#include "OpenPurchases.h"
#include "UserInfo.h"

namespace {

constexpr int kDrawablePets[] = {2003, 401, 303, 203, 103};

class PetPaidDrawTest : public PetFixture {
protected:
    // The Java side's answer to an open purchase of the paid draw, as it reaches the GL thread.
    static void paidDrawAnswered() {
        OpenPurchases::getInstance()->clear();
        OpenPurchases::getInstance()->open(1001);
        UserInfo::GetInstance()->androidPay("ord-1001");
    }
    void expectOnePetSaved() {
        const std::vector<BaobaoInfo> pets = savedPets();
        ASSERT_EQ(pets.size(), 1u);
        EXPECT_NE(std::find(std::begin(kDrawablePets), std::end(kDrawablePets), pets[0].type), std::end(kDrawablePets))
            << pets[0].type;
        EXPECT_TRUE(saveFilesAgree());
    }
    void expectSuccessBoxAndTouchOn() {
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(textOf(boxes()[0]), text("buy_success"));
        EXPECT_TRUE(touchOn());
        EXPECT_TRUE(!hub() || (tabRowOn() && topBarOn()));
        pressOk();  // the box's one button closes it
        EXPECT_TRUE(boxes().empty());
        EXPECT_TRUE(!hub() || (tabRowOn() && topBarOn()));
    }
};

TEST_F(PetPaidDrawTest, OnTheDrawTabTheAnswerRunsTheRevealAsAGemDrawsAndChargesNothing) {
    openPets([](UserInfo& user) { user.gems = 5; });
    paidDrawAnswered();
    ASSERT_NE(drawTab()->resultOverlay(), nullptr);
    EXPECT_EQ(drawTab()->drawKind(), PetChouchongLayer::kGemDraw);
    EXPECT_FALSE(tabRowOn());
    expectOnePetSaved();
    ASSERT_GT(runToResult(), 0);
    EXPECT_EQ(drawTab()->drawnPetId(), savedPets()[0].type);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 5);
    EXPECT_EQ(savedNumber("user_newGold"), 5);
    EXPECT_TRUE(boxes().empty());
    pressOnResult("btn_close");
    EXPECT_TRUE(tabRowOn() && topBarOn());
}

class PetPaidDrawOnTabTest : public PetPaidDrawTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PetPaidDrawOnTabTest, OnAnotherTabThePetIsSavedAndTheSuccessBoxSaysSo) {
    openPets();
    ASSERT_TRUE(testsupport::tapNode(imageQuery(std::string(GetParam()) + "_a")));
    run(1);
    paidDrawAnswered();
    EXPECT_EQ(drawTab()->resultOverlay(), nullptr) << "no reveal on a hidden tab";
    expectOnePetSaved();
    expectSuccessBoxAndTouchOn();
}

INSTANTIATE_TEST_SUITE_P(Tabs, PetPaidDrawOnTabTest,
                         ::testing::Values("pet_btn_weiyang", "pet_btn_hecheng", "pet_btn_chuzhan"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

TEST_F(PetPaidDrawTest, BeforeTheHubsPagesAreBuiltThePetIsSavedAndTheBoxSaysSo) {
    startAt(kSceneHall);
    SceneManager::GetInstance()->resourcesLoaded = false;
    enter(kScenePet);
    paidDrawAnswered();
    expectOnePetSaved();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(textOf(boxes()[0]), text("buy_success"));
}

class PetPaidDrawElsewhereTest : public PetPaidDrawTest, public ::testing::WithParamInterface<SceneID> {};

TEST_P(PetPaidDrawElsewhereTest, InAnotherSceneThePetIsSavedAndTheSuccessBoxSaysSo) {
    startAt(GetParam());
    run(30);
    paidDrawAnswered();
    expectOnePetSaved();
    expectSuccessBoxAndTouchOn();
}

INSTANTIATE_TEST_SUITE_P(Scenes, PetPaidDrawElsewhereTest, ::testing::Values(kSceneHall, kSceneShop, kSceneChar),
                         [](const ::testing::TestParamInfo<SceneID>& param) {
                             return "scene" + std::to_string(param.param);
                         });

}  // namespace
