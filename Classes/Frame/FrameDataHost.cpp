/*
 * Carries requests from the data and services up to the running screen, found anew at each call,
 * and to the battle through function pointers. A request with no fitting screen or no installed
 * step does nothing.
 */
#include "FrameDataHost.h"

#include "AlertCommand.h"
#include "BaseLayer.h"
#include "BaseScene.h"
#include "CounterRefresh.h"
#include "ResourceManager.h"
#include "SceneManager.h"

namespace {
// The counters live on the running screen's own layer.
engine::Layer* currentScreenLayer() {
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    // Null here is harmless to the counter calls, as postCounter ignores a null layer.
    return scene ? scene->getBaseLayer() : nullptr;
}
}  // namespace

FrameDataHost* FrameDataHost::shared() {
    // Made on the first call and kept until the program ends, so callers never delete it.
    static FrameDataHost host;
    return &host;
}

int FrameDataHost::currentSceneId() { return SceneManager::getCurrentSceneId(); }

void FrameDataHost::refreshCoinCounter(int coins) { postCounter<CoinReplace>(currentScreenLayer(), coins); }

void FrameDataHost::refreshGemCounter(int gems) { postCounter<GoldReplace>(currentScreenLayer(), gems); }

void FrameDataHost::showMessage(const std::string& text) {
    AlertCommand::create()->postOB("", text, nullptr, nullptr, true, false, kAlertPlain);
}

std::string FrameDataHost::localizedText(const std::string& key) {
    return ResourceManager::GetInstance()->getLocalizedString(key);
}

void FrameDataHost::petDrawn(int id) {
    if (auto* screen = dynamic_cast<BaseLayer*>(currentScreenLayer())) screen->setRandPet_1(id);
}

bool FrameDataHost::showPaidPet(int id) {
    auto* screen = dynamic_cast<BaseLayer*>(currentScreenLayer());
    // False when no screen layer runs and on screens that keep the base version, so the caller
    // knows the pet was not shown.
    return screen && screen->showPaidPet(id);
}

void FrameDataHost::openHonorAward(int list, int entry) {
    // The steps start null until setHudSteps fills them, hence the test before each call.
    if (m_hud.openHonorAward) m_hud.openHonorAward(list, entry);
}

void FrameDataHost::finishRunToResult() {
    if (m_hud.finishRunToResult) m_hud.finishRunToResult();
}

void FrameDataHost::finishPaidRevive() {
    if (m_hud.finishPaidRevive) m_hud.finishPaidRevive();
}

void FrameDataHost::resumeBattle() {
    if (m_hud.resumeBattle) m_hud.resumeBattle();
}
