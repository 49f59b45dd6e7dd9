/*
 * Keeps the run's distance and the battle's on-screen controls in step with the scene. Counting
 * starts two seconds in, or after a new player's first drag; from then on incRecorde adds metres,
 * refreshes the readouts and lets updateRecord switch waves, boss and map. The counting flag gates
 * all of this, so whatever clears it freezes the run's progress until it is set again. Entering
 * and leaving the stage bound the background observer and the static instance pointer.
 */
#include "UiLayer.h"

#include "ArtKit.h"
#include "BattleScene.h"
#include "ConfigManager.h"
#include "EnemyLayer.h"
#include "MyLayer.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "TouchLayer.h"
#include "UserInfo.h"
#include "battle_data.h"
#include "engine/base/NotificationCenter.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace {

// Metres before the next map. If that map began at 5000, waves would stop at 4620, the boss come
// at 4750 and the banner at 4910.
constexpr int kWavesStopBefore = 380;
constexpr int kBossBefore = 250;
constexpr int kBannerBefore = 90;

}  // namespace

UiLayer* UiLayer::_instance = nullptr;

// This extra reference is given back at the end of onExit, so the HUD outlives its removal from
// the scene until then.
UiLayer::UiLayer() { retain(); }

UiLayer::~UiLayer() = default;

bool UiLayer::init() {
    if (!BaseLayer::init()) return false;
    _instance = this;
    m_hudMenu = engine::Menu::create();
    m_hudMenu->setPosition(engine::Vec2(0, 0));
    engine::MenuItem* pauseButton = ArtKit::button("pause", this, menu_selector(UiLayer::pause));
    pauseButton->setPosition(engine::Vec2(static_cast<float>(SCREEN_WIDTH / 2) + 195, 41.65f));
    m_hudMenu->addChild(pauseButton);
    addChild(m_hudMenu, 110);
    runDT(DT_TYPE_FULL);
    buildReadouts();
    if (UserInfo::GetInstance()->newerPending)
        scheduleOnce(schedule_selector(UiLayer::starNew), 2.0f);
    else
        scheduleOnce(schedule_selector(UiLayer::starRec), 2.0f);
    schedule(schedule_selector(UiLayer::refreshProp5), 0.5f);
    // The buttons stay off for the first three seconds. This needs the menu built above.
    uiTouch(false);
    scheduleOnce(schedule_selector(UiLayer::openUiTouch), 3.0f);
    return true;
}

void UiLayer::onEnter() {
    BaseLayer::onEnter();
    m_redFlash = nullptr;
    paused = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(UiLayer::comeToBackground),
                                                           "event_come_to_background");
}

void UiLayer::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, "event_come_to_background");
    m_countdown = nullptr;
    paused = 0;
    flickLayerOff();
    // An alert closed after the battle must find no HUD to resume.
    if (_instance == this) _instance = nullptr;
    BaseLayer::onExit();
    // Must stay last: it may free the object, so no member can be touched after it.
    release();
}

// Holds waves, stones and counting back together; newerEnd releases the same three.
void UiLayer::newerStart() {
    if (m_newerHint) return;
    if (BattleScene* scene = SceneManager::getBattleScene()) {
        scene->enemyLayer()->setCreateEnemy(false);
        scene->enemyLayer()->setCanStone(false);
    }
    counting = false;
    engine::Layer* hint = engine::Layer::create();
    hint->setPosition(engine::Vec2(static_cast<float>(SCREEN_WIDTH / 2), static_cast<float>(SCREEN_HIGH / 2)));
    ArtKit::place(hint, ArtKit::image("newer"), engine::Vec2(0, 0), 1);
    addChild(hint, 50);
    m_newerHint = hint;
}

void UiLayer::newerEnd() {
    if (!m_newerHint) return;
    if (BattleScene* scene = SceneManager::getBattleScene()) {
        scene->enemyLayer()->setCreateEnemy(true);
        scene->enemyLayer()->setCanStone(true);
    }
    counting = true;
    // Marks the hint as done, so init starts the next run by counting directly.
    UserInfo::GetInstance()->newerPending = 0;
    m_newerHint->removeFromParentAndCleanup(true);
    m_newerHint = nullptr;
}

// mapDistance counts from the start of the current map, so the map's start is added for the total:
// a map starting at 2000 with 499 m done and 1 m more gives 2500.
void UiLayer::incRecorde(int metres) {
    if (!counting) return;
    UserInfo* user = UserInfo::GetInstance();
    const int mapStart = ConfigManager::GetInstance()->getMapValue(user->recodeLevel);
    user->mapDistance += metres;
    battle_data::getInstance()->runDistance += metres;
    const int reached = mapStart + user->mapDistance;
    viewTitleRecord(reached);
    // Needs an exact multiple of 1000, so the pop-up depends on the total landing on it.
    if (reached % 1000 == 0) viewRecord(reached);
    updateRecord(reached);
}

void UiLayer::updateRecord(int reached) {
    UserInfo* user = UserInfo::GetInstance();
    const int nextMap = ConfigManager::GetInstance()->getMapValue(user->recodeLevel + 1);
    BattleScene* scene = SceneManager::getBattleScene();
    // Equality makes this fire once on the way, not at every metre after it.
    if (reached == nextMap - kWavesStopBefore && scene) scene->enemyLayer()->setCreateEnemy(false);
    // From the third map on, the boss holds the distance until it is gone.
    if (reached == nextMap - kBossBefore && user->recodeLevel != 1 && user->recodeLevel != 2 && scene) {
        // With counting off, incRecorde returns at once and the total stays here until counting is
        // turned on again.
        counting = false;
        scene->touchLayer()->setIsBossTime(true);
        scene->enemyLayer()->bossOn();
    }
    if (reached == nextMap - kBannerBefore && scene) scene->myLayer()->createRecorde(nextMap);
    if (reached >= nextMap) {
        // Undoes the stop made before the map's end.
        if (scene) scene->enemyLayer()->setCreateEnemy(true);
        // Moving the level on and zeroing the map distance belong together: the next total is the
        // new map's start plus zero.
        user->recodeLevel += 1;
        user->mapDistance = 0;
        user->recodeHighValue = 0;
        battle_data::getInstance()->mapPassed = 1;
    }
}

void UiLayer::uiTouch(bool on) { m_hudMenu->setEnabled(on); }

bool UiLayer::isUiTouchOn() const { return m_hudMenu->isEnabled(); }
