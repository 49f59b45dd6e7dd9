/*
 * Builds a page with a share button, made once by initfree, and a rating menu, made by each
 * initCall. Both hang from m_freeHolder, which initfree attaches, so init has to run before
 * initCall.
 */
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
    m_freeHolder.attach(this);
    engine::Layer* holder = m_freeHolder.layer();
    // The picture and the share button are placed relative to this point, 60 to its left and 130
    // to its right.
    holder->setPosition(halfW(), halfH() + 120);
    engine::Sprite* picture = ArtKit::image("shop_weixin_1");
    picture->setScale(0.8f);
    ArtKit::place(holder, picture, {-60, 0}, 1);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(ArtKit::button("shop_weixin_btn", this, menu_selector(ShopFreeLayer::weixinCallback)));
    ArtKit::place(holder, menu, {130, 0}, 2);
}

void ShopFreeLayer::initCall() {
    engine::MenuItemSprite* rate =
        ArtKit::button("kefu_btn_pingfen", this, menu_selector(ShopFreeLayer::btnKFCallBack));
    rate->setPosition(halfW(), halfH() - 316.54f);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(rate);
    menu->setPosition(0, 0);
    menu->setVisible(false);
    m_freeHolder.show(menu, 11);
}

void ShopFreeLayer::weixinCallback(engine::Ref*) {
    PlenvoManager* share = Singleton<PlenvoManager>::GetInstance();
    // callWX takes no argument, so the picture's path is set first.
    share->setImgPath("assets/114x114.png");
    share->callWX();
}
