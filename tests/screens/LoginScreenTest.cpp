// The login and start screens, which nothing enters: built here through the scene manager.
// The login form hands what was typed to the game-server facade, answers missing or
// mismatched input with a box, and keeps its registration popup single; the start screen is
// empty. A screenshot of the login screen is written for people to look at.
#include <gmock/gmock.h>

#include <filesystem>

#include "AlertLayer.h"
#include "BaseScene.h"
#include "GLTestContext.h"
#include "JavaBridge.h"
#include "LoginScene.h"
#include "SceneManager.h"
#include "ScreenFixture.h"
#include "StartLayer.h"
#include "StartScene.h"
#include "engine/base/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/label/LabelTTF.h"
#include "engine/platform/EGLView.h"
#include "engine/widgets/TextInput.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Each test starts on the login scene with trace lines being recorded. Input goes in as taps at
// design points and as text through the IME dispatcher, and results are read from three places:
// the form's own boxes, the labels on the alert layer, and the recorded facade calls.
class LoginScreen : public ScreenFixture {
protected:
    // Frames waited for a button's bounce, since its action comes after it. press() adds one more,
    // so 13 frames, about 0.23 s at 56 frames a second.
    static constexpr int kBounce = 12;
    // The buttons and boxes, in design points.
    static constexpr float kLoginX = 315, kRegisterX = 165, kButtonsY = 316.7f, kFastY = 233.4f;
    // The account box starts at x = 127.5 and is 300 wide, so x = 240 falls inside it.
    static constexpr float kBoxX = 240, kAccountY = 506.624f, kPasswordY = 447.481f;
    static constexpr float kPopupBoxX = 240 + 37.5f;
    static constexpr float kNewAccountY = 474.97f, kNewPasswordY = 416.66f, kAgainY = 362.515f;
    static constexpr float kConfirmY = 287.545f, kCloseX = 375, kCloseY = 524.95f;

    void SetUp() override {
        // The base comes first because enter() needs the fixture running. The listener is set
        // before the first scene change, so a facade call made while a screen is being built is
        // recorded too.
        ScreenFixture::SetUp();
        setTraceListener([this](const std::string& line) { traces.push_back(line); });
        enter(kSceneStart);  // the first switch loads the first sheets (the logo's)
        enter(kSceneLogin);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use layer()
        // without checking it again.
        ASSERT_NE(layer(), nullptr);
    }
    void TearDown() override {
        // The listener holds this fixture's pointer. It is dropped before the base tears the
        // scenes down, so no trace can reach a fixture that is going away.
        setTraceListener({});
        ScreenFixture::TearDown();
    }
    // Looked up anew on each call because a scene change replaces the layer; a pointer kept across
    // enter() would be stale. Null whenever another scene is current.
    static LoginLayer* layer() {
        auto* scene = dynamic_cast<LoginScene*>(SceneManager::getCurrentScene());
        return scene ? scene->layer() : nullptr;
    }
    void press(float x, float y) {
        runner.tap(x, y);
        run(kBounce + 1);
    }
    // Taps a box and types into it.
    void type(float x, float y, const std::string& text) {
        // The text goes to the dispatcher and names no box, so the tap has to come first: it
        // decides which box is editing and receives the text. The newline is sent on its own, as
        // the return key that ends the entry. No bounce is waited for, as a box starts editing on
        // the tap itself.
        runner.tap(x, y);
        engine::IMEDispatcher::getInstance()->dispatchInsertText(text.data(), text.size());
        engine::IMEDispatcher::getInstance()->dispatchInsertText("\n", 1);
    }
    // The messages of the open alert boxes and the busy overlays, bottom first.
    static std::vector<std::string> shownTexts() {
        // Needs a current scene built on BaseScene, which the start screen is not.
        std::vector<std::string> texts;
        auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
        for (const auto& child : scene->getAlertLayer()->getChildren()) collectTexts(child.get(), texts);
        return texts;
    }
    static void collectTexts(const engine::Node* node, std::vector<std::string>& texts) {
        // A node's own text goes in before its children's, which keeps the order bottom first.
        // Empty labels are skipped, so tests can compare the whole list; visibility is not looked
        // at.
        if (auto* label = dynamic_cast<const engine::LabelTTF*>(node); label && !label->getString().empty())
            texts.push_back(label->getString());
        for (const auto& child : node->getChildren()) collectTexts(child.get(), texts);
    }
    // Draws the running scene and writes it to build/screenshots/.
    static void shoot(const std::string& name) {
        engine::EGLView* view = testsupport::GLTestContext::view();  // a fresh drawing area
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(view, nullptr);
        testsupport::drawTree(SceneManager::getCurrentScene());
        std::filesystem::create_directories(GAME_BINARY_DIR "/screenshots");
        ASSERT_TRUE(view->saveFrame(GAME_BINARY_DIR "/screenshots/" + name));
    }
    // Called between steps so that the next shownTexts() holds only the message of the next press.
    static void closeBoxes() { dynamic_cast<BaseScene*>(SceneManager::getCurrentScene())->delAlert(nullptr); }
    std::vector<std::string> facadeCalls() {
        std::vector<std::string> calls;
        // Only lines that begin with the prefix count. All the traces are then dropped, so each
        // call reports what was sent since the one before, and a result needed twice must be kept
        // in a variable.
        for (const std::string& line : traces)
            if (line.rfind("HttpServerManager::", 0) == 0) calls.push_back(line);
        traces.clear();
        return calls;
    }

