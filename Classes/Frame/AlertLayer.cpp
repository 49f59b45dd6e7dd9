/*
 * Lays out a modal box for each alert kind and handles its taps through to closing, buying or
 * adding a friend. CreateMsgBox builds the content once and sets the open flag; a timer then sets
 * the menus' touch priorities. Handlers that close the box go through clear, which drops the
 * content, then leaveAlertLayer, which takes the box off the scene, so whatever they need
 * afterwards is held or copied first. The item and recharge handlers leave the box open. A typed
 * friend ID is left in UserInfo's friendIdInput rather than passed to the target.
 */
#include "AlertLayer.h"

#include <climits>
#include <cstdlib>

#include "ArtKit.h"
#include "BaseCommand.h"
#include "BaseLayer.h"
#include "BaseScene.h"
#include "CounterRefresh.h"
#include "DataManager.h"
#include "FrameDataHost.h"
#include "GemSpend.h"
#include "HttpServerManager.h"
#include "JavaBridge.h"
#include "KeyWordFilter.h"
#include "QKSoundManager.h"
#include "RankInfo.h"
#include "SceneManager.h"
#include "UserInfo.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Director.h"
#include "engine/label/LabelAtlas.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"

using namespace engine;

namespace {

const Color3B kTextColour(174, 80, 39);
const char* const kIdPlaceholder = "点击输入用户ID号";
constexpr float kOfferRow = -33.32f;
constexpr int kCoinPackCoins = 11000, kCoinPackGems = 10, kItemGems = 5, kRechargeItem = 9;
// The field shows at most this many bytes of a text with a digit before the next character.
constexpr size_t kIdFieldBytes = 12;

// Draws a number from a strip of w by h cells, where first is the character in the first cell. A
// label that cannot be made is skipped.
void addDigits(Node* parent, const std::string& text, const char* strip, int w, int h, char first, const Vec2& at,
               const Vec2& anchor, int z) {
    if (LabelAtlas* label = ArtKit::digits(text, strip, w, h, first)) {
        label->setAnchorPoint(anchor);
        ArtKit::place(parent, label, at, z);
    }
}

// The typed text's leading digits as a number; beyond the int range it stays at the limit.
int32_t leadingNumber(const std::string& text) {
    // strtoll stops at the first non-digit, so "12ab" gives 12 and "ab" gives 0. The wider type
    // lets the clamp see an overflow: 99999999999 becomes 2147483647.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value);
}

bool hasDigitOrIsEmpty(const std::string& text) {
    if (text.empty()) return true;
    KeyWordFilter filter;
    filter.init();
    const bool match = filter.isMatch("[0-9]", text);
    filter.close();
    return match;
}

}  // namespace

AlertLayer* AlertLayer::create() { return createObject<AlertLayer>(); }

bool AlertLayer::init() {
    m_target = nullptr;
    m_selector = nullptr;
    m_open = false;
    return true;
}

MenuItem* AlertLayer::button(Menu* menu, const char* imageKey, SEL_MenuHandler handler, const Vec2& position) {
    MenuItem* item = ArtKit::button(imageKey, this, handler);
    item->setPosition(position);
    menu->addChild(item);
    return item;
}

