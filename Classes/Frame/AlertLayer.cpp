#include "AlertLayer.h"

#include "BaseCommand.h"
#include "BaseScene.h"
#include "ResourceManager.h"
#include "SpAnim.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace {
const engine::Color3B kTextColour(174, 80, 39);
const std::string& image(const char* key) { return ResourceManager::GetInstance()->getLocalImageString(key); }
}  // namespace

AlertLayer* AlertLayer::create() { return engine::createObject<AlertLayer>(); }

bool AlertLayer::init() {
    m_target = nullptr;
    m_selector = nullptr;
    m_open = false;
    return true;
}

engine::MenuItem* AlertLayer::button(const char* imageKey, engine::SEL_MenuHandler handler, const engine::Vec2& position) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(image(imageKey), image(imageKey), this, handler);
    if (!item) return nullptr;
    SpAnim::setScaleParam(item);
    item->setPosition(position);
    m_buttonMenu->addChild(item);
    return item;
}

// The offers of kinds 1 to 5 and the friend-ID field come with the shop and ranking screens;
// every kind has its title, message and the buttons of its callback case here.
void AlertLayer::CreateMsgBox(std::string title, std::string message, engine::Ref* target,
                              engine::SEL_MenuHandler selector, bool onlyOneBtn, AlertType type) {
    if (m_open) return;
    m_open = true;
    m_target = target;
    m_selector = selector;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(engine::Vec2(win.width / 2, win.height / 2));

    if (engine::Sprite* background = engine::Sprite::create(image(type == kAlertPlain ? "alert_bg" : "alert_bg2"))) {
        background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(background, 9);
    }
    if (engine::LabelTTF* label = engine::LabelTTF::create(title, "Arial", 25)) {
        label->setPosition(engine::Vec2(0, 29.155f));
        label->setColor(kTextColour);
        addChild(label, 15);
    }
    if (engine::LabelTTF* label = engine::LabelTTF::create(message, "Arial", 24, engine::Size(262.5f, 0),
                                                           engine::TextHAlignment::Center,
                                                           engine::TextVAlignment::Center)) {
        label->setPosition(engine::Vec2(0, type == kAlertPlain ? 24.99f : 83.3f));
        label->setColor(kTextColour);
        addChild(label, 15);
    }

    m_buttonMenu = engine::Menu::create();
    m_buttonMenu->setPosition(engine::Vec2(0, 0));
    addChild(m_buttonMenu, 12);
    const bool plain = type == kAlertPlain;
    const bool callback = target && selector;
    if (callback && onlyOneBtn) {
        button(plain ? "alert_qd_a" : "fuhuo_btn_cancel", menu_selector(AlertLayer::MsgBox_OK),
               engine::Vec2(0, plain ? -95.795f : -141.61f));
    } else if (callback) {
        button("alert_qd_a", menu_selector(AlertLayer::MsgBox_OK), engine::Vec2(0, plain ? -95.795f : -129.115f));
        button("btn_close", menu_selector(AlertLayer::MsgBox_Cancel),
               plain ? engine::Vec2(138.75f, 108.29f) : engine::Vec2(183.75f, 149.94f));
    } else {
        button(plain ? "alert_qd_a" : "fuhuo_btn_cancel", menu_selector(AlertLayer::MsgBox_Cancel),
               engine::Vec2(0, plain ? -95.795f : -129.115f));
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    scheduleOnce(schedule_selector(AlertLayer::setMenuP), 0.2f);
}

void AlertLayer::showAni() {
    setScale(0);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.3f, 1.0f)}));
}

void AlertLayer::setMenuP(float) {
    if (m_buttonMenu) m_buttonMenu->setTouchPriority(0);
}

void AlertLayer::close() {
    m_open = false;
    removeAllChildrenWithCleanup(true);
    m_buttonMenu = nullptr;
    if (BaseScene* scene = currentBaseScene("alert close")) scene->delAlert(this);
}

void AlertLayer::MsgBox_OK(engine::Ref* sender) {
    // Taken first: closing can destroy the box.
    engine::RefPtr<engine::Ref> target(m_target);
    const engine::SEL_MenuHandler selector = m_selector;
    engine::RefPtr<engine::Ref> pressed(sender);
    close();
    if (target && selector) (target.get()->*selector)(sender);
}

void AlertLayer::MsgBox_Cancel(engine::Ref*) { close(); }
