/*
 * Takes a stone from warning to fall. CreateStone shows line and alert and hides the stone; the
 * alert animation is given CreateStoneStep2 as its callback, which swaps the pictures and, through
 * startFly, puts the stone on battle_data's stoneList. Being on that list is what exposes it to
 * TouchLayer's collision pass.
 */
#include "StoneObj.h"

#include "ArtKit.h"
#include "QKSoundManager.h"
#include "QKSprite.h"
#include "battle_data.h"
#include "engine/base/Array.h"
#include "engine/sprite/Sprite.h"

StoneObj::~StoneObj() = default;

bool StoneObj::init() {
    if (!engine::Node::init()) return false;
    damage = 99999;
    speed = 20.0f;
    m_stone = ArtKit::animated(2, "stone_sp1", "stone_sp1", 13);
    m_stone->setAnchorPoint({0.5f, 0.2f});
    addChild(m_stone, 3);
    m_alert = ArtKit::animated(4, "alert", "alert", 25);
    addChild(m_alert, 4);
    m_line = ArtKit::image("line");
    m_line->setAnchorPoint({0.5f, 0.8f});
    addChild(m_line, 1);
    return true;
}

void StoneObj::CreateStone(STONE_TYPE) {
    m_alert->setVisible(true);
    m_line->setVisible(true);
    m_stone->setVisible(false);
    // Clears an alert left from an earlier use, so that two runs don't overlap on the sprite.
    m_alert->stopAllActions();
    m_alert->runAnimationByName("alert", false, false, false, false, -1, nullptr, nullptr, nullptr,
                                callfuncND_selector(StoneObj::CreateStoneStep2), this, nullptr);
    QKSoundManager::sharedManager()->playAlert();
}

void StoneObj::Fly(float flySpeed, int x) {
    m_flySpeed = flySpeed;
    m_flyX = x;
}

void StoneObj::CreateStoneStep2(engine::Node*, void*) {
    m_line->setVisible(false);
    startFly();
    m_alert->setVisible(false);
    m_stone->setVisible(true);
    m_stone->stopAllActions();
    m_stone->runAnimationByName("stone_sp1", false, false, true, false, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr);
}

void StoneObj::startFly() {
    QKSoundManager::sharedManager()->playDie();
    // From here the stone can hit the hero; TouchLayer::disStoneObj takes it off again.
    battle_data::getInstance()->stoneList->addObject(this);
}