void AlertLayer::CreateMsgBox(std::string title, std::string message, Ref* target, SEL_MenuHandler selector,
                              bool onlyOneBtn, AlertType type) {
    if (m_open) return;
    m_open = true;
    m_buttonMenu = m_inputMenu = nullptr;
    m_textField = nullptr;
    // Kept as a plain pointer without a retain, so the target has to stay alive until the box
    // closes.
    m_target = target;
    m_selector = selector;
    m_type = type;
    m_title = title;
    m_message = message;
    const Size win = Director::getInstance()->getWinSize();
    setPosition(Vec2(win.width / 2, win.height / 2));

    // The four offer kinds take the other background and lift the message from 24.99 to 83.3,
    // which leaves the middle free for the offer row at -33.32.
    const bool offer =
        type == kAlertBuyCoins || type == kAlertRecharge || type == kAlertBuyShockwave || type == kAlertBuyHeal;
    Sprite* background = ArtKit::image(offer ? "alert_bg2" : "alert_bg");
    ArtKit::place(this, background, Vec2(), 9);
    if (LabelTTF* label = LabelTTF::create(title, "Arial", 25)) {
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setPosition(Vec2(0, 29.155f));
        label->setColor(kTextColour);
        addChild(label, 15);
    }
    if (LabelTTF* label =
            LabelTTF::create(message, "Arial", 24, Size(262.5f, 0), TextHAlignment::Center, TextVAlignment::Center)) {
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setPosition(Vec2(0, offer ? 83.3f : 24.99f));
        label->setColor(kTextColour);
        addChild(label, 15);
    }

    if (type == kAlertBuyCoins)
        buildCoinOffer();
    else if (offer)
        buildItemOffer(type);
    // The friend box brings its own menu with Cancel and OK, so onlyOneBtn has no effect on it.
    if (type == kAlertFriendId) {
        buildFriendInput(background);
    } else {
        buildButtons(type == kAlertPlain, target && selector, onlyOneBtn, type);
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    scheduleOnce(schedule_selector(AlertLayer::setMenuP), 0.2f);
}

// The amounts drawn here are literal text: "11000" and "10" must change together with
// kCoinPackCoins and kCoinPackGems, which goToBuyGB credits and charges.
void AlertLayer::buildCoinOffer() {
    const float y = kOfferRow;
    ArtKit::place(this, ArtKit::image("pet_cell_bg_1"), Vec2(0, y), 14);
    ArtKit::place(this, ArtKit::image("pet_cell_t_1"), Vec2(-150, y), 15);
    ArtKit::place(this, ArtKit::image("shop_biggb"), Vec2(-150, y), 16);
    addDigits(this, "11000", "shop_num_1", 19, 28, '0', Vec2(-105, y), Vec2(0, 0.5f), 15);
    ArtKit::place(this, ArtKit::image("shop_mb"), Vec2(30, y), 16);
    addDigits(this, "10", "pet_lv_num", 17, 21, '/', Vec2(67.5f, y), Vec2(0.5f, 0.5f), 16);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 20);
    button(menu, "shop_btn_buy", menu_selector(AlertLayer::goToBuyGB), Vec2(142.5f, y));
}

// One row serves three kinds. Recharge draws "20" and "360", the two battle items "1" and "5"; the
// latter pair has to agree with the single increment and kItemGems in buyItem.
void AlertLayer::buildItemOffer(AlertType type) {
    const float y = kOfferRow;
    const bool recharge = type == kAlertRecharge;
    ArtKit::place(this, ArtKit::image("shop_cell_bg"), Vec2(0, y), 11);
    if (recharge) {
        ArtKit::place(this, ArtKit::image("shop_Y"), Vec2(-183.75f, y), 12);
    } else {
        Sprite* item = ArtKit::frame(type == kAlertBuyShockwave ? "prop_5_0000.png" : "prop_6_0000.png");
        item->setScale(0.6f);
        ArtKit::place(this, item, Vec2(-183.75f, y), 12);
    }
    addDigits(this, recharge ? "20" : "1", "shop_num_1", 19, 28, '0', Vec2(-172.5f, y), Vec2(0, 0.5f), 12);
    ArtKit::place(this, ArtKit::image("shop_D"), Vec2(-105, y), 12);
    ArtKit::place(this, ArtKit::image("shop_mb"), Vec2(-82.5f, y), 12);
    addDigits(this, recharge ? "360" : "5", "shop_num_1", 19, 28, '0', Vec2(-67.5f, y), Vec2(0, 0.5f), 12);
    Sprite* badge = ArtKit::image("shop_390");
    badge->setVisible(false);
    ArtKit::place(this, badge, Vec2(52.5f, y), 12);

    Menu* menu = Menu::create();
    menu->setPosition(Vec2(150, y));
    addChild(menu, 12);
    SEL_MenuHandler buy = recharge                     ? menu_selector(AlertLayer::goToBuyMB)
                          : type == kAlertBuyShockwave ? menu_selector(AlertLayer::goToBuyCHONGFENG)
                                                       : menu_selector(AlertLayer::goToBuyBUxue);
    button(menu, recharge ? "shop_btn_cz" : "shop_btn_buy", buy, Vec2(0, 0))->setTag(1);
}

