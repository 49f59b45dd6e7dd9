/*
 * Sets up the pet hub and steers it: init draws the background and the tab row, then has buildTabs
 * make the pages, either directly or from a repeated check that waits for SceneManager's
 * resourcesLoaded flag. A tab tap runs through showTab, which records the current tab and lets
 * m_pages switch the page. The page pointers stay null until buildTabs has run, so the methods
 * that can be called earlier test them first. m_currentTab also decides whether the feed list's
 * touch is switched along and whether a paid pet reaches the draw page.
 */
#include "PetLayer.h"

#include "ArtKit.h"
#include "LoadingCommand.h"
#include "PbLayer.h"
#include "PetChouchongLayer.h"
#include "PetChuzhanLayer.h"
#include "PetHechengLayer.h"
#include "PetWeiyangLayer.h"
#include "QKSoundManager.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenAlerts.h"
#include "ScreenSize.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ScrollView.h"

PetLayer* PetLayer::create() { return engine::createObject<PetLayer>(); }

bool PetLayer::init() {
    if (!BaseLayer::init()) return false;
    setKeypadEnabled(true);
    PbLayer::setBaseLayer(this);
    PbLayer::createBg(kScenePet);
    ArtKit::place(this, ArtKit::image("pet_cont_bg"), engine::Vec2(halfW(), halfH() - 95.795f), 1);

    m_chouchongTabButton =
        ArtKit::tabButton("pet_btn_chouchong_a", "pet_btn_chouchong_b", this, menu_selector(PetLayer::goChouchong));
    m_weiyangTabButton =
        ArtKit::tabButton("pet_btn_weiyang_a", "pet_btn_weiyang_b", this, menu_selector(PetLayer::goWeiyang));
    m_hechengTabButton =
        ArtKit::tabButton("pet_btn_hecheng_a", "pet_btn_hecheng_b", this, menu_selector(PetLayer::goHecheng));
    m_chuzhanTabButton =
        ArtKit::tabButton("pet_btn_chuzhan_a", "pet_btn_chuzhan_b", this, menu_selector(PetLayer::goChuzhan));
    // The buttons stand 105 apart around the screen's middle: 52.5 and 157.5 to either side.
    const float row = halfH() + 224.91f;
    m_chouchongTabButton->setPosition(halfW() - 157.5f, row);
    m_weiyangTabButton->setPosition(halfW() - 52.5f, row);
    m_hechengTabButton->setPosition(halfW() + 52.5f, row);
    m_chuzhanTabButton->setPosition(halfW() + 157.5f, row);
    m_tabMenu = engine::Menu::create();
    for (engine::MenuItemSprite* button :
         {m_chouchongTabButton, m_weiyangTabButton, m_hechengTabButton, m_chuzhanTabButton})
        m_tabMenu->addChild(button);
    ArtKit::place(this, m_tabMenu, engine::Vec2(0, 0), 1);

    // With the resources still loading, init returns true while all page pointers are null, so
    // callers of the page getters must allow for that.
    if (SceneManager::GetInstance()->resourcesLoaded)
        buildTabs();
    else
        scheduleOnce(schedule_selector(PetLayer::refreshViewSH), 0.1f);
    m_currentTab = kDrawTab;
    return true;
}

// Every page at once, the draw tab shown with its idle eggs; the feed list waits for its tab.
void PetLayer::buildTabs() {
    m_chouchongLayer = PetChouchongLayer::create();
    m_pages.add(this, m_chouchongLayer, m_chouchongTabButton);
    m_weiyangLayer = PetWeiyangLayer::create();
    m_pages.add(this, m_weiyangLayer, m_weiyangTabButton);
    m_hechengLayer = PetHechengLayer::create();
    m_pages.add(this, m_hechengLayer, m_hechengTabButton);
    m_chuzhanLayer = PetChuzhanLayer::create();
    m_pages.add(this, m_chuzhanLayer, m_chuzhanTabButton);
    m_pages.show(m_chouchongLayer);
}

void PetLayer::refreshViewSH(float) {
    schedule(schedule_selector(PetLayer::refreshView));
    LoadingCommand::create()->postOB_ON("正在载入资源");
}

void PetLayer::refreshView(float) {
    if (!SceneManager::GetInstance()->resourcesLoaded) return;
    buildTabs();
    // Only the wait's own overlay goes: a box posted meanwhile stays for its close button.
    LoadingCommand::removeOverlays();
    // The check has to stop once the pages exist: left running, it would build and add another
    // four on its next call.
    unschedule(schedule_selector(PetLayer::refreshView));
}

void PetLayer::showTab(TabPage* page, int tab) {
    QKSoundManager::sharedManager()->playNews();
    // buildTabs makes the four pages in one go, so the draw page alone tells whether they exist.
    // Before that the page passed in is null too, and m_currentTab must not change.
    if (!m_chouchongLayer) return;
    m_currentTab = tab;
    m_pages.show(page);
    if (page != m_chouchongLayer) m_chouchongLayer->cleanMLayer(nullptr);
}

void PetLayer::goChouchong(engine::Ref*) { showTab(m_chouchongLayer, kDrawTab); }
void PetLayer::goWeiyang(engine::Ref*) { showTab(m_weiyangLayer, kFeedTab); }
void PetLayer::goHecheng(engine::Ref*) { showTab(m_hechengLayer, kFusionTab); }
void PetLayer::goChuzhan(engine::Ref*) { showTab(m_chuzhanLayer, kSlotTab); }

void PetLayer::ssssetTouch(bool on) {
    // Without the tab row the whole switch is dropped, the base class's part included.
    if (!m_tabMenu) return;
    BaseLayer::ssssetTouch(on);
    m_tabMenu->setTouchEnabled(on);
    if (!m_weiyangLayer) return;
    // The flag is set whichever tab shows, but the list itself is switched only while the feed tab
    // is current.
    m_weiyangLayer->listTouchOn = on;
    if (m_currentTab == kFeedTab && m_weiyangLayer->petList) m_weiyangLayer->petList->setTouchEnabled(on);
}

void PetLayer::ssstouchopen(engine::Ref*) {
    if (m_tabMenu) m_tabMenu->setTouchEnabled(true);
}

void PetLayer::paySuccess(int gems) {
    // The tab row waits for the box only when the box is shown: a box not shown never gives it back.
    if (ScreenAlerts::post(ResourceManager::GetInstance()->getLocalizedString("buy_success"), this,
                           menu_selector(PetLayer::ssstouchopen), true) &&
        m_tabMenu)
        m_tabMenu->setTouchEnabled(false);
    // The gem count comes from the caller, while the coins are read from the player data.
    changeGold(Utility::intToString(gems));
    changeCoin(Utility::intToString(UserInfo::GetInstance()->getMyCoin()));
}

void PetLayer::setRandPet_1(int id) {
    if (m_chouchongLayer) m_chouchongLayer->setRandPet_1(id);
}

bool PetLayer::showPaidPet(int id) {
    // Answers false without asking the draw page when the pages are not built or another tab is
    // current.
    return m_chouchongLayer && m_currentTab == kDrawTab && m_chouchongLayer->showPaidPet(id);
}
