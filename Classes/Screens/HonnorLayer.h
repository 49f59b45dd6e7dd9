#pragma once
// The honor screen (scene 11): the page frame with its title, a backdrop, the tab row and the
// pages stacked on it: the honor page, shown, and the zone, global and friend ranking pages,
// hidden. Only the honor tab is offered, so the honor page is the one the player sees; the
// ranking tabs are made but belong to no menu, and their callbacks, which show and start their
// page, are reached only by calling them. The back key and the home button go to the hall.
#include "BaseLayer.h"
#include "TabbedPages.h"
#include "engine/menu/MenuItem.h"

namespace engine {
class Menu;
}  // namespace engine
class HonnorRecordLayer;
class RankFriendLayer;
class RankGlobalLayer;
class RankZQLayer;

class HonnorLayer : public BaseLayer {
public:
    static HonnorLayer* create();
    bool init() override;

    // 1 for the honor and global pages, 2 the friend page, 4 the zone page.
    int getNowPage() const { return m_nowPage; }
    // The top bar, the tab row and the ranking lists; the honor page's list keeps its own
    // switch. Touch back on the friend page also lets its list taps open popups again.
    void ssssetTouch(bool on) override;

    // The honor tab keeps its tab marked; callGB only plays the tab sound.
    void callRecorde(engine::Ref*);
    void callGB(engine::Ref*);
    // Each shows its ranking page, starts it and clears the scene's boxes.
    void callRankZQ(engine::Ref*);
    void callRankgloabl(engine::Ref*);
    void callRankfriend(engine::Ref*);

    HonnorRecordLayer* recordPage() const { return m_recordPage; }
    RankZQLayer* zonePage() const { return m_zonePage; }
    RankGlobalLayer* globalPage() const { return m_globalPage; }
    RankFriendLayer* friendPage() const { return m_friendPage; }
    engine::MenuItemSprite* honorTab() const { return m_honorTabItem; }

private:
    // Without the loaded resources the pages wait under the busy overlay, built once they are.
    void refreshViewSH(float);
    void refreshView(float);
    void createPages();
    void showRankPage(TabPage* page, int number);

    HonnorRecordLayer* m_recordPage = nullptr;
    RankGlobalLayer* m_globalPage = nullptr;
    RankFriendLayer* m_friendPage = nullptr;
    RankZQLayer* m_zonePage = nullptr;
    engine::MenuItemSprite* m_honorTabItem = nullptr;
    // In no menu: held here, so that their pages can still be shown selected.
    engine::RefPtr<engine::MenuItemSprite> m_zoneTabItem;
    engine::RefPtr<engine::MenuItemSprite> m_globalTabItem;
    engine::RefPtr<engine::MenuItemSprite> m_friendTabItem;
    engine::Menu* m_tabMenu = nullptr;
    int m_nowPage = 1;
    TabbedPages m_pages;
};
