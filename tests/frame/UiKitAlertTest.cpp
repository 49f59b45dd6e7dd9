// The alert box: its buttons by kind, the touch it gives back, the friend-ID field and the
// purchases it carries out.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "AlertCommand.h"
#include "AlertLayer.h"
#include "AudioRecorder.h"
#include "BaseLayer.h"
#include "BaseScene.h"
#include "DataHost.h"
#include "DataManager.h"
#include "FrameDataHost.h"
#include "GameDataFixture.h"
#include "HttpServerManager.h"
#include "PbLayer.h"
#include "RankInfo.h"
#include "SceneManager.h"
#include "UiKitFixture.h"
#include "UserInfo.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"

using namespace engine;

namespace {

// Receives the box's callback and remembers who sent it. The pointers are not retained, and a
// button may be gone with its box by the time they are read, so they are for comparing and not for
// use.
class Target : public Ref {
public:
    void done(Ref* sender) { pressed.push_back(sender); }
    std::vector<Ref*> pressed;
};

class AlertTest : public UiKitFixture {
protected:
    // The order matters: the configuration is loaded and the data host installed before
    // DataManager::init, and the first scene is entered once the data is there.
    void SetUp() override {
        UiKitFixture::SetUp();
        std::string error;
        ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig(), &error)) << error;
        DataHost::install(FrameDataHost::shared());
        ASSERT_TRUE(DataManager::GetInstance()->init());
        target = RefPtr<Target>(new Target());
        // The new object starts with a reference of its own and the RefPtr adds another. Dropping
        // the first leaves the RefPtr as the owner.
        target->release();
        goTo(kSceneUserinfo);
    }
    void TearDown() override {
        DataHost::install(nullptr);
        UiKitFixture::TearDown();
    }
    // Goes by way of the start scene because asking for the current id rebuilds nothing. Calling
    // this with the id already shown therefore still gives a fresh scene, with no box left over
    // from before.
    void goTo(SceneID id) {
        SceneManager* scenes = Singleton<SceneManager>::GetInstance();
        scenes->goToScene(kSceneStart);
        scenes->goToScene(id);
        runner.run();
    }
    static BaseScene* current() { return dynamic_cast<BaseScene*>(SceneManager::getCurrentScene()); }
    static Layer* alerts() { return current()->getAlertLayer(); }
    // Collects the alert boxes and skips other children of the alert layer. The busy overlay is
    // such a child, so tests tell it from a box by comparing this with
    // alerts()->getChildrenCount().
    static std::vector<AlertLayer*> boxes() {
        std::vector<AlertLayer*> out;
        for (const auto& child : alerts()->getChildren())
            if (auto* box = dynamic_cast<AlertLayer*>(child.get())) out.push_back(box);
        return out;
    }
    // Posts a box on the current scene and returns the last one open, or null if none is. Without
    // callback both the target and the selector are null, which changes the buttons the box gets.
    AlertLayer* post(AlertType kind, bool callback = false, bool onlyOne = false) {
        AlertCommand::create()->postOB("", "消息", callback ? target.get() : nullptr,
                                       callback ? menu_selector(Target::done) : nullptr, false, onlyOne, kind);
        const auto open = boxes();
        return open.empty() ? nullptr : open.back();
    }
    // Compares textures by address. This relies on the texture cache handing back the same object
    // for the same file, so a match means that the node shows that very image. A node that is no
    // sprite, or has no texture, does not match.
    bool shows(Node* node, const char* key) const {
        auto* sprite = dynamic_cast<Sprite*>(node);
        return sprite && sprite->getTexture() &&
               sprite->getTexture() == TextureCache::getInstance()->addImage(image(key));
    }
    static bool touchOn() { return Director::getInstance()->getTouchDispatcher()->isDispatchEvents(); }

    testsupport::SaveDirectory saves;
    testsupport::AudioRecorder audio;
    RefPtr<Target> target;
};

// What one button must look like and do. The position is relative to the centre of the box, and
// callsTarget says whether a press reaches the Target.
struct Button {
    const char* image;
    Vec2 position;
    bool callsTarget;
};

// One row of the button table. All kinds in a row share the same buttons, listed in the order of
// the menu's children because the test compares them by index.
struct MatrixCase {
    const char* name;
    std::vector<AlertType> kinds;
    bool callback;
    bool onlyOne;
    std::vector<Button> buttons;
};

class AlertButtons : public AlertTest, public ::testing::WithParamInterface<MatrixCase> {};

const std::vector<AlertType> kOffers{kAlertBuyCoins, kAlertRecharge, kAlertBuyShockwave, kAlertBuyHeal};

}  // namespace

