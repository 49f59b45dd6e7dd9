// The HUD's revive box: how far the next map still is, a revive for 20 gems with a hero of the
// line-up, or giving up, which ends the run. The gem purchase ends silently if it has not
// completed after 8 s.
#include "UiLayer.h"

#include "ArtKit.h"
#include "BattleScene.h"
#include "ConfigManager.h"
#include "DataManager.h"
#include "GemSpend.h"
#include "LoadingCommand.h"
#include "PbLayer.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "TouchLayer.h"
#include "UserInfo.h"
#include "Utility.h"
#include "battle_data.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

#include <algorithm>

using ArtKit::place;

namespace {

// The price is used for the label, the affordability check and the purchase, so the three always
// agree.
constexpr int kRevivePrice = 20;
constexpr float kReviveTimeoutSeconds = 8;
constexpr float kStripCellWidth = 97;

engine::LabelAtlas* centredDigits(const std::string& text, const char* key, int w, int h, char first) {
    engine::LabelAtlas* label = ArtKit::digits(text, key, w, h, first);
    if (label) label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return label;
}

void setTouchDispatch(bool on) { engine::Director::getInstance()->getTouchDispatcher()->setDispatchEvents(on); }

}  // namespace

void UiLayer::createFuhuoLayer() {
    if (m_fuhuoBox) return;
    // The HUD's touches stay off while the box is up. completeFuhuo turns them on again; giving up
    // leaves them off, since the run then ends.
    uiTouch(false);
    const UserInfo* user = UserInfo::GetInstance();
    const ConfigManager* config = ConfigManager::GetInstance();
    const int reached = config->getMapValue(user->recodeLevel) + user->mapDistance;
    // Metres to the start of the next map, never below 0. With this map starting at 1000, the next
    // at 3000 and 500 m flown within it, reached is 1500 and left is 1500.
    const int left = std::max(0, config->getMapValue(user->recodeLevel + 1) - reached);

    engine::Layer* box = engine::Layer::create();
    addChild(box, 5);
    m_fuhuoBox = box;
    // Tracks whether a choice can still be made. It drops as soon as one is made, while m_fuhuoBox
    // stays set for another second as the box closes.
    m_fuhuoOpen = true;
    place(box, ArtKit::image("fuhuo_bg"), {halfW(), halfH()}, 1);
    place(box, ArtKit::image("fuhuo_newRec"), {halfW(), halfH() + 191.59f}, 2);
    place(box, centredDigits(Utility::intToString(left), "fuhuo_numtp", 34, 43, '0'), {halfW(), halfH() + 74.97f}, 2);
    place(box, ArtKit::image("fuhuo_m"), {halfW() + 120, halfH() + 66.64f}, 2);
    place(box, ArtKit::image("shop_mb"), {halfW() + 56.25f, halfH() - 81.634f}, 2);
    // This digit strip begins at '/', one character before '0', unlike the '0' strips elsewhere in
    // the HUD.
    place(box, centredDigits(Utility::intToString(kRevivePrice), "pet_lv_num", 17, 21, '/'),
          {halfW() + 78.75f, halfH() - 81.634f}, 2);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Vec2(0, 0));
    const struct {
        const char* key;
        engine::SEL_MenuHandler handler;
        engine::Vec2 at;
    } buttons[] = {
        {"btn_close", menu_selector(UiLayer::closeFuhuoLayer), {halfW() + 168.75f, halfH() + 166.6f}},
        {"fuhuo_btn_1", menu_selector(UiLayer::goToFuhuo), {halfW() + 75, halfH() - 149.94f}},
        {"fuhuo_btn_cancel2", menu_selector(UiLayer::closeFuhuoLayer), {halfW() - 75, halfH() - 149.94f}},
    };
    for (const auto& button : buttons) {
        engine::MenuItem* item = ArtKit::button(button.key, this, button.handler);
        item->setPosition(button.at);
        menu->addChild(item);
    }
    box->addChild(menu, 3);

    PbLayer::createChuzhanList_fuhuo(box, {halfW() + 37.5f, halfH() - 8.33f}, this,
                                     callfuncO_selector(UiLayer::getBackT));
    PbLayer::chuzhanListSelected(1);
    // Sets a hero before any tap, so completeFuhuo has one even if the player never touches the
    // strip.
    m_chosenHero = user->currentHero;
    SpAnim::openWin(box);
}

