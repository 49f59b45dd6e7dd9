/*
 * Holds the curves of the eased actions and the code that ties an inner action to its wrapper. The
 * wrapper takes on the inner action's length, starts and stops it together with itself and drives
 * it through update(), not step(). The elastic and bounce In and InOut curves are built from the
 * matching Out curve by mirroring and halving it.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at 1, at t = 1/2.75, 2/2.75 and 2.5/2.75. The added constants are the
// low points of the bounces, which lie 1/4, 1/16 and 1/64 below 1.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t, float period) {
    // The ends are returned as they are, since the swing has not quite died out at t = 1: for a
    // period of 0.3 it is still about 0.0005 off.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}
}  // namespace

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

bool EaseIn::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}
float EaseIn::ease(float t) const { return std::pow(t, rate_); }
ActionInterval* EaseIn::reverse() const { return EaseOut::create(inner_->reverse(), rate_); }

bool EaseOut::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}
float EaseOut::ease(float t) const { return std::pow(t, 1 / rate_); }

bool EaseInOut::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}
// Two mirrored halves that meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1 - 0.5f * std::pow(2 - t, rate_);
}

bool EaseElastic::init(ActionInterval* action, float period) {
    // elasticOut divides by the period, so 0 or less is replaced by the default.
    period_ = period > 0 ? period : 0.3f;
    return ActionEase::init(action);
}
float EaseElasticIn::ease(float t) const { return 1 - elasticOut(1 - t, period_); }
ActionInterval* EaseElasticIn::reverse() const { return EaseElasticOut::create(inner_->reverse(), period_); }
float EaseElasticOut::ease(float t) const { return elasticOut(t, period_); }
float EaseElasticInOut::ease(float t) const {
    if (t < 0.5f) return 0.5f * (1 - elasticOut(1 - 2 * t, period_));
    return 0.5f * (1 + elasticOut(2 * t - 1, period_));
}

// Negative until t reaches about 0.63; t = 0.5 gives about -0.088.
float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
ActionInterval* EaseBackIn::reverse() const { return EaseBackOut::create(inner_->reverse()); }
float EaseBackOut::ease(float t) const {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
float EaseBackInOut::ease(float t) const {
    // Each half is drawn at half height, so the constant is raised to keep the dip at about 0.1,
    // as in EaseBackIn.
    const float overshoot = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((overshoot + 1) * t - overshoot) / 2;
    t -= 2;
    return t * t * ((overshoot + 1) * t + overshoot) / 2 + 1;
}

float EaseBounceIn::ease(float t) const { return 1 - bounceOut(1 - t); }
ActionInterval* EaseBounceIn::reverse() const { return EaseBounceOut::create(inner_->reverse()); }
float EaseBounceOut::ease(float t) const { return bounceOut(t); }
float EaseBounceInOut::ease(float t) const {
    if (t < 0.5f) return (1 - bounceOut(1 - 2 * t)) / 2;
    return (1 + bounceOut(2 * t - 1)) / 2;
}

}  // namespace engine