// A press closes the box, so a new one is posted for each button of each kind. OfferCallback, with
// four kinds and two buttons, therefore opens eight boxes.
TEST_P(AlertButtons, ImagesPositionsAndHandlers) {
    const MatrixCase c = GetParam();
    for (AlertType kind : c.kinds) {
        SCOPED_TRACE(int(kind));
        for (size_t pressed = 0; pressed < c.buttons.size(); ++pressed) {
            target->pressed.clear();
            AlertLayer* box = post(kind, c.callback, c.onlyOne);
            ASSERT_NE(box, nullptr);
            const auto& items = box->getButtonMenu()->getChildren();
            ASSERT_EQ(items.size(), c.buttons.size());
            for (size_t i = 0; i < items.size(); ++i) {
                auto* item = dynamic_cast<MenuItemSprite*>(items[i].get());
                EXPECT_TRUE(shows(item->getNormalImage(), c.buttons[i].image)) << c.buttons[i].image;
                EXPECT_NEAR(item->getPositionX(), c.buttons[i].position.x, 1e-3);
                EXPECT_NEAR(item->getPositionY(), c.buttons[i].position.y, 1e-3);
            }
            runSeconds(0.45f);  // opened, and the menu's priority set
            // The box is centred at (240, 400) on the screen. The friend-ID cancel button at (-75,
            // -1.666) is thus tapped at (165, 398.334).
            const Vec2 at = Vec2(240, 400) + c.buttons[pressed].position;
            // Fetched before the tap, since the box and its menu are gone afterwards. From then on
            // the pointer serves only to compare with the recorded sender.
            Node* item = items[pressed].get();
            runner.tap(at.x, at.y);
            runSeconds(0.25f);  // the press bounce
            EXPECT_TRUE(boxes().empty());
            ASSERT_EQ(target->pressed.size(), c.buttons[pressed].callsTarget ? 1u : 0u) << c.buttons[pressed].image;
            if (c.buttons[pressed].callsTarget) {
                EXPECT_EQ(target->pressed[0], item);
            }
        }
    }
}

// Asking for one button makes a difference only when there is a callback: it drops the close
// button. For the offers it also swaps the image of the remaining button and moves it from
// -129.115 down to -141.61, and that button still calls the target. Without a callback the rows
// with and without the flag expect the same.
INSTANTIATE_TEST_SUITE_P(
    AlertLayer, AlertButtons,
    ::testing::Values(
        MatrixCase{"PlainNoCallback", {kAlertPlain}, false, false, {{"alert_qd_a", {0, -95.795f}, false}}},
        MatrixCase{"PlainNoCallbackOneButton", {kAlertPlain}, false, true, {{"alert_qd_a", {0, -95.795f}, false}}},
        MatrixCase{"PlainCallback",
                   {kAlertPlain},
                   true,
                   false,
                   {{"alert_qd_a", {0, -95.795f}, true}, {"btn_close", {138.75f, 108.29f}, false}}},
        MatrixCase{"PlainCallbackOneButton", {kAlertPlain}, true, true, {{"alert_qd_a", {0, -95.795f}, true}}},
        MatrixCase{"OfferNoCallback", kOffers, false, false, {{"fuhuo_btn_cancel", {0, -129.115f}, false}}},
        MatrixCase{"OfferNoCallbackOneButton", kOffers, false, true, {{"fuhuo_btn_cancel", {0, -129.115f}, false}}},
        MatrixCase{"OfferCallback",
                   kOffers,
                   true,
                   false,
                   {{"alert_qd_a", {0, -129.115f}, true}, {"btn_close", {183.75f, 149.94f}, false}}},
        MatrixCase{"OfferCallbackOneButton", kOffers, true, true, {{"fuhuo_btn_cancel", {0, -141.61f}, true}}},
        MatrixCase{"FriendId",
                   {kAlertFriendId},
                   true,
                   false,
                   {{"fuhuo_btn_cancel", {-75, -1.666f}, false}, {"alert_qd_a", {75, -1.666f}, true}}}),
    [](const ::testing::TestParamInfo<MatrixCase>& param) { return std::string(param.param.name); });

