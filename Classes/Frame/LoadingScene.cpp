/*
 * Loads the hall's sprite sheets one by one, then moves to the hall. init() builds the splash and
 * the bar, and a 0.1 s one-shot starts the chain: LoadResources2() leads to loadingPlist(), which
 * schedules the tick, and each tick takes the first name off the list and reschedules itself until
 * the list is empty. The total is counted in init(), before the list starts to shrink.
 */
#include "LoadingScene.h"

#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "TarvuAndroid.h"
#include "UserInfo.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ProgressTimer.h"

LoadingLayer* LoadingLayer::create() { return engine::createObject<LoadingLayer>(); }

bool LoadingLayer::init() {
    if (!BaseLayer::init()) return false;
    m_loaded = 0;
    m_toLoad = 0;
    m_progress = nullptr;

    const engine::Vec2 centre(float(SCREEN_WIDTH / 2), float(SCREEN_HIGH / 2));
    if (engine::Sprite* splash = engine::Sprite::create("Floading.png")) {
        splash->setPosition(centre);
        addChild(splash, 1);
    }
    UserInfo* user = UserInfo::GetInstance();
    if (user->newerPending == 0) Singleton<SceneManager>::GetInstance()->loginin();

    engine::Sprite* bar =
        engine::Sprite::create(ResourceManager::GetInstance()->getLocalImageString("battle_hp_progress"));
    // Without the bar image m_progress stays null and loading goes on with no bar.
    if ((m_progress = bar ? engine::ProgressTimer::create(bar) : nullptr)) {
        m_progress->setType(engine::ProgressTimer::Type::Bar);
        // A midpoint at x 0 with change along x only makes the bar fill from left to right.
        m_progress->setMidpoint(engine::Vec2(0, 0));
        m_progress->setBarChangeRate(engine::Vec2(1, 0));
        m_progress->setPosition(engine::Vec2(centre.x, centre.y - 145.775f));
        addChild(m_progress, 3);
        m_progress->setPercentage(0);
    }
    scheduleOnce(schedule_selector(LoadingLayer::LoadResources2), 0.1f);

    engine::Array* hall = ResourceManager::GetInstance()->getResList("gameHall");
    // A missing list gives a total of 0, which updateProgressPlusOne2() checks before dividing.
    setProgressMax(hall ? int(hall->count()) : 0);
    Singleton<TarvuAndroid>::GetInstance()->login(user->getMyCoin());
    user->fixSt();
    return true;
}

void LoadingLayer::setProgressMax(int n) {
    m_loaded = 0;
    m_toLoad = n;
}

void LoadingLayer::LoadResources2(float) { imageLoadingCompleteCallback(nullptr); }

void LoadingLayer::imageLoadingCompleteCallback(engine::Ref*) {
    loadingPlist(ResourceManager::GetInstance()->getResList("gameHall"));
}

// Without a "gameHall" list the ticks find nothing to load and go on to the hall.
void LoadingLayer::loadingPlist(engine::Array* list) {
    m_list = list;
    schedule(schedule_selector(LoadingLayer::updateProgressPlusOne), 0.05f);
}

void LoadingLayer::updateProgressPlusOne(float) {
    // The timer is stopped on entry and set again only while names remain, so the move to the hall
    // is made once.
    unschedule(schedule_selector(LoadingLayer::updateProgressPlusOne));
    if (m_list && m_list->count() > 0) {
        auto* name = dynamic_cast<engine::String*>(m_list->objectAtIndex(0));
        // An entry that is not a string loads nothing, yet it is still removed and counted, so the
        // bar reaches its end.
        m_sheet = name ? name->getString() : std::string();
        if (!m_sheet.empty()) ResourceManager::GetInstance()->loadResourceFromPList(m_sheet);
        // Removing the front entry is what brings the loop to an end; the list passed in is used
        // up.
        m_list->removeObjectAtIndex(0);
        schedule(schedule_selector(LoadingLayer::updateProgressPlusOne), 0.05f);
        updateProgressPlusOne2(0);
        return;
    }
    SceneManager* scenes = Singleton<SceneManager>::GetInstance();
    scenes->resourcesLoaded = true;
    uploadSaveIfAllowed();
    scenes->goToScene(kSceneHall);
}

void LoadingLayer::updateProgressPlusOne2(float) {
    ++m_loaded;
    // Integer division rounds down: three sheets show 33, 66 and then 100.
    if (m_progress && m_toLoad > 0) m_progress->setPercentage(float(m_loaded * 100 / m_toLoad));
}
