/*
 * Collects typed text and passes it to the game-server facade. Each edit box reports its changes
 * to editBoxTextChanged(), which files the text in a string chosen by the box's tag; the button
 * handlers read those strings and do not ask the boxes. Login and registration check their
 * strings, send the request and then show the busy overlay, while quick login sends its request
 * without input. The registration popup exists only between openRegLayer() and closeRegLayer(),
 * and m_regLayer being null means it is closed.
 */
#include "LoginLayer.h"

#include "AlertCommand.h"
#include "ArtKit.h"
#include "HttpServerManager.h"
#include "LoadingCommand.h"
#include "ScreenSize.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"

using ArtKit::place;
using engine::Vec2;

namespace {

// The tags are the only link between a box and its string, so a new box needs a tag here and a
// case in editBoxTextChanged().
enum BoxTag { kAccount = 1, kPassword = 2, kNewAccount = 11, kNewPassword = 12, kPasswordAgain = 13 };

const char* const kFillIn = "请填写账号密码";
const char* const kMismatch = "确认密码不一致";

engine::MenuItem* addButton(engine::Menu* menu, const char* key, const Vec2& at, engine::Ref* target,
                            engine::SEL_MenuHandler handler) {
    engine::MenuItem* item = ArtKit::button(key, target, handler);
    item->setPosition(at);
    menu->addChild(item);
    return item;
}

engine::Menu* newMenu() {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Vec2(0, 0));
    return menu;
}

}  // namespace

LoginLayer* LoginLayer::create() { return engine::createObject<LoginLayer>(); }

bool LoginLayer::init() {
    if (!BaseLayer::init()) return false;
    place(this, ArtKit::image("login_bg"), {halfW(), halfH()}, 1);
    place(this, ArtKit::frame("first_logo.png"), {halfW(), float(SCREEN_HIGH) - 108.29f}, 5);
    // Either box may be null when its background cannot be made, and the screen is still built
    // without it.
    m_accountBox = addBox(this, engine::Size(300, 40), {halfW() - 112.5f, halfH() + 106.624f}, kAccount, false);
    m_passwordBox = addBox(this, engine::Size(300, 40), {halfW() - 112.5f, halfH() + 47.481f}, kPassword, true);

    engine::Menu* menu = newMenu();
    addButton(menu, "login_login", {halfW() + 75, halfH() - 83.3f}, this, menu_selector(LoginLayer::loginCallback));
    addButton(menu, "login_reg", {halfW() - 75, halfH() - 83.3f}, this, menu_selector(LoginLayer::regCallback));
    addButton(menu, "login_fast", {halfW(), halfH() - 166.6f}, this, menu_selector(LoginLayer::fastLoginCallback));
    addChild(menu, 4);
    return true;
}

engine::EditBox* LoginLayer::addBox(engine::Node* parent, const engine::Size& size, const Vec2& at, int tag,
                                    bool password) {
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(ArtKit::file("roundRect"));
    // The box is built around the background, so it is not attempted without one.
    engine::EditBox* box = background ? engine::EditBox::create(size, background) : nullptr;
    if (!box) return nullptr;
    box->setFontColor(engine::Color3B(255, 0, 0));
    box->setPlaceHolder("点击输入");
    box->setMaxLength(20);
    if (password) {
        box->setInputFlag(engine::EditBoxInputFlag::Password);
    } else {
        box->setInputFlag(engine::EditBoxInputFlag::Sensitive);
        box->setInputMode(engine::EditBoxInputMode::EmailAddress);
    }
    box->setReturnType(engine::KeyboardReturnType::Done);
    box->setDelegate(this);
    // The anchor is the middle of the left edge, so `at` is where the box starts: the 300-wide
    // login boxes run from halfW() - 112.5 to halfW() + 187.5.
    box->setAnchorPoint(Vec2(0, 0.5f));
    box->setTag(tag);
    place(parent, box, at, 3);
    return box;
}

void LoginLayer::tell(const char* message) {
    AlertCommand::create()->postOB("", message, nullptr, nullptr, true, false, kAlertPlain);
}

