#pragma once
// The pet hub's feed-and-sell tab: every owned pet in a vertical list, one row per pet, the
// newest at the top. A row shows the pet's picture, name, tier tag, level, experience bar,
// attack and growth, and the actions that fit it (the rules come from the player data): a pet
// that fights is fed for coins below level 100, a food pet is sold, an ordinary pet is also
// sold with a second button. A feed takes its coins and adds the experience; a sale asks
// first, then pays the price and frees the sold pet's slot. Either saves the record and the pet
// list together, then builds the list again where it was scrolled. Building the list raises
// the player's pet-progress marks in memory.
//
// Rows are numbered 1 to n from the bottom of the content; row i shows the pet of key i - 1
// and its buttons carry i as their tag.
#include <vector>

#include "TabbedPages.h"
#include "engine/base/Geometry.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
class Menu;
}

class PetWeiyangLayer : public TabPage, public engine::ScrollViewDelegate {
public:
    // A row's height (190 design points at 0.833).
    static constexpr float kRowHeight = 190 * 0.833f;

    static PetWeiyangLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The list built afresh, at its top, the buttons popping in.
    void initCall() override;
    // A row's feed button; its sale buttons; the OK of the sale's confirmation.
    void goWeiyang(engine::Ref* sender);
    void goSale(engine::Ref* sender);
    void goSale2(engine::Ref* sender);

    // The list (popIn: the buttons pop in; toTop, or an offset past the top: at the top, else at
    // the offset given) and its rows.
    void createCells(bool popIn, bool toTop, const engine::Vec2& offset);
    void createCellCont(bool popIn, engine::Node* container);
    // The centre of row 1 to n in the list's content.
    static engine::Vec2 getCellCcp(int row);
    // From a second after a build, the rows' main buttons see a touch after the list does.
    void setMenuP(float);
    // The level-up burst beside the pressed button, at the height of the last tap.
    void adLvupSp(engine::Ref* sender);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    int rowCount() const { return m_rowCount; }
    const engine::Vec2& lastTap() const { return m_lastTap; }

    // Read and set by the hub's touch switch and the alert box's close: the list (null before
    // the first build and once the tab has left the stage) and whether the tab takes taps.
    engine::ScrollView* petList = nullptr;
    bool listTouchOn = true;

private:
    engine::Node* buildRow(int row, int key, bool popIn);
    // The list again where it is scrolled now, the buttons still.
    void rebuildInPlace();
    // The tab's and the screen's input together.
    void setInput(bool on);

    int m_rowCount = 0;
    bool m_touchMoved = false;
    engine::Vec2 m_touchStart;
    engine::Vec2 m_lastTap;
    int m_pendingSaleKey = -1;
    std::vector<engine::Menu*> m_rowMenus;  // the rows' main-button menus, children of the list
};
