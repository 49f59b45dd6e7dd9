#include "SceneFactory.h"

#include "LoadingScene.h"
#include "PendingScenes.h"
#include "engine/base/Director.h"

#include <map>

void StartScene::onExit() {
    engine::Scene::onExit();
    engine::Director::getInstance()->purgeCachedData();
}

namespace {

std::map<SceneID, SceneCreator>& creators() {
    static std::map<SceneID, SceneCreator> table;
    return table;
}

}  // namespace

void setSceneCreator(SceneID id, SceneCreator creator) {
    if (creator)
        creators()[id] = creator;
    else
        creators().erase(id);
}

engine::Scene* createScene(SceneID id) {
    const auto registered = creators().find(id);
    if (registered != creators().end()) return registered->second();
    switch (id) {
        case kSceneLoading: return LoadingScene::create();
        case kSceneStart: return StartScene::create();
        case kSceneBattle: return engine::createObject<ScreenScene<BaseLayer>>();
        case kSceneHall: return FirstScene::create();
        case kScenePet: return PetScene::create();
        case kSceneShop: return ShopScene::create();
        case kSceneUserinfo: return UserinfoScene::create();
        case kSceneChar: return CharScene::create();
        case kSceneCheck: return engine::createObject<ScreenScene<BaseLayer>>();
        case kSceneHonnor: return HonnorScene::create();
        case kSceneLogin: return LoginScene::create();
        case kSceneReadybattle: return ReadybattleScene::create();
        case kSceneNone: break;
    }
    return nullptr;
}
