#include "SceneFactory.h"

#include "LoadingScene.h"
#include "PendingScenes.h"
#include "engine/base/Director.h"

void StartScene::onExit() {
    engine::Scene::onExit();
    engine::Director::getInstance()->purgeCachedData();
}

engine::Scene* createScene(SceneID id) {
    switch (id) {
        case kSceneLoading: return LoadingScene::create();
        case kSceneStart: return StartScene::create();
        case kSceneBattle: return BattleScene::create();
        case kSceneHall: return FirstScene::create();
        case kScenePet: return PetScene::create();
        case kSceneShop: return ShopScene::create();
        case kSceneUserinfo: return UserinfoScene::create();
        case kSceneChar: return CharScene::create();
        case kSceneCheck: return CheckScene::create();
        case kSceneHonnor: return HonnorScene::create();
        case kSceneLogin: return LoginScene::create();
        case kSceneReadybattle: return ReadybattleScene::create();
        case kSceneNone: break;
    }
    return nullptr;
}