void UiLayer::getBackT(engine::Ref* point) {
    auto* tap = dynamic_cast<engine::Dictionary*>(point);
    // The tap arrives as a dictionary whose "x" is text; anything else is ignored and the current
    // choice stands.
    auto* xText = tap ? dynamic_cast<engine::String*>(tap->objectForKey("x")) : nullptr;
    if (!xText) return;
    const int x = xText->intValue();
    int cell = 1;
    while (cell <= 10 && static_cast<float>(x) > kStripCellWidth * static_cast<float>(cell)) ++cell;
    if (cell > 10) return;
    // Cells are 97 wide and include their right edge. An x of 200 is past 97 and 194 but not 291,
    // so it is cell 3 and slot 2; cell 1 gives slot 0, which is rejected below.
    const int slot = cell - 1;
    const std::string lineUp = UserInfo::GetInstance()->getChuzhanList();
    if (slot < 1 || slot > static_cast<int>(lineUp.size())) return;
    PbLayer::chuzhanListSelected(slot);
    // The line-up is a string with one digit per hero: slot 2 of "314" is hero 1.
    m_chosenHero = lineUp[static_cast<size_t>(slot - 1)] - '0';
}

void UiLayer::goToFuhuo(engine::Ref*) {
    if (!m_fuhuoOpen || !GemSpend::afford(kRevivePrice)) return;
    // completeFuhuo is handed over as the purchase's completion callback. If the purchase cannot
    // start, the method leaves before the save and the box stays open for another try.
    if (!GemSpend::start(
            this, kRevivePrice, GemSpend::Timeout::Silent, [this] { completeFuhuo(); }, {}, kReviveTimeoutSeconds))
        return;
    // The gems spent are saved at once: a run killed now must not give them back.
    DataManager::GetInstance()->achiveUserInfo();
}

void UiLayer::autoFuhuo2() {
    if (!m_fuhuoOpen) return;
    // This way of completing also takes down the loading display and turns the director's touch
    // dispatch back on, before the common steps in completeFuhuo.
    LoadingCommand::create()->postOB_OFF();
    setTouchDispatch(true);
    completeFuhuo();
}

void UiLayer::completeFuhuo() {
    m_fuhuoOpen = false;
    SpAnim::closeWin(m_fuhuoBox);
    // The box is removed a second later, which leaves the closing animation time to play on it.
    scheduleOnce(schedule_selector(UiLayer::disFuhuoLayer), 1.0f);
    GemSpend::stop(this);
    // Drops a go-home that may still be waiting from closeFuhuoLayer; otherwise it would book the
    // run that has just been revived.
    unschedule(schedule_selector(UiLayer::goToCheck));
    // Sets the chosen hero and loads that hero's attack and health before the touch layer is told
    // to revive, so the battle resumes with the new values in place.
    battle_data::getInstance()->setFuhuoId(m_chosenHero);
    if (BattleScene* scene = SceneManager::getBattleScene()) scene->touchLayer()->fuhuo(0);
    uiTouch(true);
}

void UiLayer::closeFuhuoLayer(engine::Ref*) {
    if (!m_fuhuoOpen) return;
    m_fuhuoOpen = false;
    SpAnim::closeWin(m_fuhuoBox);
    scheduleOnce(schedule_selector(UiLayer::disFuhuoLayer), 1.0f);
    unschedule(schedule_selector(UiLayer::goToCheck));
    // At 1.5 s the box is already gone, since disFuhuoLayer runs at 1.0 s. The unschedule before
    // it leaves a single pending go-home.
    scheduleOnce(schedule_selector(UiLayer::goToCheck), 1.5f);
}

void UiLayer::disFuhuoLayer(float) {
    if (!m_fuhuoBox) return;
    m_fuhuoBox->removeFromParentAndCleanup(true);
    m_fuhuoBox = nullptr;
}

void UiLayer::goToCheck(float) { goHome(); }