    std::vector<std::string> traces;
};

TEST_F(LoginScreen, ShowsTheFormWithItsBoxesAndButtons) {
    for (engine::EditBox* box : {layer()->accountBox(), layer()->passwordBox()}) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getContentSize().width, 300);
        EXPECT_EQ(box->getContentSize().height, 40);
        EXPECT_EQ(box->getPlaceHolder(), "点击输入");
        EXPECT_EQ(box->getMaxLength(), 20);
        EXPECT_EQ(box->getReturnType(), engine::KeyboardReturnType::Done);
        // Anchored at the middle of the left edge, so the x checked below is where the box begins,
        // not its centre.
        EXPECT_EQ(box->getAnchorPoint(), engine::Vec2(0, 0.5f));
        EXPECT_TRUE(box->isTouchEnabled());
    }
    EXPECT_EQ(layer()->accountBox()->getTag(), 1);
    EXPECT_EQ(layer()->accountBox()->getInputFlag(), engine::EditBoxInputFlag::Sensitive);
    EXPECT_EQ(layer()->accountBox()->getInputMode(), engine::EditBoxInputMode::EmailAddress);
    EXPECT_EQ(layer()->accountBox()->getPosition(), engine::Vec2(240 - 112.5f, 400 + 106.624f));
    EXPECT_EQ(layer()->passwordBox()->getTag(), 2);
    EXPECT_EQ(layer()->passwordBox()->getInputFlag(), engine::EditBoxInputFlag::Password);
    EXPECT_EQ(layer()->regLayer(), nullptr);

    shoot("login.png");
    // Reads the picture that shoot() has just drawn, so it has to follow it. The second point lies
    // in the same column, away from the form, to give the plain backdrop colour.
    const engine::Color4B button = testsupport::GLTestContext::readPixel(int(kLoginX), int(kButtonsY));
    const engine::Color4B backdrop = testsupport::GLTestContext::readPixel(int(kLoginX), 20);
    EXPECT_FALSE(button == backdrop) << "the login button stands out from the backdrop";
    press(kRegisterX, kButtonsY);
    shoot("login_register.png");
}

TEST_F(LoginScreen, TheTypedAccountAndPasswordGoToTheFacadeAndTheWaitShows) {
    press(kLoginX, kButtonsY);
    EXPECT_THAT(shownTexts(), ElementsAre("请填写账号密码"));
    EXPECT_THAT(facadeCalls(), IsEmpty()) << "nothing is sent without both";
    closeBoxes();

    type(kBoxX, kAccountY, "player@example");
    press(kLoginX, kButtonsY);
    EXPECT_THAT(shownTexts(), ElementsAre("请填写账号密码"));
    closeBoxes();

    // Seven characters typed, so seven stars in the label; the real text must not show.
    type(kBoxX, kPasswordY, "Secret7");
    EXPECT_EQ(layer()->passwordBox()->getLabel()->getString(), "*******");
    press(kLoginX, kButtonsY);
    const std::vector<std::string> calls = facadeCalls();
    // The trace joins the account straight to the call's name, with no separator.
    EXPECT_THAT(calls, ElementsAre("HttpServerManager::newLoginplayer@example"));
    EXPECT_THAT(calls, Not(testing::Contains(HasSubstr("Secret7")))) << "the password is never traced";
    EXPECT_THAT(shownTexts(), ElementsAre("操作中"));
    // 168 frames, three seconds.
    run(56 * 3);
    EXPECT_THAT(shownTexts(), ElementsAre("操作中")) << "nothing on this screen takes the wait away";
}

