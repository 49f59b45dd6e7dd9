#include "ShopFreeLayer.h"

#include "ArtKit.h"
#include "PlenvoManager.h"
#include "ScreenSize.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

ShopFreeLayer* ShopFreeLayer::create() { return engine::createObject<ShopFreeLayer>(); }

bool ShopFreeLayer::init() {
    if (!TabPage::init()) return false;
    initfree();
    return true;
}

void ShopFreeLayer::initfree() {
    m_freeHolder = engine::Layer::create();
    m_freeHolder->setPosition(halfW(), halfH() + 120);
    addChild(m_freeHolder, 1);
    engine::Sprite* picture = ArtKit::image("shop_weixin_1");
    picture->setScale(0.8f);
    ArtKit::place(m_freeHolder, picture, {-60, 0}, 1);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(ArtKit::button("shop_weixin_btn", this, menu_selector(ShopFreeLayer::weixinCallback)));
    ArtKit::place(m_freeHolder, menu, {130, 0}, 2);
}

void ShopFreeLayer::initCall() {
    if (m_rateMenu) m_freeHolder->removeChild(m_rateMenu, true);
    engine::MenuItemSprite* rate =
        ArtKit::button("kefu_btn_pingfen", this, menu_selector(ShopFreeLayer::btnKFCallBack));
    rate->setPosition(halfW(), halfH() - 316.54f);
    m_rateMenu = engine::Menu::create();
    m_rateMenu->addChild(rate);
    m_rateMenu->setPosition(0, 0);
    m_rateMenu->setVisible(false);
    m_freeHolder->addChild(m_rateMenu, 11);
}

void ShopFreeLayer::weixinCallback(engine::Ref*) {
    PlenvoManager* share = Singleton<PlenvoManager>::GetInstance();
    share->setImgPath("assets/114x114.png");
    share->callWX();
}
