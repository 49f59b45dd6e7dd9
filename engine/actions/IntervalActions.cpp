/*
 * Moves, scales, turns and fades a node by interpolating between a start value and an end value.
 * init stores the request, startWithTarget reads the node's present state and derives what is left
 * to know, and update(t) computes the value for t, where 0 gives the start and 1 the end. Each
 * value is computed from the stored start and not from the previous frame, so rounding errors do
 * not add up, but startWithTarget has to run before update.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/base/RGBAProtocol.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs start_, which the base call above has just read. From (10, 0) to (40, 0) the delta is
    // (30, 0), and MoveBy::update does the rest.
    delta_ = end_ - start_;
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Position within the current hop, from 0 up to 1. With 2 jumps, t = 0.75 gives 1.5 and so
    // phase 0.5, the top of the second hop.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.f);
    // A parabola that is 0 at phase 0 and 1; the factor 4 makes its top equal height_, as 4 * 0.5
    // * 0.5 = 1. At t = 1 the phase wraps to 0, so the node lands exactly on start_ + delta_.
    const float arc = height_ * 4 * phase * (1 - phase);
    target_->setPosition(start_ + Vec2(delta_.x * t, delta_.y * t + arc));
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    // The delta is only a placeholder until startWithTarget knows where the node stands.
    return JumpBy::init(duration, Vec2(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

bool ScaleBy::init(float duration, float scaleX, float scaleY) {
    factorX_ = scaleX;
    factorY_ = scaleY;
    return ScaleTo::init(duration, scaleX, scaleY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the end that init passed to ScaleTo, which was only the factor. Scale 1.5 with
    // factor 2 ends at 3; a second run starts from 3 and ends at 6.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Whole turns are dropped first, so a node at 730 degrees starts from 10.
    start_ = std::fmod(target->getRotation(), 360.f);
    delta_ = std::fmod(end_ - start_, 360.f);
    // Brings the difference into -180 to 180. From 350 to 10 it is -340, which becomes 20: the
    // node turns on to 370, the same direction as 10, rather than almost all the way back.
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

bool RotateBy::init(float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Without an RGBAProtocol start_ keeps its earlier value, which does no harm as update then
    // sets nothing.
    if (RGBAProtocol* rgba = target ? target->rgba() : nullptr) start_ = rgba->getOpacity();
}

void FadeTo::update(float t) {
    if (RGBAProtocol* rgba = target_ ? target_->rgba() : nullptr)
        rgba->setOpacity(static_cast<uint8_t>(std::lround(lerp(start_, end_, t))));
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Overrides the opacity the base has just read, so the fade begins fully transparent however
    // visible the node was.
    start_ = 0;
}

// Out of line because FadeOut is declared after FadeIn in the header.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    start_ = 255;
}

}  // namespace engine