TEST_F(LoginScreen, QuickLoginAsksTheFacade) {
    // Nothing was typed before: quick login needs neither account nor password.
    press(240, kFastY);
    EXPECT_THAT(facadeCalls(), ElementsAre("HttpServerManager::login"));
}

TEST_F(LoginScreen, RegisterOpensOnePopupThatHoldsTheLoginBoxesUntilItCloses) {
    press(kRegisterX, kButtonsY);
    engine::Layer* popup = layer()->regLayer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPosition(), engine::Vec2(240, 400));
    // Called directly because the open popup covers the form. The same pointer afterwards shows
    // that the first popup was neither replaced nor doubled.
    layer()->regCallback(nullptr);
    EXPECT_EQ(layer()->regLayer(), popup) << "a second press opens no second popup";

    // The same tap starts editing at the end of this test, which proves that here it is the popup
    // that stops it and not a wrong point.
    runner.tap(kBoxX, kAccountY);
    EXPECT_FALSE(layer()->accountBox()->isEditing()) << "the login boxes take no taps under the popup";
    EXPECT_FALSE(layer()->accountBox()->isTouchEnabled());

    press(kCloseX, kCloseY);
    EXPECT_EQ(layer()->regLayer(), nullptr);
    EXPECT_TRUE(layer()->accountBox()->isTouchEnabled());
    runner.tap(kBoxX, kAccountY);
    EXPECT_TRUE(layer()->accountBox()->isEditing());
}

// One round of the registration popup. An empty input means its box is never tapped. The two lists
// are compared whole, so an empty sent list means that no facade call may happen.
struct RegisterCase {
    const char* name;
    std::string account, password, again;
    std::vector<std::string> shown;
    std::vector<std::string> sent;
};

TEST_F(LoginScreen, RegistrationNeedsAllThreeAndTwoEqualPasswords) {
    const RegisterCase cases[] = {
        {"nothing typed", "", "", "", {"请填写账号密码"}, {}},
        {"no confirmation", "new@example", "abc", "", {"请填写账号密码"}, {}},
        {"passwords differing in case", "new@example", "Abc", "abc", {"确认密码不一致"}, {}},
        {"all three, equal", "new@example", "abc", "abc", {"操作中"}, {"HttpServerManager::newRegnew@example"}},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(c.name);
        press(kRegisterX, kButtonsY);
        ASSERT_NE(layer()->regLayer(), nullptr);
        if (!c.account.empty()) type(kPopupBoxX, kNewAccountY, c.account);
        if (!c.password.empty()) type(kPopupBoxX, kNewPasswordY, c.password);
        if (!c.again.empty()) type(kPopupBoxX, kAgainY, c.again);
        press(240, kConfirmY);
        EXPECT_EQ(shownTexts(), c.shown);
        EXPECT_EQ(facadeCalls(), c.sent);
        // The message goes first, so that the tap on the popup's close button does not meet a box
        // lying over it.
        closeBoxes();
        press(kCloseX, kCloseY);
        // A new scene forgets what was typed.
        enter(kSceneStart);
        enter(kSceneLogin);
    }
}

TEST_F(LoginScreen, TheBackKeyDoesNothingHere) {
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchKeypad(engine::KeypadDispatcher::Key::Back);
    // As long as press() waits, so a delayed scene change would have had time to happen.
    run(13);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneLogin);
}

TEST_F(LoginScreen, TheStartScreenIsAPlainSceneWithOneEmptyLayer) {
    auto* scene = dynamic_cast<StartScene*>(enter(kSceneStart));
    ASSERT_NE(scene, nullptr);
    // Going up to engine::Scene first makes this the same run-time question that shownTexts() asks
    // of the current scene.
    EXPECT_EQ(dynamic_cast<BaseScene*>(static_cast<engine::Scene*>(scene)), nullptr) << "not on the scene base";
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* layer = dynamic_cast<StartLayer*>(scene->getChildren()[0].get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
