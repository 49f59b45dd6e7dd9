/*
 * Scales a node from 0 to 1 and back in hold + 0.4 seconds, leaving it attached at scale 0.
 */
#include "ScaleAnim.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Node.h"

void ScaleAnim::run(engine::Node* node, float hold) {
    using namespace engine;
    node->setScale(0);
    node->runAction(Sequence::create({ScaleTo::create(0.2f, 1), DelayTime::create(hold), ScaleTo::create(0.2f, 0)}));
}
