#pragma once
// The shop's gem tab: the nine gem packs for money, dearest on top, each with a buy button
// that opens the Java side's payment window for the pack and returns at once. The tab
// credits nothing itself: the payment's answer does (GlobleUnits::paySuccess).
#include "PageHolder.h"
#include "TabbedPages.h"
#include "engine/base/Geometry.h"

class scrollViewLayer;

class ShopPayLayer : public TabPage {
public:
    static ShopPayLayer* create();
    bool init() override;

    // The list built again, scrolled to its top.
    void initCall() override;
    // The centre of pack i's cell in the list's content (1 lowest, 9 highest).
    static engine::Vec2 getCellCcp(int i);
    // A buy button: the payment of the pack its tag names.
    void goToPay(engine::Ref* sender);

    scrollViewLayer* list() const { return m_root.part(); }

private:
    void creatList();
    engine::Node* buildCell(int pack);

    PageHolder<scrollViewLayer> m_root;
};
