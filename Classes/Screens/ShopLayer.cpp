#include "ShopLayer.h"

#include "ArtKit.h"
#include "HttpServerManager.h"
#include "PbLayer.h"
#include "QKSoundManager.h"
#include "QuantityDialog.h"
#include "ScreenAlerts.h"
#include "ScreenSize.h"
#include "ShopFreeLayer.h"
#include "ShopPayLayer.h"
#include "ShopPropLayer.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

ShopLayer* ShopLayer::create() { return engine::createObject<ShopLayer>(); }

bool ShopLayer::init() {
    if (!BaseLayer::init()) return false;
    Singleton<HttpServerManager>::GetInstance()->shopTabFlag = false;
    setKeypadEnabled(true);
    PbLayer::setBaseLayer(this);
    PbLayer::createBg(kSceneShop);
    ArtKit::place(this, ArtKit::image("pet_cont_bg"), engine::Vec2(halfW(), halfH() - 95.795f), 1);

    m_propTabButton = ArtKit::tabButton("shop_btn_zs_1", "shop_btn_zs_2", this, menu_selector(ShopLayer::callProp));
    m_payTabButton = ArtKit::tabButton("shop_btn_prop_1", "shop_btn_prop_2", this, menu_selector(ShopLayer::callPay));
    m_freeTabButton =
        ArtKit::tabButton("shop_btn_freezs_1", "shop_btn_freezs_2", this, menu_selector(ShopLayer::callFree));
    m_freeTabButton->setVisible(false);
    const float row = halfH() + 224.91f;
    m_payTabButton->setPosition(halfW() - 135, row);
    m_propTabButton->setPosition(halfW(), row);
    m_freeTabButton->setPosition(halfW() + 135, row);
    m_tabMenu = engine::Menu::create();
    for (engine::MenuItemSprite* button : {m_propTabButton, m_payTabButton, m_freeTabButton})
        m_tabMenu->addChild(button);
    m_tabMenu->setPosition(0, 0);
    addChild(m_tabMenu, 1);

    m_freeLayer = ShopFreeLayer::create();
    m_pages.add(this, m_freeLayer, m_freeTabButton);
    m_payLayer = ShopPayLayer::create();
    m_pages.add(this, m_payLayer, m_payTabButton);
    m_propLayer = ShopPropLayer::create();
    m_pages.add(this, m_propLayer, m_propTabButton);
    m_pages.show(m_payLayer);
    m_currentTab = kOpened;
    return true;
}

// A top bar "+" whose bounce ends after a cell opened the quantity dialog switches tabs under
// it: the dialog goes first, giving the screen its input back, so it is never left hidden (or
// over a list built again) with the top bar off.
void ShopLayer::showTab(TabPage* page, int tab) {
    if (QuantityDialog* dialog = QuantityDialog::openOn(m_propLayer)) dialog->closeBuyLayer(nullptr);
    QKSoundManager::sharedManager()->playNews();
    m_currentTab = tab;
    m_pages.show(page);
}

void ShopLayer::callProp(engine::Ref*) { showTab(m_propLayer, kPropTab); }
void ShopLayer::callPay(engine::Ref*) { showTab(m_payLayer, kPayTab); }
void ShopLayer::callFree(engine::Ref*) { showTab(m_freeLayer, kPayTab); }

void ShopLayer::paySuccess(int gems) {
    ScreenAlerts::postText("buy_success");
    changeGold(Utility::intToString(gems));
    changeCoin(Utility::intToString(UserInfo::GetInstance()->getMyCoin()));
}

// Input stays off while the prop tab's quantity dialog is open, whoever asks (a box closed
// over it): the dialog turns it back on when it goes.
void ShopLayer::ssssetTouch(bool on) {
    if (!m_tabMenu) return;
    if (on && QuantityDialog::openOn(m_propLayer)) return;
    BaseLayer::ssssetTouch(on);
    m_tabMenu->setTouchEnabled(on);
    m_propLayer->setListInput(on);
}
