#include "SceneFactory.h"

#include "LoadingScene.h"
#include "PendingScenes.h"

#include <map>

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
        case kSceneBattle: return PendingScene<kSceneBattle>::create();
        // Programs built without the screens (the frame's and the battle's own tests) still go home.
        case kSceneHall: return PendingScene<kSceneHall>::create();
        case kSceneUserinfo: return PendingScene<kSceneUserinfo>::create();
        case kSceneCheck: return PendingScene<kSceneCheck>::create();
        case kSceneReadybattle: return PendingScene<kSceneReadybattle>::create();
        default: break;  // no scene, or a screen that registers its own
    }
    return nullptr;
}
