/*
 * Dresses a drop for its kind and throws it. One sprite carries the animations of all kinds from
 * init on, so CreateProp just switches name, scale and fields when a drop is reused, and Fly runs
 * the jump on the node itself.
 */
#include "PropObj.h"

#include "QKSprite.h"
#include "ScreenSize.h"
#include "engine/actions/IntervalActions.h"

#include <cstdlib>

namespace {

constexpr int kKinds[] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16};

std::string animationName(int kind) { return "prop_" + std::to_string(kind); }

// The effect's value a power-up passes on.
int powerValue(int kind) {
    switch (kind) {
        case 2: return 3;
        case 3: return 15;
        case 4: return 10;
        case 5: return 5;
        default: return 0;
    }
}

}  // namespace

bool PropObj::init() {
    if (!engine::Node::init()) return false;
    m_sprite = new QKSprite();
    m_sprite->autorelease();
    // Kind 1 has six frames. The others are single pictures, registered the same way so that
    // CreateProp can play each by name.
    for (int k : kKinds) m_sprite->createAnimation(k, animationName(k), animationName(k), k == 1 ? 6 : 1, 0, 0.05f);
    m_sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(m_sprite, 10);
    setScale(0.95f);
    return true;
}

void PropObj::CreateProp(int newKind) {
    createdKind = newKind;
    m_sprite->stopAllActions();
    m_sprite->runAnimationByName(animationName(newKind), false, false, true, false, -1, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr);
    m_sprite->setScale(1.0f);
    selector = 0;
    kindCopy = kind = newKind;
    value = powerValue(newKind);
    // The scale was reset above because a reused sprite keeps its last one. Coins and bundles
    // shrink to 0.8, which under the node's 0.95 shows them at 0.76.
    if (coinsOf(newKind) > 0) m_sprite->setScale(0.8f);
}

void PropObj::Fly() {
    const float x = static_cast<float>(lrand48() % SCREEN_WIDTH);
    // 100 to 550, scaled to about 83 to 458.
    const float height = static_cast<float>(lrand48() % 451 + 100) * 0.833f;
    runAction(engine::JumpTo::create(1.5f, {x, -50}, height, 1));
}

int PropObj::coinsOf(int kind) {
    switch (kind) {
        case 1: return 1;
        case 11: return 10;
        case 12: return 15;
        case 13: return 20;
        case 14: return 25;
        case 15: return 30;
        case 16: return 40;
        default: return 0;
    }
}