TEST_F(AlertTest, ClosingGivesTouchBackToThePetShopHeroAndHonorScreens) {
    struct SceneCase {
        SceneID id;
        bool givenBack;
    };
    for (SceneCase c :
         {SceneCase{kScenePet, true}, SceneCase{kSceneShop, true}, SceneCase{kSceneUserinfo, false},
          SceneCase{kSceneChar, true}, SceneCase{kSceneHonnor, true}, SceneCase{kSceneReadybattle, false}}) {
        SCOPED_TRACE(int(c.id));
        goTo(c.id);
        auto* screen = dynamic_cast<BaseLayer*>(current()->getBaseLayer());
        ASSERT_NE(screen, nullptr);
        PbLayer::setBaseLayer(screen);
        PbLayer::createBg(c.id);
        screen->ssssetTouch(false);  // as a screen does before it posts
        // Pressing OK closes the first box and leaves the menu off, so the second box starts from
        // the same state and any change after it comes from Cancel.
        post(kAlertPlain, true)->MsgBox_OK(nullptr);
        EXPECT_FALSE(screen->topMenu->isTouchEnabled());  // OK gives nothing back
        post(kAlertPlain)->MsgBox_Cancel(nullptr);
        EXPECT_EQ(screen->topMenu->isTouchEnabled(), c.givenBack);
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(AlertTest, ABoxIsBuiltOnceAndOkCallsTheTargetAfterItIsGone) {
    AlertLayer* box = post(kAlertPlain, true, true);
    const size_t children = box->getChildrenCount();
    // The box is already built, so this second call with another kind must add no children and
    // leave it open.
    box->CreateMsgBox("again", "again", nullptr, nullptr, false, kAlertBuyCoins);
    EXPECT_EQ(box->getChildrenCount(), children);
    EXPECT_TRUE(box->isOpen());
    // Any node will do as the sender. MsgBox_OK passes it on to the target unchanged.
    RefPtr<Node> pressed(Node::create());
    box->MsgBox_OK(pressed.get());
    ASSERT_EQ(target->pressed.size(), 1u);
    EXPECT_EQ(target->pressed[0], pressed.get());
    EXPECT_TRUE(boxes().empty());
}

// One typing sequence: a chunk is one insertText call, shown is the text left in the field, and
// friendId is the number stored in UserInfo.
struct TypingCase {
    const char* name;
    std::vector<std::string> chunks;
    std::string shown;
    int32_t friendId;
};

class FriendIdTyping : public AlertTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(FriendIdTyping, TheFieldAndTheFriendId) {
    const TypingCase c = GetParam();
    // No case expects -1, so a result of 0 shows that typing a letter really wrote the number and
    // did not just leave an old one.
    UserInfo::GetInstance()->friendIdInput = -1;
    AlertLayer* box = post(kAlertFriendId, true);
    // Called directly in place of a tap. The field is fetched after this call, which must leave it
    // attached to the keyboard.
    box->inputID(nullptr);
    TextFieldTTF* field = box->getTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isAttached());
    for (const std::string& chunk : c.chunks) {
        field->insertText(chunk.data(), chunk.size());
        // Checked after each chunk, so the limit of 13 bytes holds during typing and not just at
        // the end.
        EXPECT_LE(field->getString().size(), 13u);
    }
    EXPECT_EQ(field->getString(), c.shown);
    EXPECT_EQ(UserInfo::GetInstance()->friendIdInput, c.friendId);
    EXPECT_EQ(field->getPlaceHolder(), "点击输入用户ID号");
}

// Letters stay visible but add nothing to the number: "74a" is stored as 74 and "ab" as 0. In the
// long case fourteen digits arrive for thirteen places, and the last one typed ends up in the last
// place, giving 1234567890124. That is more than an int32_t holds, so INT_MAX is stored.
INSTANTIATE_TEST_SUITE_P(
    AlertLayer, FriendIdTyping,
    ::testing::Values(TypingCase{"ALetterIntoTheEmptyField", {"a"}, "a", 0},
                      TypingCase{"ASecondLetterDoesNotPass", {"a", "b"}, "ab", 0},
                      TypingCase{"DigitsThenALetter", {"7", "4", "a"}, "74a", 74},
                      TypingCase{"ALoneNewlineChangesNothing", {"7", "\n"}, "7", 7},
                      TypingCase{"ALongNumberIsCutAndItsValueCapped",
                                 {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "3", "4"},
                                 "1234567890124",
                                 INT_MAX}),
    [](const ::testing::TestParamInfo<TypingCase>& param) { return std::string(param.param.name); });

TEST_F(AlertTest, TheEndOfInputLetsGoOfTheKeyboard) {
    AlertLayer* box = post(kAlertFriendId, true);
    box->inputID(nullptr);
    // The digits and the newline come in one chunk. The digits must be taken over before the
    // newline detaches the field, which leaves 12 stored.
    box->getTextField()->insertText("12\n", 3);
    EXPECT_FALSE(box->getTextField()->isAttached());
    EXPECT_EQ(UserInfo::GetInstance()->friendIdInput, 12);
}

TEST_F(AlertTest, FriendRowsComeFromTwoDrawsOfTheGlobalRanking) {
    RankInfo* ranks = RankInfo::GetInstance();
    ranks->globalRank.clear();
    // Fills the keys 0 to 9. The draws below run from 1 to 30, so the numbers 1 to 9 find an entry
    // and 10 to 30 find none.
    for (int key = 0; key < 10; ++key) {
        auto entry = std::make_shared<RankStruct>();
        entry->uuid = 1000 + key;
        entry->rankAv = key % 3;
        entry->rankName = "p" + std::to_string(key);
        ranks->globalRank[key] = entry;
    }
    for (long seed : {1L, 2L, 3L, 7L, 11L, 42L}) {
        srand48(seed);
        int expected = 0;
        // Repeats the box's two draws to learn how many rows to expect. A remainder of 8 gives 9
        // and counts, a remainder of 9 gives 10 and does not, so the result is 0, 1 or 2.
        for (int i = 0; i < 2; ++i) expected += lrand48() % 30 + 1 <= 9 ? 1 : 0;
        // Seeded again so that the box sees the same two numbers. This holds as long as the box
        // takes no other number from lrand48 before them.
        srand48(seed);
        AlertLayer* box = post(kAlertFriendId, true);
        int rows = 0;
        // Rows are recognised by their place: layers that are no menus and lie below -200. Moving
        // the rows in the box means changing this limit too.
        for (const auto& child : box->getChildren())
            if (dynamic_cast<Layer*>(child.get()) && !dynamic_cast<Menu*>(child.get()) && child->getPositionY() < -200)
                ++rows;
        EXPECT_EQ(rows, expected) << "seed " << seed;
        // Closes the box so that the next seed starts with none open.
        box->MsgBox_Cancel(nullptr);
    }
    ranks->globalRank.clear();
    EXPECT_NE(post(kAlertFriendId, true), nullptr);  // an empty ranking: no rows
}

TEST_F(AlertTest, AddFriendClosesWithoutCallingTheTarget) {
    AlertLayer* box = post(kAlertFriendId, true);
    RefPtr<Node> add(Node::create());
    add->setTag(1234);
    // Called directly with a tagged node as the sender. A target was given when the box was
    // posted, so the empty list below shows that this way out bypasses it.
    box->addFriend(add.get());
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(target->pressed.empty());
}

TEST_F(AlertTest, CoinPurchaseWithoutEnoughGemsOffersARecharge) {
    UserInfo* user = UserInfo::GetInstance();
    // One gem short of the price of 10. The purchase must stop before it takes gems, adds coins or
    // turns touch off.
    user->gems = 9;
    const int32_t coins = user->getMyCoin();
    AlertLayer* box = post(kAlertBuyCoins);
    box->goToBuyGB(nullptr);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0], box);  // the recharge offer took its place
    EXPECT_EQ(alerts()->getChildrenCount(), 1u);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(user->gems, 9);
    EXPECT_EQ(user->getMyCoin(), coins);
}