void AlertLayer::buildFriendInput(Sprite* background) {
    // The background is already a child of the box, so its image is swapped in place and its z
    // order of 9 stays. It moves down 80 only when the new image loads.
    if (background && background->initWithFile(ArtKit::file("rank_sbg"))) background->setPosition(Vec2(0, -80));
    m_inputMenu = Menu::create();
    m_inputMenu->setPosition(Vec2(0, 73.304f));
    addChild(m_inputMenu, 11);
    button(m_inputMenu, "addF_c", menu_selector(AlertLayer::inputID), Vec2(0, 0));

    m_textField = TextFieldTTF::textFieldWithPlaceHolder(kIdPlaceholder, Size(262.5f, 33.32f), TextHAlignment::Center,
                                                         "Arial", 24);
    if (m_textField) {
        m_textField->setDelegate(this);
        m_textField->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_textField->setPosition(Vec2(0, 106.624f));
        addChild(m_textField, 13);
    }
    if (LabelTTF* own = LabelTTF::create("( 我的ID号: " + UserInfo::GetInstance()->shownId + " )", "Arial", 24)) {
        own->setAnchorPoint(Vec2(0.5f, 0.5f));
        own->setPosition(Vec2(0, 52.479f));
        addChild(own, 15);
    }
    ArtKit::place(this, ArtKit::image("rank_acFriend"), Vec2(0, -212.415f), 10);

    m_buttonMenu = Menu::create();
    m_buttonMenu->setPosition(Vec2(0, 0));
    addChild(m_buttonMenu, 12);
    button(m_buttonMenu, "fuhuo_btn_cancel", menu_selector(AlertLayer::MsgBox_Cancel), Vec2(-75, -1.666f));
    button(m_buttonMenu, "alert_qd_a", menu_selector(AlertLayer::MsgBox_OK), Vec2(75, -1.666f));

    // Two draws from the global ranking; both may show one player, and key 0 is never drawn.
    const RankList ranking = RankInfo::GetInstance()->getGlobalRank();
    for (int row = 0; row < 2; ++row) {
        // The remainder 0 to 29 plus 1 gives keys 1 to 30. A key the ranking lacks leaves its slot
        // blank, so the box shows zero to two players.
        const auto entry = ranking.find(static_cast<int>(lrand48() % 30 + 1));
        if (entry == ranking.end() || !entry->second) continue;
        addPlayerRow(row, entry->second->uuid, entry->second->rankAv, entry->second->rankName);
    }
}

void AlertLayer::addPlayerRow(int row, int uuid, int avatar, const std::string& name) {
    Layer* line = Layer::create();
    // Rows go downwards: row 0 sits at -300 * 0.833 = -249.9 and row 1 at -430 * 0.833 = -358.19.
    line->setPosition(Vec2(0, static_cast<float>(row * -130 - 300) * 0.833f));
    addChild(line, 13);
    ArtKit::place(line, ArtKit::image("rank_line"), Vec2(0, 14.994f), 2);
    const std::string avatarKey = "honnor_av_" + std::to_string(avatar == 0 ? 1 : avatar);
    ArtKit::place(line, ArtKit::image(avatarKey), Vec2(-105, 66.64f), 2);
    if (LabelTTF* label = LabelTTF::create(name, "Arial", 25)) {
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(-30, 91.63f));
        line->addChild(label, 2);
    }
    Menu* menu = Menu::create();
    menu->setPosition(Vec2(112.5f, 54.145f));
    line->addChild(menu, 3);
    button(menu, "pet_chuzhan_+", menu_selector(AlertLayer::addFriend), Vec2(0, 0))->setTag(uuid);
}

