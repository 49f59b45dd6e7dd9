/*
 * Switches between pages that share one parent by visibility alone, and remembers which one shows.
 */
#include "TabbedPages.h"

#include "engine/menu/MenuItem.h"

#include <algorithm>

void TabbedPages::add(engine::Node* parent, TabPage* page, engine::MenuItem* button, int z) {
    page->setVisible(false);
    parent->addChild(page, z);
    m_tabs.push_back({page, button});
}

void TabbedPages::show(TabPage* page) {
    // A page never added is ignored before anything changes, so the current tab stays as it is.
    if (std::none_of(m_tabs.begin(), m_tabs.end(), [page](const Tab& tab) { return tab.page == page; })) return;
    for (const Tab& tab : m_tabs) {
        const bool shown = tab.page == page;
        tab.page->setVisible(shown);
        if (!tab.button) continue;
        if (shown)
            tab.button->selected();
        else
            tab.button->unselected();
    }
    m_current = page;
    page->initCall();
}
