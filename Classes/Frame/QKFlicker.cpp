/*
 * Turns the progress of a timed action into on and off calls on its target, found once at the
 * start of a run.
 */
#include "QKFlicker.h"

#include <cmath>

#include "FlickerDelegate.h"
#include "engine/scene/Node.h"

QKFlicker* QKFlicker::create(float duration, unsigned count) {
    auto* action = new QKFlicker();
    action->initWithDuration(duration, count);
    action->autorelease();
    return action;
}

bool QKFlicker::initWithDuration(float duration, unsigned count) {
    m_count = count;
    return ActionInterval::initWithDuration(duration);
}

QKFlicker* QKFlicker::clone() const { return create(duration_, m_count); }
QKFlicker* QKFlicker::reverse() const { return create(duration_, m_count); }

void QKFlicker::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    m_delegate = dynamic_cast<FlickerDelegate*>(target);
}

void QKFlicker::update(float t) {
    if (!m_delegate || !target_ || isDone()) return;
    // A count of 0 makes the slice infinite: the highlight stays on.
    const double slice = m_count == 0 ? INFINITY : 0.5 / m_count;
    // With a count of 2 a slice is 0.25: progress 0.3 falls in slice 1 and is off, 0.5 opens slice
    // 2 and is on.
    const long long k = static_cast<long long>(std::floor(t / slice));
    m_delegate->setHighlight(k % 2 == 0);
}
