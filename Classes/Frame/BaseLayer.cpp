#include "BaseLayer.h"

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

// The shop screen switches its tab once it exists; until then the plus buttons open it.
void BaseLayer::addCoinCallback(engine::Ref*) {
    QKSoundManager::sharedManager()->playUiButton();
    Singleton<SceneManager>::GetInstance()->goToScene(kSceneShop);
}

void BaseLayer::addGoldCallback(engine::Ref*) {
    QKSoundManager::sharedManager()->playUiButton();
    Singleton<SceneManager>::GetInstance()->goToScene(kSceneShop);
}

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
