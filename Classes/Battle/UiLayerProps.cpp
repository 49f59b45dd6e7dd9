// The HUD's shockwave button and stock, and the red warning over the screen.
#include "UiLayer.h"

#include "AlertCommand.h"
#include "ArtKit.h"
#include "BattleCfg.h"
#include "BattleScene.h"
#include "FlickerProgressBar.h"
#include "MyLayer.h"
#include "NSprite.h"
#include "PropLayer.h"
#include "QKSoundManager.h"
#include "ResourceManager.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "TarvuAndroid.h"
#include "UserInfo.h"
#include "Utility.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace {

// These numbers serve as the kind passed to ShowProp and useItem, the argument of the laser call,
// and the z order that keeps the red sheet above the pause, revive and award boxes (15, 5 and 20).
constexpr int kShockwave = 5;
constexpr int kLaserSeconds = 3;
constexpr int kRedFlashZ = 10000;

}  // namespace

void UiLayer::refreshProp5(float) {
    // Until the resources are loaded this returns with its schedule still in place, so the next
    // tick tries again. The unschedule below then ends the polling, so that no second button is
    // added.
    if (!SceneManager::GetInstance()->resourcesLoaded) return;
    unschedule(schedule_selector(UiLayer::refreshProp5));
    const std::string frame = "prop_5_0000.png";
    m_shockwaveButton = engine::MenuItemSprite::create(ArtKit::frame(frame), ArtKit::frame(frame), this,
                                                       menu_selector(UiLayer::useProp));
    SpAnim::setScaleParam(m_shockwaveButton);
    m_shockwaveButton->setPosition(engine::Vec2(static_cast<float>(SCREEN_WIDTH / 2) - 195, 49.98f));
    m_hudMenu->addChild(m_shockwaveButton);
}

void UiLayer::useProp(engine::Ref*) {
    UserInfo* user = UserInfo::GetInstance();
    BattleScene* scene = SceneManager::getBattleScene();
    if (!scene) return;
    MyLayer* player = scene->myLayer();
    // A tap with stock left but the laser on, the battle paused or a speed-up running falls
    // through both branches and costs nothing.
    if (user->item5 > 0 && SceneManager::GetInstance()->resourcesLoaded && !player->laserOn && !paused &&
        !BattleCfg::MyStat_speedup) {
        user->item5 -= 1;  // written with the next full save
        scene->propLayer()->ShowProp(kShockwave);
        player->laser(kLaserSeconds, nullptr);
        QKSoundManager::sharedManager()->playGetInvincible();
        refreshPropNum();
        TarvuAndroid::GetInstance()->useItem(kShockwave, 1);
    } else if (user->item5 <= 0) {
        // pausegame, not pause: no pause menu is built, so resumegame is not held back by
        // m_pauseLayer once the offer is gone.
        pausegame();
        // The offer pops one: with another box open it is dropped, and nothing would ever
        // resume the battle it paused.
        const int before = alertCount();
        AlertCommand::create()->postOB("", ResourceManager::GetInstance()->getLocalizedString("not_enough_chongf"),
                                       nullptr, nullptr, true, false, kAlertBuyShockwave);
        // An unchanged count means the offer was dropped. resumegame still keeps the battle
        // stopped if a pause menu is open or the run is booked.
        if (alertCount() == before) resumegame();
    }
}

void UiLayer::refreshPropNum() {
    if (m_shockwaveCount) m_shockwaveCount->setString(Utility::intToString(UserInfo::GetInstance()->item5));
}

void UiLayer::flickLayerOn() {
    // m_redFlash doubles as the "warning is on" flag, so repeated calls stack neither a second
    // sheet nor a second timer.
    if (m_redFlash) return;
    NSprite* red =
        NSprite::Create9Sprite(ArtKit::file("roundRectRed"), engine::Rect(0, 0, 100, 100),
                               engine::Size(static_cast<float>(SCREEN_WIDTH), static_cast<float>(SCREEN_HIGH)));
    if (!red) return;
    red->setPosition(engine::Vec2(static_cast<float>(SCREEN_WIDTH / 2), static_cast<float>(SCREEN_HIGH / 2)));
    addChild(red, kRedFlashZ);
    m_redFlash = red;
    // Repeats the health bar's flicker every second until flickLayerOff unschedules it.
    schedule(schedule_selector(UiLayer::flickHp), 1.0f);
}

void UiLayer::flickLayerOff() {
    if (!m_redFlash) return;
    unschedule(schedule_selector(UiLayer::flickHp));
    m_redFlash->removeFromParentAndCleanup(true);
    m_redFlash = nullptr;
}

void UiLayer::flickHp(float) {
    if (m_hpBar) m_hpBar->flicker(1, 1);
}
