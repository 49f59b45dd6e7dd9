/*
 * Shows and hides the vehicle of a sprint. init loads the bodies of all seven heroes into one
 * sprite and leaves body and top hidden; startSpeed picks the body by the hero in battle_data, and
 * stopSpeed stops and hides both until the next start.
 */
#include "SpeedupObj.h"

#include "ArtKit.h"
#include "QKSprite.h"
#include "SpAnim.h"
#include "UserInfo.h"
#include "battle_data.h"

#include <string>

namespace {

constexpr int kHeroes = 7;
// Indexed by hero minus 1: hero 2 has 17 frames, heroes 4 to 7 a single picture.
constexpr int kBodyFrames[kHeroes] = {3, 17, 3, 1, 1, 1, 1};
constexpr float kFrameDelay = 0.1f;

std::string bodyName(int hero) { return "speed_body_" + std::to_string(hero); }

// Where each hero sits in its vehicle.
engine::Vec2 bodyAnchor(int hero) {
    if (hero == 1 || hero == 3) return {0.5f, 0.8f};
    if (hero == 2) return {0.5f, 0.5f};
    return {0.5f, 0.6f};
}

void playLoop(QKSprite* sprite, const std::string& name) {
    sprite->runAnimationByName(name, false, false, true, false, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
}

}  // namespace

SpeedupObj::~SpeedupObj() = default;

bool SpeedupObj::init() {
    if (!engine::Node::init()) return false;
    m_body = ArtKit::animated(3, bodyName(1), bodyName(1), kBodyFrames[0], kFrameDelay);
    for (int hero = 2; hero <= kHeroes; ++hero)
        m_body->createAnimation(3, bodyName(hero), bodyName(hero), kBodyFrames[hero - 1], 0, kFrameDelay);
    // A first anchor, from the hero in UserInfo; startSpeed sets it again from the one in
    // battle_data.
    m_body->setAnchorPoint(bodyAnchor(UserInfo::GetInstance()->currentHero));
    m_body->setVisible(false);
    addChild(m_body, 3);
    m_top = ArtKit::animated(1, "speed_top_1", "speed_top_1", 4, kFrameDelay);
    m_top->setAnchorPoint({0.5f, 0.75f});
    m_top->setVisible(false);
    addChild(m_top, 2);
    return true;
}

void SpeedupObj::startSpeed(int) {
    const int hero = battle_data::getInstance()->getChuzhanId();
    m_body->setVisible(true);
    m_body->setAnchorPoint(bodyAnchor(hero));
    // The name has an animation for heroes 1 to 7, the ones registered in init.
    playLoop(m_body, bodyName(hero));
    m_top->setVisible(true);
    playLoop(m_top, "speed_top_1");
}

void SpeedupObj::stopSpeed() {
    for (QKSprite* sprite : {m_body, m_top}) {
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
}

void SpeedupObj::shark(float) { SpAnim::sharkStart(this); }
