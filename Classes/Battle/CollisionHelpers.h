#pragma once
// What the collision pass needs of every list and object it tests.
#include "Edges.h"
#include "engine/base/Array.h"
#include "engine/base/HeldList.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/ProgressTimer.h"

// How far either side of the hero's x the laser burns.
constexpr float kLaserReach = 60;

// The live objects of a list, each held for the pass: a removal (even of later objects)
// neither frees nor skips anything, and an object already taken off the list is passed over.
template <class T>
engine::HeldList<T> snapshot(const engine::Array* list) {
    return engine::HeldList<T>(list->data());
}

inline bool touches(const engine::Node* a, const engine::Node* b) {
    return a->boundingBox().intersectsRect(b->boundingBox());
}

// Shows a hurt enemy's or boss's bar at its health's percentage and flashes the body; a full
// or emptied bar stays as it is.
template <class Target>
void showHurt(Target* target) {
    const float percent = static_cast<float>(static_cast<long long>(target->hp) * 100 / target->maxHp);
    if (percent > 0 && percent < 100 && target->hpBar) {
        target->hpBar->setVisible(true);
        target->hpBack->setVisible(true);
        target->hpBar->setPercentage(percent);
        target->beAtk();
    }
}
