#pragma once
// The pet hub (scene 6): the page frame and a row of four tabs over their pages: draw, feed
// and sell, fusion, pet slots. It opens on the draw tab. The pages are built once the frame's
// sprite sheets are loaded (at once, or after a wait under "正在载入资源"); until then a tab
// button only plays the tab sound. Each tab button shows its page and rebuilds it, also when it
// shows already; leaving the draw tab closes its result overlay.
//
// The hub is the screen's touch switchboard: the tabs and the alert box's close handling turn
// the top bar, the tab row and the feed list off and on through ssssetTouch.
#include "BaseLayer.h"
#include "TabbedPages.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine
class PetChouchongLayer;
class PetChuzhanLayer;
class PetHechengLayer;
class PetWeiyangLayer;

class PetLayer : public BaseLayer {
public:
    enum Tab { kDrawTab = 1, kFeedTab = 2, kFusionTab = 3, kSlotTab = 4 };

    static PetLayer* create();
    bool init() override;

    // The tab buttons' callbacks; the sender is not read.
    void goChouchong(engine::Ref* sender);
    void goWeiyang(engine::Ref* sender);
    void goHecheng(engine::Ref* sender);
    void goChuzhan(engine::Ref* sender);

    // The wait for the frame's sprite sheets: the busy overlay 0.1 s after entry, then a check
    // every frame until the pages are built.
    void refreshViewSH(float dt);
    void refreshView(float dt);

    // The top bar, the tab row, the feed tab's tap flag and, while that tab shows, its list.
    // Nothing before the tab row is built.
    void ssssetTouch(bool on) override;
    // Only the tab row back on: the OK of the purchase-done box.
    void ssstouchopen(engine::Ref* sender);
    // A purchase done: the "buy_success" box (OK and close, only when no other box is open), the
    // tab row off while it shows, the gem counter at `gems` and the coin counter at the player's coins.
    void paySuccess(int gems);
    // A drawn pet goes to the draw tab; a paid draw's pet is shown there only while that tab shows.
    void setRandPet_1(int id) override;
    bool showPaidPet(int id) override;

    int getCurrentTab() const { return m_currentTab; }
    // The pages; null until they are built.
    PetChouchongLayer* chouchongLayer() const { return m_chouchongLayer; }
    PetWeiyangLayer* weiyangLayer() const { return m_weiyangLayer; }
    PetHechengLayer* hechengLayer() const { return m_hechengLayer; }
    PetChuzhanLayer* chuzhanLayer() const { return m_chuzhanLayer; }

private:
    void buildTabs();
    void showTab(TabPage* page, int tab);

    PetWeiyangLayer* m_weiyangLayer = nullptr;
    PetChouchongLayer* m_chouchongLayer = nullptr;
    PetHechengLayer* m_hechengLayer = nullptr;
    PetChuzhanLayer* m_chuzhanLayer = nullptr;
    int m_currentTab = kDrawTab;
    engine::MenuItemSprite* m_chouchongTabButton = nullptr;
    engine::MenuItemSprite* m_weiyangTabButton = nullptr;
    engine::MenuItemSprite* m_hechengTabButton = nullptr;
    engine::MenuItemSprite* m_chuzhanTabButton = nullptr;
    engine::Menu* m_tabMenu = nullptr;
    TabbedPages m_pages;
};
