/*
 * Runs one pet draw from the button press to the result panel. A press first passes its refusals;
 * createMLayer then lays down the overlay and starts the chain of steps, while drawForCoins or
 * drawForGems asks the facade for a pet. The two sides meet in m_drawnPetId: setRandPet_1 writes
 * it, step 4 either finds it or starts step 5 polling for it, and step 6 builds the result.
 * createMLayer clears that id, so it has to run before the request is made. m_resultOverlay
 * doubles as the mark that a reveal or result is open.
 */
#include "PetChouchongLayer.h"

#include "ArtKit.h"
#include "BaseScene.h"
#include "ConfigManager.h"
#include "CounterRefresh.h"
#include "DataManager.h"
#include "GemSpend.h"
#include "HttpServerManager.h"
#include "LoadingCommand.h"
#include "PetLayer.h"
#include "PlenvoManager.h"
#include "QKSoundManager.h"
#include "QKSprite.h"
#include "SceneManager.h"
#include "ScreenAlerts.h"
#include "ScreenSize.h"
#include "SpAnim.h"
#include "TarvuAndroid.h"
#include "UserInfo.h"
#include "Utility.h"
#include "WXLogic.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"

namespace {

// Shared by the crack and the burst, so the second animation takes over exactly where the first
// one stood.
constexpr float kEggY = 33.32f;

HttpServerManager* facade() { return Singleton<HttpServerManager>::GetInstance(); }

// The hub this tab sits in, reached through the running scene.
PetLayer* hub() {
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    return scene ? dynamic_cast<PetLayer*>(scene->getBaseLayer()) : nullptr;
}

// Does nothing when the running scene is not the pet hub, so callers need no check of their own.
void screenTouch(bool on) {
    if (PetLayer* layer = hub()) layer->ssssetTouch(on);
}

// Posts its own message, so a caller only has to return on false.
bool networkOk() {
    if (facade()->getNetWorkIsOk()) return true;
    ScreenAlerts::postText("not_net");
    return false;
}

void playButton() { QKSoundManager::sharedManager()->playUiButton(); }

}  // namespace

PetChouchongLayer* PetChouchongLayer::create() { return engine::createObject<PetChouchongLayer>(); }

bool PetChouchongLayer::init() {
    if (!TabPage::init()) return false;
    m_contentLayer = engine::Layer::create();
    m_contentLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The layer sits on the screen's vertical middle line, so the x values below count from there
    // and -97.5 mirrors 97.5. Its y starts at the bottom, which is why the heights carry halfH().
    ArtKit::place(this, m_contentLayer, engine::Vec2(halfW(), 0), 1);
    ArtKit::place(m_contentLayer, ArtKit::image("pet_chouchong_bg"), engine::Vec2(0, halfH() - 95.795f), 1);
    ArtKit::place(m_contentLayer, ArtKit::image("pet_chouchong_r"), engine::Vec2(97.5f, halfH() + 116.62f), 2);

    // Both buttons use the same picture; only the callback and the side tell the coin draw from
    // the gem draw.
    engine::MenuItemSprite* coinDraw =
        ArtKit::button("pet_chou_1_o", this, menu_selector(PetChouchongLayer::tp_1_chou_1));
    engine::MenuItemSprite* gemDraw =
        ArtKit::button("pet_chou_1_o", this, menu_selector(PetChouchongLayer::tp_2_chou_1));
    coinDraw->setPosition(-97.5f, halfH() - 224.91f);
    gemDraw->setPosition(97.5f, halfH() - 224.91f);
    // One menu holds both buttons, so a single setTouchEnabled call stops or frees the two
    // together.
    m_drawMenu = engine::Menu::createWithItems({coinDraw, gemDraw});
    ArtKit::place(m_contentLayer, m_drawMenu, engine::Vec2(0, 0), 3);

    const float priceY = halfH() - 122.451f;
    for (const auto& [price, x] : {std::pair<int, float>{kCoinPrice, -127.5f}, {kGemPrice, 82.5f}}) {
        engine::LabelAtlas* label = ArtKit::digits(Utility::intToString(price), "shop_num_1", 19, 28, '0');
        // Anchored at its left edge, a price with more digits grows to the right and keeps its
        // start.
        if (label) label->setAnchorPoint(engine::Vec2(0, 0.5f));
        ArtKit::place(m_contentLayer, label, engine::Vec2(x, priceY), 3);
    }
    ArtKit::place(m_contentLayer, ArtKit::image("shop_mb"), engine::Vec2(52.5f, priceY), 3);
    return true;
}

