#pragma once
// The hero list (scene 9): the page frame, the line-up strip at the top and one row per listed
// hero (1, 4, 5, 6, 7, then 2 and 3 while either is owned). A tap on an owned hero's row puts
// it into the line-up or takes it out (both saved); a tap on a locked hero's row offers it for
// gems, and the confirmation's OK buys the hero it named, at the price it named.
#include "BaseLayer.h"
#include "LineupStrip.h"
#include "engine/base/Geometry.h"
#include "engine/widgets/ScrollView.h"

class CharLayer : public BaseLayer, public engine::ScrollViewDelegate, public LineupStripOwner {
public:
    static CharLayer* create();
    CharLayer();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The strip and the list, the list scrolled to the offset (kept within the list).
    void createCharLayer(const engine::Vec2& offset);
    // Builds both again from the record, keeping the list where it was scrolled.
    void recreateCharLayer();
    // The centre of a hero's row in the list's content; the hero of the row at a content height
    // (0 for none).
    engine::Vec2 getCellCcp(int hero) const;
    int getCellId(float y) const;
    // The top bar's buttons and the list's scrolling; row taps and the strip stay on.
    void ssssetTouch(bool on) override;

    // The hero purchase: the confirmation's OK, the completion once the gems are spent, the
    // end of a wait that ran out (5 s).
    void chooseCharCB1(engine::Ref* sender);
    void chooseCharCallbackkk(float);
    void coveTouch(float);

    // The line-up strip: its taps, the price of the next position, the prompt's OK, the
    // purchase's completion.
    void getBackT(engine::Ref* point);
    int getChuzhanKengMb(int openPositions) const { return LineupStrip::price(openPositions); }
    void addChuzhanKeng(engine::Ref* sender);
    void addChuzhanKeng2(float);

    // The hero's price in gems (0 for hero 1), its name.
    static int price(int hero);
    static const char* name(int hero);
    int rowCount() const { return m_rowCount; }
    engine::ScrollView* list() const { return m_list; }
    const LineupStrip& strip() const { return m_strip; }

private:
    struct HeroOffer {
        int hero = 0;
        int price = 0;
    };
    void lineupPromptShown() override { ssssetTouch(false); }
    void lineupPositionBought() override;
    engine::Node* buildRow(int hero);
    void tapRow(int hero);
    void offerHero(int hero);

    engine::Layer* m_holder = nullptr;
    int m_rowCount = 5;
    float m_rowHeight = 0;
    engine::ScrollView* m_list = nullptr;
    bool m_moved = false;
    engine::Vec2 m_touchStart;
    HeroOffer m_offer;  // what the open confirmation names
    LineupStrip m_strip;
};