// callback tells whether both a target and a selector were given. With them, the box gets one
// button that runs MsgBox_OK, or that button and a close button. Without them it gets a single
// closing button whatever onlyOneBtn says; for the two battle items that button is MsgBox_Cancel1,
// so the battle resumes.
void AlertLayer::buildButtons(bool plain, bool callback, bool onlyOneBtn, AlertType type) {
    m_buttonMenu = Menu::create();
    m_buttonMenu->setPosition(Vec2(0, 0));
    addChild(m_buttonMenu, 12);
    if (callback && onlyOneBtn) {
        button(m_buttonMenu, plain ? "alert_qd_a" : "fuhuo_btn_cancel", menu_selector(AlertLayer::MsgBox_OK),
               Vec2(0, plain ? -95.795f : -141.61f));
    } else if (callback) {
        button(m_buttonMenu, "alert_qd_a", menu_selector(AlertLayer::MsgBox_OK), Vec2(0, plain ? -95.795f : -129.115f));
        button(m_buttonMenu, "btn_close", menu_selector(AlertLayer::MsgBox_Cancel),
               plain ? Vec2(138.75f, 108.29f) : Vec2(183.75f, 149.94f));
    } else {
        const bool battleItem = type == kAlertBuyShockwave || type == kAlertBuyHeal;
        button(m_buttonMenu, plain ? "alert_qd_a" : "fuhuo_btn_cancel",
               battleItem ? menu_selector(AlertLayer::MsgBox_Cancel1) : menu_selector(AlertLayer::MsgBox_Cancel),
               Vec2(0, plain ? -95.795f : -129.115f));
    }
}

void AlertLayer::showAni() {
    setScale(0);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    runAction(Sequence::create({ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.3f, 1.0f)}));
}

// The box may close within the 0.2 s wait; clear has then nulled both menus, hence the checks.
// Only the friend box has an input menu.
void AlertLayer::setMenuP(float) {
    if (m_buttonMenu) m_buttonMenu->setTouchPriority(0);
    if (m_inputMenu) m_inputMenu->setTouchPriority(2);
}

// The menus and the field go with the children, so the pointers to them are nulled here. m_target
// and m_selector are left as they were.
void AlertLayer::clear() {
    m_open = false;
    removeAllChildrenWithCleanup(true);
    m_buttonMenu = m_inputMenu = nullptr;
    m_textField = nullptr;
}

void AlertLayer::leaveAlertLayer() {
    if (BaseScene* scene = currentBaseScene("alert close")) scene->delAlert(this);
}

void AlertLayer::close() {
    clear();
    leaveAlertLayer();
}

// Acts on just the four screens listed, and only when the scene's base layer is a BaseLayer;
// elsewhere, the battle included, it does nothing.
void AlertLayer::giveTouchBack() {
    switch (SceneManager::getCurrentSceneId()) {
        case kScenePet:
        case kSceneShop:
        case kSceneChar:
        case kSceneHonnor:
            if (BaseScene* scene = currentBaseScene("alert close"))
                if (auto* screen = dynamic_cast<BaseLayer*>(scene->getBaseLayer())) screen->ssssetTouch(true);
            break;
        default: break;
    }
}

void AlertLayer::MsgBox_OK(Ref* sender) {
    if (m_textField) m_textField->detachWithIME();
    // Taken first: closing can destroy the box and the pressed button.
    RefPtr<Ref> target(m_target);
    const SEL_MenuHandler selector = m_selector;
    RefPtr<Ref> pressed(sender);
    RefPtr<AlertLayer> self(this);
    close();
    // Runs last, with the box already off the layer, so a popOne alert posted by the selector is
    // not dropped on this box's account. pressed keeps sender valid for the call.
    if (target && selector) (target.get()->*selector)(sender);
}

void AlertLayer::MsgBox_Cancel(Ref*) {
    // delAlert may drop the last reference to the box while its own methods still run; self keeps
    // it alive until the return.
    RefPtr<AlertLayer> self(this);
    clear();
    giveTouchBack();
    leaveAlertLayer();
}

