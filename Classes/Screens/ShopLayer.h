#pragma once
// The shop (scene 7): the page frame and a row of tabs over three pages. It opens on the gem
// tab (gems for money); the prop-and-coin tab sells props and coin packs for gems; the
// free-gems tab is built, with its button hidden, and nothing shows it. A tab button, and the
// top bar's coin and gem "+", show their tab and rebuild its list with the tab sound.
#include "BaseLayer.h"
#include "TabbedPages.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine
class ShopFreeLayer;
class ShopPayLayer;
class ShopPropLayer;

class ShopLayer : public BaseLayer {
public:
    // currentTab: 1 as opened, 2 the prop-and-coin tab, 3 the gem tab (or the free-gems tab).
    enum Tab { kOpened = 1, kPropTab = 2, kPayTab = 3 };

    static ShopLayer* create();
    bool init() override;

    // The tab buttons' callbacks; the sender is not read.
    void callProp(engine::Ref* sender);
    void callPay(engine::Ref* sender);
    void callFree(engine::Ref* sender);
    void goToPropLayer() override { callProp(nullptr); }
    void goToPayLayer() override { callPay(nullptr); }

    // A purchase done: the "buy_success" box, the gem counter at `gems`, the coin counter at the
    // player's coins.
    void paySuccess(int gems);
    // The top bar and the tab row together (nothing before the tab row is built).
    void ssssetTouch(bool on) override;

    int getCurrentTab() const { return m_currentTab; }
    ShopPayLayer* payLayer() const { return m_payLayer; }
    ShopPropLayer* propLayer() const { return m_propLayer; }
    ShopFreeLayer* freeLayer() const { return m_freeLayer; }

private:
    void showTab(TabPage* page, int tab);

    ShopPropLayer* m_propLayer = nullptr;
    ShopPayLayer* m_payLayer = nullptr;
    ShopFreeLayer* m_freeLayer = nullptr;
    int m_currentTab = kOpened;
    engine::MenuItemSprite* m_propTabButton = nullptr;
    engine::MenuItemSprite* m_payTabButton = nullptr;
    engine::MenuItemSprite* m_freeTabButton = nullptr;
    engine::Menu* m_tabMenu = nullptr;
    TabbedPages m_pages;
};
