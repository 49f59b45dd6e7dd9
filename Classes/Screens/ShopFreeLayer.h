#pragma once
// The shop's free-gems tab, built hidden and never shown (its tab button is hidden): a share
// button that asks the share service to share the game's picture, and a hidden rating button
// built each time the tab would be shown.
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

    engine::Layer* m_freeHolder = nullptr;
    engine::Menu* m_rateMenu = nullptr;
};