TEST_F(AlertTest, CoinPurchaseWaitsBehindTheOverlayAndSavesTheWholeRecord) {
    struct PlaceCase {
        SceneID id;
        bool countersRefreshed;
    };
    // Runs the same purchase in two scenes. The coins and gems come out alike, but only the first
    // scene is expected to redraw its counters.
    for (PlaceCase c : {PlaceCase{kSceneUserinfo, true}, PlaceCase{kSceneHall, false}}) {
        SCOPED_TRACE(int(c.id));
        goTo(c.id);
        UserInfo* user = UserInfo::GetInstance();
        // Set before createBg, so the labels start at 10 gems and 500 coins. These are the values
        // the hall still shows after the purchase.
        user->gems = 10;
        user->setMyCoin(500);
        auto* screen = dynamic_cast<BaseLayer*>(current()->getBaseLayer());
        PbLayer::setBaseLayer(screen);
        PbLayer::createBg(kSceneUserinfo);
        post(kAlertBuyCoins)->goToBuyGB(nullptr);
        EXPECT_FALSE(touchOn());
        // The price is taken at once, while the coins are added when the wait is over: 500 + 11000
        // = 11500.
        EXPECT_EQ(user->gems, 0);
        ASSERT_EQ(alerts()->getChildrenCount(), 1u);
        EXPECT_TRUE(boxes().empty());  // the busy overlay
        runSeconds(0.55f);
        EXPECT_TRUE(touchOn());
        EXPECT_EQ(alerts()->getChildrenCount(), 0u);
        EXPECT_EQ(user->getMyCoin(), 11500);
        EXPECT_EQ(screen->coinLabel->getString(), c.countersRefreshed ? "11500" : "500");
        EXPECT_EQ(screen->goldLabel->getString(), c.countersRefreshed ? "0" : "10");
        // Runs past the five-second timeout to show that the answer has called it off.
        runSeconds(5);
        EXPECT_EQ(alerts()->getChildrenCount(), 0u);  // no "buy_fail" box follows

        // Spoils the values in memory, so that 11500 coins and 0 gems after init can only have
        // come from the saved data.
        user->gems = 77;
        user->setMyCoin(1);
        ASSERT_TRUE(DataManager::GetInstance()->init());  // read back what was saved
        EXPECT_EQ(user->getMyCoin(), 11500);
        EXPECT_EQ(user->gems, 0);
    }
}