void LoginLayer::showBusy() { LoadingCommand::create()->postOB_ON("操作中"); }

void LoginLayer::loginCallback(engine::Ref*) {
    // Only emptiness is tested here; any other text goes to the server as typed.
    if (m_account.empty() || m_password.empty()) {
        tell(kFillIn);
        return;
    }
    Singleton<HttpServerManager>::GetInstance()->newLogin(m_account, m_password);
    showBusy();
}

void LoginLayer::regCallback(engine::Ref*) {
    openRegLayer();
    // The login boxes lie under the popup, and with their touch left on they could still be tapped
    // while it is open. closeRegLayer() turns them on again.
    setLoginBoxesTouch(false);
}

void LoginLayer::openRegLayer() {
    // One popup at a time: a second call while it is open changes nothing.
    if (m_regLayer) return;
    m_regLayer = engine::Layer::create();
    // With the layer at the screen's centre, the popup's pieces are placed by offsets from it,
    // such as {0, 0} for the background.
    m_regLayer->setPosition(Vec2(halfW(), halfH()));
    addChild(m_regLayer, 4);
    place(m_regLayer, ArtKit::image("login_reg_bg"), {0, 0}, 1);
    // The popup's boxes are not kept in members; their text arrives through the delegate, and they
    // go when the popup is removed.
    addBox(m_regLayer, engine::Size(150, 30), {-37.5f, 74.97f}, kNewAccount, false);
    addBox(m_regLayer, engine::Size(150, 30), {-37.5f, 16.66f}, kNewPassword, true);
    addBox(m_regLayer, engine::Size(150, 30), {-37.5f, -37.485f}, kPasswordAgain, true);
    engine::Menu* menu = newMenu();
    addButton(menu, "btn_close", {135, 124.95f}, this, menu_selector(LoginLayer::closeRegLayer));
    addButton(menu, "login_reg_qd", {0, -112.455f}, this, menu_selector(LoginLayer::gotoRgeCallback));
    m_regLayer->addChild(menu, 4);
}

void LoginLayer::closeRegLayer(engine::Ref*) {
    if (!m_regLayer) return;
    m_regLayer->removeFromParentAndCleanup(true);
    // The pointer must be cleared with the removal: openRegLayer() would otherwise take the popup
    // as still open and return at once.
    m_regLayer = nullptr;
    setLoginBoxesTouch(true);
}

void LoginLayer::gotoRgeCallback(engine::Ref*) {
    // Emptiness is tested before the comparison, because two empty passwords are equal and would
    // pass as a match.
    if (m_newAccount.empty() || m_newPassword.empty() || m_passwordAgain.empty()) {
        tell(kFillIn);
        return;
    }
    // The match must be exact: "abc1" and "Abc1" are refused, and the popup stays open for
    // correction.
    if (m_newPassword != m_passwordAgain) {
        tell(kMismatch);
        return;
    }
    Singleton<HttpServerManager>::GetInstance()->newReg(m_newAccount, m_newPassword);
    showBusy();
}

// Neither the typed strings nor the busy overlay are involved here, unlike in the other two
// requests.
void LoginLayer::fastLoginCallback(engine::Ref*) { Singleton<HttpServerManager>::GetInstance()->login(); }

void LoginLayer::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    // Runs for the login boxes and the popup's alike, since addBox() makes this layer the delegate
    // of each. A tag without a case is ignored.
    switch (box->getTag()) {
        case kAccount: m_account = text; break;
        case kPassword: m_password = text; break;
        case kNewAccount: m_newAccount = text; break;
        case kNewPassword: m_newPassword = text; break;
        case kPasswordAgain: m_passwordAgain = text; break;
        default: break;
    }
}

void LoginLayer::setLoginBoxesTouch(bool on) {
    // addBox() can return null, so each box is tested before use.
    for (engine::EditBox* box : {m_accountBox, m_passwordBox})
        if (box) box->setTouchEnabled(on);
}
