/*
 * Fills the scene factory with one creator per screen, keyed by scene id. No scene is built here:
 * each lambda creates its screen when it is called.
 */
#include "ScreenRegistry.h"

#include "CharScene.h"
#include "FirstScene.h"
#include "HonnorScene.h"
#include "LoginScene.h"
#include "PetScene.h"
#include "ReadybattleScene.h"
#include "SceneFactory.h"
#include "ShopScene.h"
#include "StartScene.h"
#include "UserinfoScene.h"

// One line per screen: setSceneCreator(kSceneX, [] () -> engine::Scene* { return XScene::create(); });
void registerScreens() {
    // The stated return type turns the derived pointer into engine::Scene*, giving every creator
    // the same signature.
    setSceneCreator(kSceneStart, []() -> engine::Scene* { return StartScene::create(); });
    // The hall's id and class names differ: kSceneHall creates FirstScene.
    setSceneCreator(kSceneHall, []() -> engine::Scene* { return FirstScene::create(); });
    setSceneCreator(kSceneLogin, []() -> engine::Scene* { return LoginScene::create(); });
    setSceneCreator(kSceneChar, []() -> engine::Scene* { return CharScene::create(); });
    setSceneCreator(kSceneUserinfo, []() -> engine::Scene* { return UserinfoScene::create(); });
    setSceneCreator(kSceneReadybattle, []() -> engine::Scene* { return ReadybattleScene::create(); });
    setSceneCreator(kScenePet, []() -> engine::Scene* { return PetScene::create(); });
    setSceneCreator(kSceneShop, []() -> engine::Scene* { return ShopScene::create(); });
    setSceneCreator(kSceneHonnor, []() -> engine::Scene* { return HonnorScene::create(); });
}
