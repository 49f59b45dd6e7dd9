// The HUD's pause menu: go on, restart from the pre-battle screen, or go home; also opened
// when the app leaves the foreground during a battle.
#include "UiLayer.h"

#include "ArtKit.h"
#include "BattleScene.h"
#include "NSprite.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "battle_data.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"

void UiLayer::pause(engine::Ref*) {
    // A booked run is over: a pause menu on it could only resume it or book it again, and its
    // go-home would do nothing, leaving the player in a menu that leads nowhere.
    if (paused || battle_data::getInstance()->runBooked) return;
    createPauseLayer();
    pausegame();
}

void UiLayer::pausegame() {
    paused = 1;
    if (BattleScene* scene = SceneManager::getBattleScene()) scene->pauseAll();
}

void UiLayer::resumegame() {
    // An open pause menu holds the battle until its own go-on: a box closed over it (the
    // shockwave offer) would set the battle running under the menu, and the steering layer
    // would then take every tap meant for the menu's buttons. A booked run never goes on: the
    // offer of a shockwave tap whose bounce ends after the go-home would set it running under
    // the award boxes, whose confirmation's OK the steering layer would then take.
    if (!m_pauseLayer && !battle_data::getInstance()->runBooked) {
        paused = 0;
        if (BattleScene* scene = SceneManager::getBattleScene()) scene->resumeAll();
    }
    refreshPropNum();
}

void UiLayer::createPauseLayer() {
    const float w = static_cast<float>(SCREEN_WIDTH / 2), h = static_cast<float>(SCREEN_HIGH / 2);
    engine::Layer* layer = engine::Layer::create();
    addChild(layer, 15);
    m_pauseLayer = layer;
    if (NSprite* shade =
            NSprite::Create9Sprite(ArtKit::file("roundRect"), engine::Rect(0, 0, 60, 30),
                                   engine::Size(static_cast<float>(SCREEN_WIDTH), static_cast<float>(SCREEN_HIGH)))) {
        shade->setPosition(engine::Vec2(w, h));
        layer->addChild(shade, 1);
    }
    m_pauseMenu = engine::Menu::create();
    m_pauseMenu->setPosition(engine::Vec2(0, 0));
    const struct {
        const char* key;
        engine::SEL_MenuHandler handler;
        float y;
    } buttons[] = {
        {"pause_goon", menu_selector(UiLayer::CBgoon), h + 124.95f},
        {"pause_restart", menu_selector(UiLayer::CBrestart), h},
        {"pause_gohome", menu_selector(UiLayer::goHome), h - 124.95f},
    };
    for (const auto& button : buttons) {
        engine::MenuItem* item = ArtKit::button(button.key, this, button.handler);
        item->setPosition(engine::Vec2(w, button.y));
        m_pauseMenu->addChild(item);
    }
    layer->addChild(m_pauseMenu, 10);
    scheduleOnce(schedule_selector(UiLayer::setMenuP), 0.4f);
    SpAnim::openWin(layer);
}

void UiLayer::setMenuP(float) {
    if (m_pauseMenu) m_pauseMenu->setHandlerPriority(10);
}

void UiLayer::closePauseLayer() {
    if (!m_pauseLayer) return;
    unschedule(schedule_selector(UiLayer::setMenuP));
    m_pauseLayer->removeFromParentAndCleanup(true);
    m_pauseLayer = nullptr;
    m_pauseMenu = nullptr;
}

void UiLayer::CBgoon(engine::Ref*) {
    closePauseLayer();
    resumegame();
}

void UiLayer::CBrestart(engine::Ref*) { SceneManager::GetInstance()->goToScene(kSceneReadybattle); }

void UiLayer::comeToBackground(engine::Ref*) {
    if (SceneManager::getCurrentSceneId() == kSceneBattle) pause(nullptr);
}