void PetChouchongLayer::initCall() {
    // The old eggs go first, so repeated calls do not stack sprites. Both pointers are null on the
    // first call.
    for (engine::Sprite* egg : {m_idleEggLeft, m_idleEggRight})
        if (egg) egg->removeFromParentAndCleanup(true);
    m_idleEggLeft = ArtKit::frame("dd_0000.png");
    m_idleEggRight = ArtKit::frame("dd_0000.png");
    ArtKit::place(m_contentLayer, m_idleEggLeft, engine::Vec2(-97.5f, halfH() + 8.33f), 2);
    ArtKit::place(m_contentLayer, m_idleEggRight, engine::Vec2(97.5f, halfH() + 8.33f), 2);
}

// The coin test comes before the count test: with too few coins the limit is not mentioned.
bool PetChouchongLayer::coinDrawRefused() {
    if (UserInfo::GetInstance()->getMyCoin() < kCoinPrice) {
        GemSpend::offerCoins();
        return true;
    }
    // With cct at 9 the draw passes and drawForCoins makes it 10; the next press stops here.
    if (facade()->cct < kCoinDrawsPerRun) return false;
    // The screen waits for the box only when the box is shown: closing it gives the touch back.
    if (ScreenAlerts::post("今日10次已达上限", nullptr, nullptr, true)) screenTouch(false);
    return true;
}

// The price goes into the record before the facade saves the pet, so one save holds both.
void PetChouchongLayer::drawForCoins() {
    // Counted when the pet is asked for, not when it is reported, so a slow answer cannot let
    // extra draws past the limit.
    facade()->cct += 1;
    DataManager::GetInstance()->local_coinAdd(-kCoinPrice, false);
    DataManager::GetInstance()->storeUserInfo();
    std::string kind = "gb";
    facade()->randPet(kind, 1);
}

// The gems were taken by the button; they go into the save that keeps the pet.
void PetChouchongLayer::drawForGems() {
    DataManager::GetInstance()->storeUserInfo();
    std::string kind = "cash";
    facade()->randPet(kind, 1);
}

// A press whose bounce ends after another tab opened finds this tab hidden; the reveal's
// screen-wide touch switch would then stay off for good.
bool PetChouchongLayer::drawRefused() const { return m_resultOverlay || !isVisibleWithAncestors(); }

void PetChouchongLayer::tp_1_chou_1(engine::Ref*) {
    playButton();
    // The tests stop at the first refusal, so a press brings up one message at most, and a hidden
    // tab or an open result brings up none.
    if (drawRefused() || !networkOk() || coinDrawRefused()) return;
    // Remembered for goOnRand, which repeats the same kind of draw.
    m_drawKind = kCoinDraw;
    m_drawMenu->setTouchEnabled(false);
    // The overlay comes before the request: createMLayer sets m_drawnPetId to 0 and would wipe a
    // report that had already arrived.
    createMLayer();
    drawForCoins();
}

void PetChouchongLayer::tp_2_chou_1(engine::Ref*) {
    playButton();
    // spendNow stands last because it takes the gems; a press refused by the earlier tests costs
    // nothing.
    if (drawRefused() || !networkOk() || !GemSpend::spendNow(kGemPrice)) return;
    m_drawKind = kGemDraw;
    m_drawMenu->setTouchEnabled(false);
    createMLayer();
    drawForGems();
}

void PetChouchongLayer::createMLayer() {
    // An overlay still up takes its timers down with it, so no step of the old reveal runs against
    // the new one.
    if (m_resultOverlay) removeOverlay();
    screenTouch(false);
    // 0 stands for "not reported yet"; steps 4 and 5 wait for an id of at least 1.
    m_drawnPetId = 0;
    m_resultOverlay = engine::Layer::create();
    ArtKit::place(m_contentLayer, m_resultOverlay, engine::Vec2(0, halfH()), 10);
    ArtKit::place(m_resultOverlay, ArtKit::image("pet_chouchong_x_bg"), engine::Vec2(0, 0), 1);
    ArtKit::place(m_resultOverlay, ArtKit::image("pet_chouchong_x_icbg"), engine::Vec2(0, 41.65f), 1);
    m_shakingEgg = ArtKit::frame("dd_0000.png");
    // The anchor lies near the foot of the egg, so the wobble turns about the bottom and not the
    // middle.
    m_shakingEgg->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
    ArtKit::place(m_resultOverlay, m_shakingEgg, engine::Vec2(0, -16.66f), 2);
    SpAnim::spDDHuang(m_shakingEgg);
    scheduleOnce(schedule_selector(PetChouchongLayer::createMLayer_step_2), 0.4f);
}

