/*
 * Gives a boss shot its picture and sends it along a straight line with a single MoveTo. Fly needs
 * the shot's position and, for the fan, its kind from CreatBullet to be set beforehand. It only
 * starts the movement: taking the shot away or testing for hits is left to its user.
 */
#include "BossBulletObj.h"

#include "ArtKit.h"
#include "BattleScene.h"
#include "MyLayer.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "TowerObj.h"
#include "engine/actions/IntervalActions.h"
#include "engine/sprite/Sprite.h"

#include <cstdlib>

namespace {

constexpr float kFanSeconds = 7.0f;

}  // namespace

BossBulletObj::~BossBulletObj() = default;

bool BossBulletObj::init() {
    if (!engine::Node::init()) return false;
    m_sprite = ArtKit::image("bossbullet");
    m_sprite->setAnchorPoint({0.5f, 0.5f});
    addChild(m_sprite);
    return true;
}

void BossBulletObj::Fly(int pattern) {
    const int c = SCREEN_WIDTH / 2;
    if (pattern == 1) {
        // 50 to 100 tenths, so a flight of 5.0 to 10.0 seconds. The aimed shots therefore differ
        // in speed.
        const float seconds = static_cast<float>(lrand48() % 51 + 50) / 10;
        const int sy = static_cast<int>(getPositionY());
        BattleScene* scene = SceneManager::getBattleScene();
        const TowerObj* hero = scene ? scene->myLayer()->hero() : nullptr;
        // Without a hero the shot falls straight off the screen.
        const int hx = hero ? static_cast<int>(hero->getPositionX()) : c;
        const int hy = hero ? static_cast<int>(hero->getPositionY()) : sy;
        // Mirrors the start point in the hero's place, taking the screen's middle as the start x.
        // With c 320, sy 1000 and a hero at (400, 200) the target is (480, -600), and the hero
        // lies halfway.
        const engine::Vec2 target = hx != c
                                        ? engine::Vec2(static_cast<float>(2 * hx - c), static_cast<float>(2 * hy - sy))
                                        : engine::Vec2(static_cast<float>(c), static_cast<float>(-hy));
        runAction(engine::MoveTo::create(seconds, target));
        return;
    }
    const float half = static_cast<float>(c);
    // The kind chooses the fan's direction, not the pattern: 11 goes right, 12 straight down, 13
    // left. Another kind gets no movement at all.
    switch (kind) {
        case 11: runAction(engine::MoveTo::create(kFanSeconds, {half + 337.5f, -374.85f})); break;
        case 12: runAction(engine::MoveTo::create(kFanSeconds, {half, -291.55f})); break;
        case 13: runAction(engine::MoveTo::create(kFanSeconds, {half - 337.5f, -374.85f})); break;
        default: break;
    }
    setRotation(0);
}