// As the others close, then the battle goes on when its HUD is on the stage.
void AlertLayer::MsgBox_Cancel1(Ref* sender) {
    MsgBox_Cancel(sender);
    // The box may be gone by now, so no member may be touched from here on.
    FrameDataHost::shared()->resumeBattle();
}

// The screen that posted the friend-id box gets its list taps back, as from the close button.
void AlertLayer::addFriend(Ref* sender) {
    auto* pressed = dynamic_cast<Node*>(sender);
    // Read before clear, which removes the button that carries the tag. A sender that is not a
    // Node gives 0.
    const int uuid = pressed ? pressed->getTag() : 0;
    RefPtr<AlertLayer> self(this);
    clear();
    giveTouchBack();
    leaveAlertLayer();
    Singleton<HttpServerManager>::GetInstance()->addFriend(uuid);
}

void AlertLayer::inputID(Ref*) {
    QKSoundManager::sharedManager()->playUiButton();
    if (!m_textField) return;
    m_textField->attachWithIME();
    m_textField->setString("");
    // Has to be emptied along with the field, or a new ID would be appended to the last one: 12
    // and then 34 would be read as 1234.
    m_typed.clear();
}

bool AlertLayer::onTextFieldInsertText(TextFieldTTF* sender, const char* text, std::size_t length) {
    const std::string inserted(text ? text : "", text ? length : 0);
    if (!inserted.empty() && inserted[0] == '\n') return false;
    // Collects the whole input, while the field's own string is cut to 12 bytes, so the number is
    // parsed from here: "12" followed by "3" gives 123.
    m_typed += inserted;
    std::string current = sender->getString();
    if (hasDigitOrIsEmpty(current)) {
        if (current.size() > kIdFieldBytes) current.resize(kIdFieldBytes);
        sender->setString(current);
        UserInfo::GetInstance()->friendIdInput = leadingNumber(m_typed);
    } else {
        // Field text without a digit brings the placeholder back and leaves friendIdInput as it
        // was.
        sender->setPlaceHolder(kIdPlaceholder);
    }
    return false;
}

void AlertLayer::goToBuyGB(Ref* sender) {
    QKSoundManager::sharedManager()->playUiButton();
    RefPtr<AlertLayer> self(this);
    // The box closes before the gems are checked, so it goes even when they do not suffice.
    MsgBox_Cancel(sender);
    if (!GemSpend::afford(kCoinPackGems)) return;
    // The purchase outlives the box, which is gone already.
    GemSpend::start(nullptr, kCoinPackGems, GemSpend::Timeout::BuyFail, [] {
        DataManager::GetInstance()->local_coinAdd(kCoinPackCoins, true);
        // Looked up when the purchase completes, as the player may have changed screens meanwhile.
        // In the battle and the hall refreshCounters gets null.
        const SceneID scene = SceneManager::getCurrentSceneId();
        BaseScene* current = scene == kSceneBattle || scene == kSceneHall ? nullptr : currentBaseScene("coin purchase");
        refreshCounters(current ? current->getBaseLayer() : nullptr);
    });
}

void AlertLayer::goToBuyMB(Ref*) { callpay(kRechargeItem); }

// count refers straight to the item's field in UserInfo. Without enough gems nothing changes;
// otherwise the gems are taken, the item is added, and achiveUserInfo runs with the new count in
// place. The box stays open, so a further tap buys one more.
void AlertLayer::buyItem(int32_t& count) {
    if (!GemSpend::afford(kItemGems)) return;
    Singleton<HttpServerManager>::GetInstance()->subNowMb(kItemGems);
    ++count;
    DataManager::GetInstance()->achiveUserInfo();
}

void AlertLayer::goToBuyCHONGFENG(Ref*) { buyItem(UserInfo::GetInstance()->item5); }
void AlertLayer::goToBuyBUxue(Ref*) { buyItem(UserInfo::GetInstance()->item6); }