// Only stores the id. The reveal picks it up at step 4 or at the next poll of step 5, so a report
// may come at any moment after createMLayer.
void PetChouchongLayer::setRandPet_1(int id) { m_drawnPetId = id; }

bool PetChouchongLayer::showPaidPet(int id) {
    m_drawKind = kGemDraw;
    m_drawMenu->setTouchEnabled(false);
    // No request goes out, as the pet is already known. The id must be set after createMLayer,
    // which clears it; step 4 then finds it and shows the result without waiting.
    createMLayer();
    setRandPet_1(id);
    return true;
}

void PetChouchongLayer::createMLayer_step_2(float) {
    m_shakingEgg->removeFromParentAndCleanup(true);
    m_shakingEgg = nullptr;
    // Three frames of 0.125 s last 0.375 s, so step 3 follows at 0.4 + 0.375 = 0.775 s. The nine
    // burst frames of 0.05 s add 0.45 s, which brings step 4 to 1.225 s.
    m_crackingEgg = playEgg("dd", 3, 0.125f, callfuncND_selector(PetChouchongLayer::createMLayer_step_3));
    // Counted from this step, so the sound falls at 0.8 s, just after the burst has begun.
    scheduleOnce(schedule_selector(PetChouchongLayer::playOpenPetSound), 0.4f);
}

QKSprite* PetChouchongLayer::playEgg(const char* animation, int frames, float delay, engine::SEL_CallFuncND then) {
    QKSprite* egg = ArtKit::animated(1, animation, animation, frames, delay);
    ArtKit::place(m_resultOverlay, egg, engine::Vec2(0, kEggY), 2);
    // The end callback is aimed at this layer, while the sprite itself hangs in the overlay.
    egg->runAnimationByName(animation, false, false, false, false, -1, nullptr, nullptr, nullptr, then, this, nullptr);
    return egg;
}

void PetChouchongLayer::playOpenPetSound(float) { QKSoundManager::sharedManager()->playEffectChouchong(); }

void PetChouchongLayer::createMLayer_step_3(engine::Node*, void*) {
    m_crackingEgg->removeFromParentAndCleanup(true);
    m_crackingEgg = nullptr;
    m_burstingEgg = playEgg("dd_d", 9, 0.05f, callfuncND_selector(PetChouchongLayer::createMLayer_step_4));
}

// Without a report yet the result waits under the busy overlay, with no time-limit.
void PetChouchongLayer::createMLayer_step_4(engine::Node*, void*) {
    m_burstingEgg->removeFromParentAndCleanup(true);
    m_burstingEgg = nullptr;
    if (m_drawnPetId > 0) {
        LoadingCommand::removeOverlays();
        createMLayer_step_6();
        return;
    }
    LoadingCommand::create()->postOB_ON("操作中");
    // Asks twice a second, so the result may appear up to half a second after the report.
    schedule(schedule_selector(PetChouchongLayer::createMLayer_step_5), 0.5f);
}

void PetChouchongLayer::createMLayer_step_5(float) {
    if (m_drawnPetId < 1) {
        screenTouch(true);
        return;
    }
    // Stopped before the result is built; otherwise each further tick would build another one on
    // top.
    unschedule(schedule_selector(PetChouchongLayer::createMLayer_step_5));
    LoadingCommand::removeOverlays();
    createMLayer_step_6();
}

