#pragma once
// The shop's prop-and-coin tab: seven cells, top down the shockwave and the heal potion (5
// gems each, bought by quantity in the quantity dialog) and five coin packs bought at once.
// A tap anywhere on a shown cell buys as its button does; a drag buys nothing, and nor does a
// tap outside the list's visible window. Every purchase spends its gems through the frame's
// gem purchase, which saves the whole record (the gems spent with the goods), then the shop's
// "buy_success" notice shows the new counters.
#include <vector>

#include "PageHolder.h"
#include "TabbedPages.h"
#include "engine/base/Geometry.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
class Menu;
}

class ShopPropLayer : public TabPage, public engine::ScrollViewDelegate {
public:
    // Tags of the offers: the two props, then the coin packs from 1000 coins up.
    enum Offer { kShockwave = 1, kHealPotion = 2, kFirstCoinPack = 3, kLastCoinPack = 7 };
    static constexpr int kCells = 7;

    static ShopPropLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The list built again, at its top, the buy buttons popping in (once the hall's sheets are
    // loaded; until then the "正在载入资源" overlay).
    void initCall() override;
    // The centre of cell i (1 lowest) in the list's content; the cell under a content height
    // (0 above the list).
    static engine::Vec2 getCellCcp(int index);
    static int getCellId(float y);
    static int coinsOf(int tag);
    static int priceOf(int tag);

    // A buy button: the offer its tag names.
    void goToBuy(engine::Ref* sender);
    // The list's own input (its taps, scrolling and buy buttons). On is refused while the
    // quantity dialog is open: the dialog gives it back when it goes.
    void setListInput(bool on);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::ScrollView* list() const { return m_listHolder.part(); }

private:
    void creatList();
    void refreshUi(float);
    void createCells();
    engine::Node* buildCell(int index);
    void buy(int tag);
    void openBuyLayer(int tag);
    // A purchase completed: what the offer reports, then the shop's notice.
    void bought(int tag, int count);

    bool m_listTouchOn = true;
    PageHolder<engine::ScrollView> m_listHolder;
    std::vector<engine::Menu*> m_buyMenus;  // children of the list's cells
    bool m_touchMoved = false;
    engine::Vec2 m_touchStart;
};
