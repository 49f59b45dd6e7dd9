#pragma once
// The upgrade screen: the page chrome of scene 8, the line-up strip, the upgrade page of one
// hero (the current hero at entry, then the hero of a chosen position) with its two level-up
// buttons, and three distance records, set once at entry. The back key returns to the hall.
#include "BaseLayer.h"
#include "LevelUp.h"
#include "LineupStrip.h"

class UserinfoLayer : public BaseLayer, public LineupStripOwner {
public:
    static UserinfoLayer* create() { return engine::createObject<UserinfoLayer>(); }
    UserinfoLayer();
    bool init() override;

    // Replaces the page on show with hero 1 to 7's.
    void createAtkAndHp(int hero);
    // The level-up buttons; the hero is the button's tag.
    void atkLvUp(engine::Ref* sender);
    void hpLvUp(engine::Ref* sender);
    // The burst over the block just raised: 1 attack, anything else health.
    void adLvupSp(int k);

    // The line-up strip: its taps (a filled position shows its hero's page, an empty one leads
    // to the hero list), the price of the next position, the prompt's OK, the completion.
    void getBackT(engine::Ref* point);
    int getChuzhanKengMb(int openPositions) const { return LineupStrip::price(openPositions); }
    void addChuzhanKeng(engine::Ref* sender);
    void addChuzhanKeng2(float);

    engine::Node* getPage() const { return m_page; }
    int getSelectedPosition() const { return m_selectedPosition; }
    const LineupStrip& strip() const { return m_strip; }

private:
    void lineupEmptySlotTapped(int slot) override;
    void lineupFilledSlotTapped(int slot, int hero) override;
    void lineupPositionBought() override;
    void addRecords();
    void levelUp(engine::Ref* sender, LevelStat stat);

    engine::Node* m_page = nullptr;
    int m_selectedPosition = 1;
    LineupStrip m_strip;
};
