#include "BaseLayer.h"

#include "BaseScene.h"
#include "GlobleUnits.h"
#include "QKSoundManager.h"
#include "SceneID.h"
#include "SceneManager.h"
#include "engine/base/Director.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/Menu.h"

BaseLayer* BaseLayer::create() { return engine::createObject<BaseLayer>(); }

void BaseLayer::keyBackClicked() {
    if (SceneManager::getCurrentSceneId() == kSceneHall) {
        GlobleUnits::getInstance()->callExit();
        return;
    }
    QKSoundManager::sharedManager()->playUiButton();
    Singleton<SceneManager>::GetInstance()->goToScene(kSceneHall);
}

void BaseLayer::goHomeCallback(engine::Ref*) {
    QKSoundManager::sharedManager()->playUiButton();
    Singleton<SceneManager>::GetInstance()->goToScene(kSceneHall);
}

namespace {

// Opens the shop (or stays in it) and turns it to a tab. The switch has removed this screen's
// layer by then, so the shop is reached through the scene manager, never through `this`.
void openShop(void (BaseLayer::*showTab)()) {
    QKSoundManager::sharedManager()->playUiButton();
    Singleton<SceneManager>::GetInstance()->goToScene(kSceneShop);
    if (SceneManager::getCurrentSceneId() != kSceneShop) return;
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    if (auto* shop = scene ? dynamic_cast<BaseLayer*>(scene->getBaseLayer()) : nullptr) (shop->*showTab)();
}

}  // namespace

void BaseLayer::addCoinCallback(engine::Ref*) { openShop(&BaseLayer::goToPropLayer); }

void BaseLayer::addGoldCallback(engine::Ref*) { openShop(&BaseLayer::goToPayLayer); }

void BaseLayer::killGame(engine::Ref*) { engine::Director::getInstance()->end(); }

void BaseLayer::changeCoin(const std::string& text) {
    if (coinLabel) coinLabel->setString(text);
}

void BaseLayer::changeGold(const std::string& text) {
    if (goldLabel) goldLabel->setString(text);
}

void BaseLayer::ssssetTouch(bool on) {
    if (topMenu) topMenu->setTouchEnabled(on);
}
