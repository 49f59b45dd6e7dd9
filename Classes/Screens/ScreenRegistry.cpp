#include "ScreenRegistry.h"

#include "SceneFactory.h"

// One line per screen: setSceneCreator(kSceneX, [] () -> engine::Scene* { return XScene::create(); });
void registerScreens() {}
