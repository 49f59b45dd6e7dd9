/*
 * Sets up the honor screen's frame and tabs, then creates four pages and lets TabbedPages switch
 * between them. With the resources loaded, init() builds the pages directly; otherwise
 * refreshViewSH() posts the busy overlay and refreshView() checks until it can build them. Until
 * then the page pointers are null, so showRankPage() and ssssetTouch() test them first. m_nowPage
 * follows the ranking page last shown and decides whether the friend list's taps are switched on
 * again.
 */
#include "HonnorLayer.h"

#include "ArtKit.h"
#include "BaseCommand.h"
#include "BaseScene.h"
#include "HonnorRecordLayer.h"
#include "LoadingCommand.h"
#include "PbLayer.h"
#include "QKSoundManager.h"
#include "RankFriendLayer.h"
#include "RankGlobalLayer.h"
#include "RankZQLayer.h"
#include "SceneID.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace {

constexpr float kTabStep = 52.5f;

}  // namespace

HonnorLayer* HonnorLayer::create() { return engine::createObject<HonnorLayer>(); }

bool HonnorLayer::init() {
    if (!BaseLayer::init()) return false;
    setKeypadEnabled(true);
    // createBg() receives just the scene id, so the layer is handed to PbLayer first.
    PbLayer::setBaseLayer(this);
    PbLayer::createBg(kSceneHonnor);
    ArtKit::place(this, ArtKit::image("pet_cont_bg"), engine::Vec2(halfW(), halfH() - 95.795f), 1);

    m_honorTabItem = ArtKit::tabButton("btn_honnor_1", "btn_honnor_2", this, menu_selector(HonnorLayer::callRecorde));
    m_zoneTabItem = ArtKit::tabButton("btn_rankZQ_1", "btn_rankZQ_2", this, menu_selector(HonnorLayer::callRankZQ));
    m_globalTabItem =
        ArtKit::tabButton("btn_rankglobal_1", "btn_rankglobal_2", this, menu_selector(HonnorLayer::callRankgloabl));
    m_friendTabItem =
        ArtKit::tabButton("btn_rankfriend_1", "btn_rankfriend_2", this, menu_selector(HonnorLayer::callRankfriend));
    const float row = halfH() + 224.91f;
    // From left to right the tabs stand at -52.5 (zone), 0 (honor), 52.5 (global) and 157.5
    // (friend) from the middle.
    m_honorTabItem->setPosition(halfW(), row);
    m_zoneTabItem->setPosition(halfW() - kTabStep, row);
    m_globalTabItem->setPosition(halfW() + kTabStep, row);
    m_friendTabItem->setPosition(halfW() + 3 * kTabStep, row);
    // The null pointer ends the argument list. The menu holds the honor item; the other three stay
    // alive through their RefPtr members.
    m_tabMenu = engine::Menu::create(m_honorTabItem, nullptr);
    ArtKit::place(this, m_tabMenu, engine::Vec2(0, 0), 1);

    if (SceneManager::GetInstance()->resourcesLoaded)
        createPages();
    else
        scheduleOnce(schedule_selector(HonnorLayer::refreshViewSH), 0.1f);
    return true;
}

void HonnorLayer::createPages() {
    m_globalPage = RankGlobalLayer::create();
    m_pages.add(this, m_globalPage, m_globalTabItem.get());
    m_friendPage = RankFriendLayer::create();
    m_pages.add(this, m_friendPage, m_friendTabItem.get());
    m_recordPage = HonnorRecordLayer::create();
    m_pages.add(this, m_recordPage, m_honorTabItem);
    // m_nowPage is left at its initial 1, the number for the honor page.
    m_pages.show(m_recordPage);
    m_zonePage = RankZQLayer::create();
    m_pages.add(this, m_zonePage, m_zoneTabItem.get());
}

void HonnorLayer::refreshViewSH(float) {
    schedule(schedule_selector(HonnorLayer::refreshView));
    LoadingCommand::create()->postOB_ON("正在载入资源");
}

void HonnorLayer::refreshView(float) {
    if (!SceneManager::GetInstance()->resourcesLoaded) return;
    // Stopping the check before building ensures that createPages() runs once; a second run would
    // stack another set of pages.
    unschedule(schedule_selector(HonnorLayer::refreshView));
    LoadingCommand::removeOverlays();
    createPages();
}

void HonnorLayer::ssssetTouch(bool on) {
    // Before init() has made the tab row the whole call is dropped, the base class's part
    // included.
    if (!m_tabMenu) return;
    BaseLayer::ssssetTouch(on);
    m_tabMenu->setTouchEnabled(on);
    // A page may not exist yet, or may have no list yet, so both are tested before the switch is
    // passed on.
    for (RankPageLayer* page : {static_cast<RankPageLayer*>(m_globalPage), static_cast<RankPageLayer*>(m_friendPage),
                                static_cast<RankPageLayer*>(m_zonePage)})
        if (page && page->list()) page->list()->setTouchEnabled(on);
    // The friend-id box has gone, however it went.
    if (on && m_nowPage == 2 && m_friendPage) m_friendPage->setListTouchOn(true);
}

// The menu lets go of a tapped item; the honor tab stays the marked one while its page shows.
void HonnorLayer::callRecorde(engine::Ref*) { m_honorTabItem->selected(); }

void HonnorLayer::callGB(engine::Ref*) { QKSoundManager::sharedManager()->playNews(); }

void HonnorLayer::callRankZQ(engine::Ref*) { showRankPage(m_zonePage, 4); }

void HonnorLayer::callRankgloabl(engine::Ref*) { showRankPage(m_globalPage, 1); }

void HonnorLayer::callRankfriend(engine::Ref*) { showRankPage(m_friendPage, 2); }

void HonnorLayer::showRankPage(TabPage* page, int number) {
    QKSoundManager::sharedManager()->playNews();
    // The tab sound has already played by now, so a tap during loading is heard but changes
    // nothing.
    if (!SceneManager::GetInstance()->resourcesLoaded || !page) return;
    m_pages.show(page);
    m_nowPage = number;
    // Opening the friend page also switches its list taps on, in case they were left off earlier.
    if (page == m_friendPage) m_friendPage->setListTouchOn(true);
    if (BaseScene* scene = currentBaseScene("ranking tab")) scene->delAlert(nullptr);
}
