// The go-home sequence on a running battle: no honor reached, a second go-home, a confirmation
// dropped by an open alert, then the result screen with its figures and ways on.
#include "AlertCommand.h"
#include "BattleEndFixture.h"
#include "CheckScene.h"
#include "SceneManager.h"
#include "UiLayer.h"
#include "UserInfo.h"
#include "engine/base/Director.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"

namespace {

class GoHome : public BattleEnd {
protected:
    void SetUp() override {
        // Map 1 starts at 0; two record honors with pets and one best-run honor with coins.
        config.honorLists[1] = {{"100", "近", "p|101"}, {"200", "远", "p|102"}};
        config.honorLists[2] = {{"50", "一程", "g|500"}};
        BattleEnd::SetUp();
    }
    // A run of `metres` in map 1 that ends now.
    void endRun(int metres, int coins = 0) {
        startSavedBattle("1");
        run(2);
        data().runDistance = metres;
        data().runCoins = coins;
        UserInfo::GetInstance()->mapDistance = metres;
        hud()->goHome();
    }
    // The claim button of the open award box.
    engine::MenuItem* claimButton() {
        engine::Node* box = hud()->honnorBox();
        if (!box) return nullptr;
        for (const auto& child : box->getChildren()) {
            if (auto* menu = dynamic_cast<engine::Menu*>(child.get()))
                return dynamic_cast<engine::MenuItem*>(menu->getChildren().front().get());
        }
        return nullptr;
    }
    // Taps the claim button and waits out its bounce.
    void claim() {
        engine::MenuItem* button = claimButton();
        ASSERT_NE(button, nullptr);
        button->activate();
        run(15);
    }
};

TEST_F(GoHome, WithNoHonorReachedTheResultScreenFollowsAtOnce) {
    endRun(40);
    run(2);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneCheck);
}

TEST_F(GoHome, ASecondGoHomeBooksNothing) {
    endRun(300, 20);
    const int coins = UserInfo::GetInstance()->getMyCoin();
    const int distance = UserInfo::GetInstance()->honnorLgRec;
    hud()->goHome();
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), coins);
    EXPECT_EQ(UserInfo::GetInstance()->honnorLgRec, distance);
    ASSERT_NE(claimButton(), nullptr);
    EXPECT_EQ(claimButton()->getTag(), 1) << "the open box stays";
}

TEST_F(GoHome, AConfirmationDroppedByAnOpenAlertDoesNotStopTheChain) {
    endRun(300);
    // A recharge offer left open by the revive box.
    AlertCommand::create()->postOB("", "no gems", nullptr, nullptr, true, false, kAlertRecharge);
    ASSERT_NE(openAlert(), nullptr);
    for (int box = 0; box < 3; ++box) claim();
    run(2);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneCheck);
    EXPECT_TRUE(UserInfo::GetInstance()->isAward(3, 1));
}

TEST_F(GoHome, TheResultScreenShowsTheBookedFigures) {
    struct Case {
        const char* what;
        bool heroSix;
        std::vector<std::string> figures;
    };
    const Case cases[] = {
        {"plain", false, {"40", "40", "35"}},
        {"hero 6 doubles the coins shown", true, {"40", "40", "70"}},
    };
    for (const Case& c : cases) {
        startSavedBattle("1");
        run(2);
        UserInfo::GetInstance()->heroOwned[5] = c.heroSix;
        data().runDistance = 40;
        data().runCoins = 35;
        UserInfo::GetInstance()->mapDistance = 40;
        hud()->goHome();
        run(2);
        auto* result = dynamic_cast<CheckScene*>(SceneManager::getCurrentScene());
        ASSERT_NE(result, nullptr) << c.what;
        std::vector<std::string> shown;
        for (const auto& child : result->getBaseLayer()->getChildren()) {
            auto* label = dynamic_cast<engine::LabelAtlas*>(child.get());
            if (label && label->getAnchorPoint().x == 1) shown.push_back(label->getString());
        }
        EXPECT_EQ(shown, c.figures) << c.what;
    }
}

TEST_F(GoHome, TheResultScreenLeadsToTheUpgradesOrBackToThePreBattleScreen) {
    for (SceneID way : {kSceneUserinfo, kSceneReadybattle}) {
        endRun(40);
        run(2);
        auto* layer =
            dynamic_cast<CheckLayer*>(dynamic_cast<CheckScene*>(SceneManager::getCurrentScene())->getBaseLayer());
        ASSERT_NE(layer, nullptr);
        if (way == kSceneUserinfo)
            layer->goToLvup(nullptr);
        else
            layer->goToGoon(nullptr);
        EXPECT_EQ(SceneManager::getCurrentSceneId(), way);
    }
}

}  // namespace
