#pragma once
// The pet hub's pet-slot tab: for one hero at a time (the current hero at first, then the hero
// of a position chosen on the line-up strip above) its two pet slots, and below them a
// sideways list of the pets that can still go into a slot (not in one, and fighting). A tap on
// a pet in the list puts it into the hero's first free slot, a slot's "-" takes its pet out,
// and a locked second slot opens for 24 gems through the frame's gem purchase. Every change is
// saved at once and rebuilds the panel and the list. A slot marked taken that no pet fills is
// freed (in memory) when the panel is built; that panel stays empty until the next rebuild.
// The tab takes taps only while it shows.
#include <vector>

#include "LineupStrip.h"
#include "TabbedPages.h"
#include "engine/base/Ref.h"

namespace engine {
class ParticleSystem;
}
class scrollViewLayer2;

class PetChuzhanLayer : public TabPage, public LineupStripOwner {
public:
    static constexpr int kUnlockPrice = 24;
    // The list's cells, and the height above which a tap is not the list's.
    static constexpr float kCellWidth = 97.5f;
    static constexpr float kHighestTapY = 166.6f;

    static PetChuzhanLayer* create() { return engine::createObject<PetChuzhanLayer>(); }
    PetChuzhanLayer();
    bool init() override;

    // The panel and the list built again for the shown hero.
    void initCall() override;
    // Each part again, when it was built before.
    void refreshLeft();
    void refreshRight();
    void initChuzhanInfo();
    void createList();

    // A tap on the list (the point dictionary of its callback): the pet shown under it goes
    // into a slot.
    void getTouchp(engine::Ref* point);
    // Puts the pet of the key into the hero's first free slot, with the burst over that slot.
    void addBaobao(int key);
    void addBaobaoEnd(float);
    // The "-" of slot 1 or 2: the pet of the button's tab leaves it.
    void subBaobao_1(engine::Ref* sender);
    void subBaobao_2(engine::Ref* sender);
    // The lock of slot 2: the purchase that opens it.
    void goToUnlock(engine::Ref* sender);

    // The line-up strip's taps, prompt OK and purchase completion.
    void getBackT(engine::Ref* point);
    int getChuzhanKengMb(int openPositions) const { return LineupStrip::price(openPositions); }
    void addChuzhanKeng(engine::Ref* sender);
    void addChuzhanKeng2(float);

    int heroId() const { return m_heroId; }
    int linePosition() const { return m_linePosition; }
    engine::Layer* slotPanel() const { return m_slotPanel.get(); }
    scrollViewLayer2* listView() const { return m_listView; }
    // The pet keys of the list's cells, left to right.
    const std::vector<int>& listedKeys() const { return m_listedKeys; }
    const LineupStrip& strip() const { return m_strip; }

private:
    bool lineupTakesTaps() const override { return isVisibleWithAncestors(); }
    void lineupEmptySlotTapped(int slot) override;
    void lineupFilledSlotTapped(int slot, int hero) override;
    void lineupPositionBought() override;
    void dropPanel();
    // Draws slot 1 or 2 with its pet; false, with the slot freed, when no pet fills it.
    bool drawSlot(int slot);
    void drawLock();
    void undeploy(engine::Ref* sender, int slot);
    // Slot 2 of the hero opened, after its purchase.
    void unlocked(int hero);

    engine::Layer* m_contentLayer = nullptr;
    scrollViewLayer2* m_listView = nullptr;
    engine::RefPtr<engine::Layer> m_slotPanel;  // may be off the content (a repaired stale slot)
    engine::RefPtr<engine::ParticleSystem> m_deployEffect;
    std::vector<int> m_listedKeys;
    int m_heroId = 1;
    int m_linePosition = 1;
    LineupStrip m_strip;
};
