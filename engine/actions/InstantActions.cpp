/*
 * Runs callbacks and makes one-off changes to a node, all from update(), which an instant action
 * gets when its turn comes. Callbacks go to a std::function or to a member function of a kept
 * callee; flips and visibility go to target_, and do nothing without one.
 */
#include "engine/actions/InstantActions.h"

#include "engine/actions/FrameDisplay.h"
#include "engine/scene/Node.h"

namespace engine {

bool CallFunc::init(Ref* target, SEL_CallFunc selector) {
    callee_ = target;
    selector_ = selector;
    return true;
}

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallFunc::update(float t) {
    if (function_) {
        // Calls a copy, so the function and its captures outlive the call even if it leads to this
        // action's destruction.
        std::function<void()> call = function_;
        call();
    } else if (callee_ && selector_) {
        // Keeps the callee alive during the call, in case the callback drops the other references
        // to it.
        RefPtr<Ref> callee = callee_;
        (callee.get()->*selector_)();
    }
}

// The function comes first here as in update(), so a clone makes the same call.
CallFunc* CallFunc::clone() const { return function_ ? create(function_) : create(callee_.get(), selector_); }

bool CallFuncN::init(Ref* target, SEL_CallFuncN selector) {
    callee_ = target;
    selector_ = selector;
    return true;
}

void CallFuncN::update(float t) {
    if (!callee_ || !selector_) return;
    RefPtr<Ref> callee = callee_;
    (callee.get()->*selector_)(target_);
}

bool CallFuncND::init(Ref* target, SEL_CallFuncND selector, void* data) {
    callee_ = target;
    selector_ = selector;
    // Kept as a bare pointer and not freed here, so the data must stay valid until the callback
    // has used it.
    data_ = data;
    return true;
}

void CallFuncND::update(float t) {
    if (!callee_ || !selector_) return;
    RefPtr<Ref> callee = callee_;
    (callee.get()->*selector_)(target_, data_);
}

void FlipX::update(float t) {
    if (FrameDisplay* display = target_ ? target_->frameDisplay() : nullptr) display->setFlipX(flip_);
}

void FlipY::update(float t) {
    if (FrameDisplay* display = target_ ? target_->frameDisplay() : nullptr) display->setFlipY(flip_);
}

void Show::update(float t) {
    if (target_) target_->setVisible(true);
}

// The reverse hides the node outright, even if it was already visible before Show ran.
ActionInstant* Show::reverse() const { return Hide::create(); }

void Hide::update(float t) {
    if (target_) target_->setVisible(false);
}

}  // namespace engine
