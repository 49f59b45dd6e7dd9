#pragma once
// The shop's free-gems tab, built hidden and never shown (its tab button is hidden): a share
// button that asks the share service to share the game's picture, and a hidden rating button
// built each time the tab would be shown.
#include "PageHolder.h"
#include "TabbedPages.h"

namespace engine {
class Menu;
}

class ShopFreeLayer : public TabPage {
public:
    static ShopFreeLayer* create();
    bool init() override;

    // The rating button built again (hidden).
    void initCall() override;
    void weixinCallback(engine::Ref* sender);
    void btnKFCallBack(engine::Ref*) {}

private:
    void initfree();

    PageHolder<engine::Menu> m_freeHolder;  // the share button, and the rating menu it rebuilds
};
