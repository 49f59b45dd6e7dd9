/*
 * Gives the scene its single layer; on exit, the engine's own exit runs before the purge.
 */
#include "StartScene.h"

#include "StartLayer.h"
#include "engine/base/Director.h"

bool StartScene::init() {
    addChild(StartLayer::create());
    return true;
}

void StartScene::onExit() {
    engine::Scene::onExit();
    engine::Director::getInstance()->purgeCachedData();
}
