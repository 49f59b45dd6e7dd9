/*
 * Keeps a layer's touch and key registrations in step with its switches and with being on stage.
 * The setters store the new value and reach the dispatchers only while the layer runs; otherwise
 * onEnter registers with whatever values are stored by then, and onExit takes the registrations
 * back.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

namespace {
TouchDispatcher& touches() { return *Director::getInstance()->getTouchDispatcher(); }
KeypadDispatcher& keys() { return *Director::getInstance()->getKeypadDispatcher(); }
}  // namespace

bool Layer::init() {
    // The position places the lower left corner, while scaling and rotation still turn about the
    // centre set next.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) keys().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) touches().removeDelegate(this);
    if (keypadEnabled_) keys().removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    if (touchMode_ == TouchMode::OneByOne)
        touches().addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    else
        touches().addStandardDelegate(this, touchPriority_);
}

void Layer::reregister() {
    if (!touchEnabled_ || !isRunning()) return;
    // Mode and swallowing are handed over only at registration, so a change needs a removal and a
    // fresh entry; a new priority is set in place instead.
    touches().removeDelegate(this);
    registerWithTouchDispatcher();
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        touches().removeDelegate(this);
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregister();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    if (touchEnabled_ && isRunning()) touches().setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    reregister();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        keys().addDelegate(this);
    else
        keys().removeDelegate(this);
}

}  // namespace engine
