#pragma once
// The honor screen (scene 11): the page frame with its title, a backdrop, the tab row and the
// pages stacked on it. Only the honor tab is offered, so the honor page is the one the player
// sees; the ranking tabs are made but belong to no menu. The back key and the home button go
// to the hall.
#include "BaseLayer.h"
#include "TabbedPages.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine
class HonnorRecordLayer;

class HonnorLayer : public BaseLayer {
public:
    static HonnorLayer* create();
    bool init() override;

    // 1 for the honor and global pages, 2 the friend page, 4 the zone page.
    int getNowPage() const { return m_nowPage; }
    // The top bar and the tab row; the honor page's list keeps its own switch.
    void ssssetTouch(bool on) override;

    // The honor tab keeps its tab marked; the others play the tab sound.
    void callRecorde(engine::Ref*);
    void callGB(engine::Ref*);

    HonnorRecordLayer* recordPage() const { return m_recordPage; }
    engine::MenuItemSprite* honorTab() const { return m_honorTabItem; }

private:
    // Without the loaded resources the pages wait under the busy overlay, built once they are.
    void refreshViewSH(float);
    void refreshView(float);
    void createPages();

    HonnorRecordLayer* m_recordPage = nullptr;
    engine::MenuItemSprite* m_honorTabItem = nullptr;
    engine::MenuItemSprite* m_zoneTabItem = nullptr;
    engine::MenuItemSprite* m_globalTabItem = nullptr;
    engine::MenuItemSprite* m_friendTabItem = nullptr;
    engine::Menu* m_tabMenu = nullptr;
    int m_nowPage = 1;
    TabbedPages m_pages;
};