TEST_F(AlertTest, CoinPurchaseTimesOutAfterFiveSeconds) {
    UserInfo* user = UserInfo::GetInstance();
    user->gems = 10;
    user->setMyCoin(500);
    post(kAlertBuyCoins)->goToBuyGB(nullptr);
    // Cleared after the purchase has started, so the overlay goes on waiting. The two runs below
    // then stand on either side of the limit, at 4.9 s and 5.1 s.
    Singleton<HttpServerManager>::GetInstance()->done = false;  // the answer never comes
    runSeconds(4.9f);
    EXPECT_FALSE(touchOn());
    runSeconds(0.2f);
    EXPECT_TRUE(touchOn());
    ASSERT_EQ(boxes().size(), 1u);  // "buy_fail"
    EXPECT_EQ(alerts()->getChildrenCount(), 1u);
    EXPECT_EQ(user->getMyCoin(), 500);
    EXPECT_EQ(user->gems, 0);  // not given back
}

TEST_F(AlertTest, ItemBoxesSellOneForFiveGemsAndStayOpen) {
    UserInfo* user = UserInfo::GetInstance();
    user->gems = 10;
    const int32_t shockwaves = user->item5, potions = user->item6;
    AlertLayer* box = post(kAlertBuyShockwave);
    // Two purchases at 5 gems use up the 10 gems. The box stays open in between, so the same
    // pointer can be used again.
    box->goToBuyCHONGFENG(nullptr);
    box->goToBuyCHONGFENG(nullptr);
    EXPECT_EQ(user->gems, 0);
    EXPECT_EQ(user->item5, shockwaves + 2);
    box->goToBuyCHONGFENG(nullptr);  // no gems: the recharge offer is dropped behind this box
    EXPECT_EQ(user->item5, shockwaves + 2);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(box->isOpen());
    box->MsgBox_Cancel1(nullptr);
    EXPECT_TRUE(boxes().empty());

    user->gems = 5;
    post(kAlertBuyHeal)->goToBuyBUxue(nullptr);
    EXPECT_EQ(user->item6, potions + 1);
    // Wiped in memory before init, so the counts checked below must come from what the purchases
    // saved.
    user->item5 = user->item6 = 0;
    ASSERT_TRUE(DataManager::GetInstance()->init());
    EXPECT_EQ(user->item5, shockwaves + 2);
    EXPECT_EQ(user->item6, potions + 1);
}

TEST_F(AlertTest, TheBoxOpensWithABounceAndItsMenusTakeTheirPrioritiesLater) {
    AlertLayer* box = post(kAlertFriendId, true);
    // Still 0 because no frame has run since the box was posted, so the opening action has not
    // moved yet.
    EXPECT_FLOAT_EQ(box->getScale(), 0);
    Menu* buttons = box->getButtonMenu();
    // The menu starts at the default priority and has 0 once the box has opened. A test that taps
    // a button should therefore let the opening finish first.
    EXPECT_EQ(buttons->getTouchPriority(), kMenuHandlerPriority);
    runSeconds(0.1f);
    EXPECT_GT(box->getScale(), 1.15f);  // up to 1.2 in 0.1 s, then back
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(box->getScale(), 1.0f);
    EXPECT_EQ(buttons->getTouchPriority(), 0);
    Menu* input = nullptr;
    // The box has no getter used here for the input menu, so it is found as the menu at z-order 11
    // that is not the button menu.
    for (const auto& child : box->getChildren())
        if (auto* menu = dynamic_cast<Menu*>(child.get()); menu && menu != buttons && child->getZOrder() == 11)
            input = menu;
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getTouchPriority(), 2);
}

TEST_F(AlertTest, TheRechargeButtonLeavesTheBoxOpen) {
    AlertLayer* box = post(kAlertRecharge);
    box->goToBuyMB(nullptr);  // the payment answers later, through the Java side
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(box->isOpen());
}