void PetChouchongLayer::createMLayer_step_6() {
    // Needed again here because step 5 turns the screen's touch on while it waits.
    screenTouch(false);
    DataManager::GetInstance()->achiveUserInfoAndPets();
    if (PetLayer* layer = hub()) refreshCounters(layer);

    // The second argument is the pet's experience (the slot tab passes pet.exp there), so 1 gives
    // the attack of a new pet.
    const BaobaoCfg pet = ConfigManager::getBaobaoCfg(m_drawnPetId, 1);
    const std::string picture = WXLogic::getBBSpName_1(m_drawnPetId);
    // Without a picture name the attack and the buttons are still placed, so the result can be
    // closed.
    if (!picture.empty()) ArtKit::place(m_resultOverlay, ArtKit::frame(picture), engine::Vec2(0, 54.145f), 5);
    ArtKit::place(m_resultOverlay, ArtKit::image("pet_chouchong_x_atknm"), engine::Vec2(-30, -83.3f), 5);
    engine::LabelAtlas* attack = ArtKit::digits(Utility::intToString(pet.atk), "pet_lv_num", 17, 21, '/');
    if (attack) attack->setAnchorPoint(engine::Vec2(0, 0.5f));
    ArtKit::place(m_resultOverlay, attack, engine::Vec2(15, -83.3f), 5);

    engine::MenuItemSprite* again = ArtKit::button("pet_chou_goon_o", this, menu_selector(PetChouchongLayer::goOnRand));
    engine::MenuItemSprite* close = ArtKit::button("btn_close", this, menu_selector(PetChouchongLayer::cleanMLayer));
    engine::MenuItemSprite* share = ArtKit::button("pet_xy", this, menu_selector(PetChouchongLayer::goXY));
    again->setPosition(-60, -158.27f);
    close->setPosition(112.5f, 166.6f);
    share->setPosition(90, -158.27f);
    ArtKit::place(m_resultOverlay, engine::Menu::createWithItems({again, close, share}), engine::Vec2(0, 0), 5);
}

void PetChouchongLayer::goOnRand(engine::Ref*) {
    playButton();
    if (m_resultOverlay) {
        m_drawMenu->setTouchEnabled(true);
        removeOverlay();
    }
    if (!networkOk()) return;
    UserInfo* user = UserInfo::GetInstance();
    // With 29 gems the payment starts here and no overlay is laid; with 30 the draw goes on to
    // spendNow below.
    if (m_drawKind == kGemDraw && user->gems < kGemPrice) {
        TarvuAndroid::GetInstance()->ydpay(user->userId, "抽宠", 1001, 6);
        // No overlay or box is left to give the touch back: the screen takes taps while the
        // payment runs, and its answer opens the reveal.
        screenTouch(true);
        return;
    }
    m_drawMenu->setTouchEnabled(false);
    createMLayer();
    if (m_drawKind == kCoinDraw) {
        if (coinDrawRefused())
            cleanMLayer(nullptr);
        else
            drawForCoins();
        return;
    }
    // A refusal comes after the overlay is already up. cleanMLayer then undoes createMLayer: the
    // step 2 timer is stopped before it fires, the overlay goes, and the menu and the screen take
    // touches again.
    if (GemSpend::spendNow(kGemPrice))
        drawForGems();
    else
        cleanMLayer(nullptr);
}

// Leaves the overlay in place, so the result is still open afterwards.
void PetChouchongLayer::goXY(engine::Ref*) {
    PlenvoManager::GetInstance()->setImgPath("assets/114x114.png");
    PlenvoManager::GetInstance()->callWX();
}

void PetChouchongLayer::cleanMLayer(engine::Ref*) {
    // Without an overlay neither touch switch is changed, so the hub can call this on any tab
    // change.
    if (!m_resultOverlay) return;
    m_drawMenu->setTouchEnabled(true);
    removeOverlay();
    screenTouch(true);
}

// The overlay goes with its animations; the reveal's timers go with it.
void PetChouchongLayer::removeOverlay() {
    // These timers run on this layer, not on the overlay, so removing the overlay would not stop
    // them. Step 2 left running would then use a null m_shakingEgg.
    for (engine::SEL_SCHEDULE step : {schedule_selector(PetChouchongLayer::createMLayer_step_2),
                                      schedule_selector(PetChouchongLayer::playOpenPetSound),
                                      schedule_selector(PetChouchongLayer::createMLayer_step_5)})
        unschedule(step);
    // The overlay must not be null here; each caller tests it first. The egg pointers are cleared
    // because their sprites were its children. The touch switches are left to the caller.
    m_resultOverlay->removeFromParentAndCleanup(true);
    m_resultOverlay = nullptr;
    m_shakingEgg = nullptr;
    m_crackingEgg = nullptr;
    m_burstingEgg = nullptr;
}
