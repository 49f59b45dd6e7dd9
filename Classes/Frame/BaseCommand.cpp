/*
 * Passes posts and observer changes straight to the engine's shared notification centre. The name
 * string alone links a post to its observers, so both sides must spell it the same.
 */
#include "BaseCommand.h"

#include "BaseScene.h"
#include "SceneManager.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"

void BaseCommand::dispachEvent(const std::string& name, engine::Ref* object) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

void BaseCommand::addEventListener(const std::string& name, engine::SEL_CallFuncO selector) {
    engine::NotificationCenter::getInstance()->addObserver(this, selector, name, nullptr);
}

void BaseCommand::removeEventListener(const std::string& name) {
    engine::NotificationCenter::getInstance()->removeObserver(this, name);
}

BaseScene* currentBaseScene(const char* event) {
    // The cast gives null both for no scene and for a scene of another class, so one test covers
    // both.
    auto* scene = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    if (!scene) engine::logDebug("SceneManager", "\"%s\" with no screen scene running: dropped", event);
    return scene;
}
