#pragma once
// The tabs of a tabbed screen (the pet hub, the shop, the honor screen): every page is
// created at once and added hidden; show() makes one page the visible one, holds its tab
// button selected and the others' normal, and rebuilds it from the player state through its
// initCall(), also when it was showing already. A hidden page takes no taps: menus, scroll
// views and edit boxes ignore a touch on a node hidden through a parent, and a page's own
// touch handler asks isVisibleWithAncestors() before it acts.
//
// It holds no references: the pages and buttons belong to the screen layer that keeps this
// as a member, and live as long as it does.
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
}

// A tab's page. After a change (a claim, a deploy, a purchase) a page rebuilds the affected
// part whole instead of updating it in place.
class TabPage : public engine::Layer {
public:
    // Throws the page's content away and builds it again from the player state.
    virtual void initCall() = 0;
};

class TabbedPages {
public:
    // Adds the page to the parent at z, hidden, with its tab button (none for a tab that no
    // button opens). The button is the screen's to place in its tab menu.
    void add(engine::Node* parent, TabPage* page, engine::MenuItem* button = nullptr, int z = 5);
    // Shows the page (one of those added) and rebuilds it; the others are hidden.
    void show(TabPage* page);
    // The page showing; null before the first show().
    TabPage* current() const { return m_current; }

private:
    struct Tab {
        TabPage* page;
        engine::MenuItem* button;
    };
    std::vector<Tab> m_tabs;
    TabPage* m_current = nullptr;
};
