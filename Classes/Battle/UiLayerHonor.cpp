// The HUD's go-home sequence: the run's booking, the honor award boxes one at a time, then
// the result screen.
#include "UiLayer.h"

#include "AlertCommand.h"
#include "ArtKit.h"
#include "BaseScene.h"
#include "BattleScene.h"
#include "ConfigManager.h"
#include "DataManager.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "UserInfo.h"
#include "WXLogic.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

using ArtKit::place;

namespace {

constexpr int kPetAwards = 2;

}  // namespace

int UiLayer::alertCount() {
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    return scene ? static_cast<int>(scene->getAlertLayer()->getChildren().size()) : 0;
}

void UiLayer::goHome(engine::Ref*) {
    if (!BattleScene::recordR()) return;
    // A booked run cannot go on: no menu may resume it or book it again.
    closePauseLayer();
    uiTouch(false);
    UserInfo::GetInstance()->isCompleteRecNow();
    UserInfo::GetInstance()->isCompleteOnceNow();
}

void UiLayer::createHonnorCompleteLayer(int list, int i) {
    if (m_honnorBox) return;
    const HonnorCfg cfg = ConfigManager::GetInstance()->getHonnorCfg(list, i);
    engine::Layer* box = engine::Layer::create();
    box->setPosition(engine::Vec2(static_cast<float>(SCREEN_WIDTH / 2), static_cast<float>(SCREEN_HIGH / 2)));
    addChild(box, 20);
    m_honnorBox = box;

    place(box, ArtKit::image("check_honnor_complete"), {0, 0}, 1);
    place(box, ArtKit::image(list == kPetAwards ? "honnor_t_2" : "honnor_t_3"), {0, 133.28f}, 2);
    place(box, ArtKit::image("num_mi"), {60, 91.63f}, 2);
    if (engine::LabelAtlas* target = ArtKit::digits(std::to_string(cfg.md), "num_m", 19, 24, '0')) {
        target->setAnchorPoint(engine::Vec2(1, 0.5f));
        place(box, target, {37.5f, 91.63f}, 2);
    }
    engine::Sprite* shine = ArtKit::image("levelup_shine");
    shine->setScale(0.5f);
    place(box, shine, {0, -33.32f}, 2);
    SpAnim::runRotat(shine, 2.0f, 180, 0, true);
    place(box, list == kPetAwards ? ArtKit::frame(WXLogic::getBBSpName_2(cfg.awardValue)) : ArtKit::image("shop_biggb"),
          {0, -33.32f}, 3);

    engine::MenuItem* claim = ArtKit::button(
        "honnor_btn_award", this,
        list == kPetAwards ? menu_selector(UiLayer::goToHonnor_2) : menu_selector(UiLayer::goToHonnor_3));
    claim->setTag(i);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(claim);
    place(box, menu, {0, -191.59f}, 3);
}

void UiLayer::goToHonnor_2(engine::Ref* button) { claimHonor(2, button); }

void UiLayer::goToHonnor_3(engine::Ref* button) { claimHonor(3, button); }

void UiLayer::claimHonor(int list, engine::Ref* button) {
    DataManager::GetInstance()->claimHonor(list, static_cast<engine::Node*>(button)->getTag());
    // The box goes first, so that the chain can open the next one at once.
    m_honnorBox->removeFromParentAndCleanup(true);
    m_honnorBox = nullptr;

    // The confirmation pops one: an alert already open (a recharge offer left over from the
    // revive box) drops it, and the chain would wait for a button that never comes.
    const int before = alertCount();
    AlertCommand::create()->postOB("", "领取成功", this, menu_selector(UiLayer::goHomeOver), true, true, kAlertPlain);
    if (alertCount() == before) goHomeOver(nullptr);
}

void UiLayer::goHomeOver(engine::Ref*) {
    UserInfo::GetInstance()->isCompleteRecNow();
    UserInfo::GetInstance()->isCompleteOnceNow();
}

void UiLayer::goHomeFin() { SceneManager::GetInstance()->goToScene(kSceneCheck); }
