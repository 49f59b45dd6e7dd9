/*
 * Builds the frame around a screen's own layer and moves alert nodes on and off its top layer.
 * init must run before addAlert, since it creates the layer the boxes go to.
 */
#include "BaseScene.h"

#include "ArtKit.h"
#include "SceneID.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "engine/base/Director.h"
#include "engine/sprite/Sprite.h"

bool BaseScene::init(int) {
    m_mainLayer = engine::Layer::create();
    m_alertLayer = engine::Layer::create();
    addChild(m_mainLayer, 10);
    addChild(m_alertLayer, 12);
    m_mainLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_alertLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    engine::Sprite* backdrop = ArtKit::image("First_bg");
    // Decided once, from the id the scene manager reports while init runs.
    backdrop->setVisible(SceneManager::getCurrentSceneId() != kSceneBattle);
    ArtKit::place(this, backdrop, engine::Vec2(float(SCREEN_WIDTH / 2), float(SCREEN_HIGH / 2)), -1);
    return true;
}

void BaseScene::addAlert(engine::Node* node, bool popOne) {
    // With popOne a second box is dropped, not queued for later.
    if (!node || (popOne && m_alertLayer->getChildrenCount() > 0)) return;
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_alertLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_alertLayer->addChild(node, node->getZOrder());
}

void BaseScene::delAlert(engine::Node* node) {
    if (node) {
        node->removeAllChildrenWithCleanup(true);
        node->removeFromParentAndCleanup(true);
    } else {
        m_alertLayer->removeAllChildrenWithCleanup(true);
    }
}

void BaseScene::onExit() {
    removeAllChildrenWithCleanup(true);
    // Runs after the children are gone, so the purge comes when the scene no longer holds its
    // nodes.
    leaveAndPurge();
}

void BaseScene::leaveAndPurge() {
    engine::Scene::onExit();
    engine::Director::getInstance()->purgeCachedData();
}
