// The shop's gem tab through the app's Java side: a pack's buy button opens the payment
// window for its item id and credits nothing; the payment's answer, from a Java thread,
// grants the pack's gems once, only for a purchase that is open, saves them and refreshes
// the counters of the screen showing them. Each case runs in a process of its own.
#include <gmock/gmock.h>

#include <thread>

#include "BaseScene.h"
#include "GemPacks.h"
#include "HallFixture.h"
#include "JvmFixture.h"
#include "SceneManager.h"
#include "ShopLayer.h"
#include "ShopPayLayer.h"
#include "UserInfo.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "scrollViewLayer.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class HallShopPayment : public HallFixture {
protected:
    static BaseLayer* screen() {
        auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
        return scene ? dynamic_cast<BaseLayer*>(scene->getBaseLayer()) : nullptr;
    }
    static ShopLayer* shop() { return dynamic_cast<ShopLayer*>(screen()); }
    static engine::Node* packCell(int pack) {
        // The scroll view holds the list's content layer in a container of its own.
        return shop()->payLayer()->list()->getScrollView()->getContainer()->getChildren().front()->getChildByTag(pack);
    }
    // The pack's buy button, the one item of its cell's menu.
    static engine::Node* buyButton(int pack) {
        for (const auto& child : packCell(pack)->getChildren())
            if (auto* menu = dynamic_cast<engine::Menu*>(child.get())) return menu->getChildren().front().get();
        return nullptr;
    }
    // The hall's shop icon, then the gem list scrolled up until the pack's buy button shows.
    void openGemTabAt(int pack) {
        enterHall();
        press(kIcons[4]);
        ASSERT_EQ(SceneManager::getCurrentSceneId(), kSceneShop);
        for (int drags = 0; drags < 6 && packCell(pack)->convertToWorldSpace(engine::Vec2(150, 0)).y < 100; ++drags) {
            touch(Phase::Began, 240, 150);
            touch(Phase::Moved, 240, 300);
            touch(Phase::Ended, 240, 300);
            runFrames(60);
        }
    }
    void tapBuy(int pack) {
        const engine::Vec2 at = packCell(pack)->convertToWorldSpace(engine::Vec2(150, 0));
        forgetCalls();
        press(at.x, at.y);
    }
    // The answer as the Java side sends it, from a thread of its own, then a frame to book it.
    void answer(const char* method, const std::string& text) {
        const char* cls =
            std::string(method) == "paySucces" ? "app/engine/plugin/NativePardo" : "com/zof/drimlox/mmpay";
        std::thread caller(
            [&] { EXPECT_TRUE(testsupport::callJavaStatic(cls, method, "(Ljava/lang/String;)V", {text})); });
        caller.join();
        runFrames(2);
    }
    static std::string gemCounter() { return screen()->goldLabel ? screen()->goldLabel->getString() : ""; }
};

TEST_F(HallShopPayment, The48GemPackOpensItsPaymentAndOneAnswerGrantsItOnce) {
    writeSave([](UserInfo& user) { user.gems = 5; });
    openGemTabAt(3);
    tapBuy(3);
    EXPECT_THAT(javaCalls(), Contains("openpayById:3"));
    EXPECT_FALSE(audio.playedEffect("ui_button.wav")) << "the buy button is silent";
    EXPECT_EQ(UserInfo::GetInstance()->gems, 5) << "nothing before the answer";

    answer("paySucces", "3");
    EXPECT_EQ(UserInfo::GetInstance()->gems, 53);
    EXPECT_EQ(savedNumber("user_newGold"), 53);
    EXPECT_TRUE(saveFilesAgree());
    EXPECT_EQ(gemCounter(), "53");

    answer("paySucces", "3");
    answer("paySucces", "7");
    EXPECT_EQ(UserInfo::GetInstance()->gems, 53) << "an answer repeated, or for no open purchase, grants nothing";
    EXPECT_EQ(savedNumber("user_newGold"), 53);
}

TEST_F(HallShopPayment, EveryPackOpensThePaymentOfItsOwnItemId) {
    writeSave([](UserInfo&) {});
    enterHall();
    press(kIcons[4]);
    ASSERT_EQ(SceneManager::getCurrentSceneId(), kSceneShop);
    forgetCalls();
    for (const GemPack& pack : gemPacks()) shop()->payLayer()->goToPay(buyButton(pack.itemId));
    std::vector<std::string> opened;
    for (const std::string& call : javaCalls())
        if (call.rfind("openpayById:", 0) == 0) opened.push_back(call);
    EXPECT_THAT(opened, ElementsAre("openpayById:1", "openpayById:2", "openpayById:3", "openpayById:4", "openpayById:5",
                                    "openpayById:6", "openpayById:7", "openpayById:8", "openpayById:9"));
}

TEST_F(HallShopPayment, AnAnswerThatComesOnAnotherScreenRefreshesItsCounterAndACancelGrantsNothing) {
    writeSave([](UserInfo& user) { user.gems = 1; });
    openGemTabAt(3);
    tapBuy(2);  // the player cancels this one: no answer ever comes
    EXPECT_THAT(javaCalls(), Contains("openpayById:2"));
    tapBuy(3);
    EXPECT_THAT(javaCalls(), Contains("openpayById:3"));
    SceneManager::GetInstance()->goToScene(kSceneChar);
    runFrames(30);
    EXPECT_EQ(UserInfo::GetInstance()->gems, 1) << "the cancelled purchase granted nothing";
    answer("paySucces", "3");
    EXPECT_EQ(UserInfo::GetInstance()->gems, 49);
    EXPECT_EQ(gemCounter(), "49") << "the hero list's counter";
    EXPECT_EQ(savedNumber("user_newGold"), 49);
}

}  // namespace
