/*
 * Implements the scene tree: ownership and order of children, entering and leaving the stage,
 * transforms, drawing order, and the timers and actions of a node. A parent holds references to
 * its children, and a child points back with a plain pointer that is cleared when it is detached
 * or the parent dies. Adding to a running parent enters the child at once; removal runs onExit,
 * then the optional cleanup, then clears the parent. Order changes only mark the list unsorted,
 * and the next visit sorts it before drawing. Timers and actions are passed to the director's
 * scheduler and action manager with this node as target.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/actions/FrameDisplay.h"
#include "engine/base/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/HeldList.h"
#include "engine/base/Log.h"
#include "engine/base/RGBAProtocol.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/render/MatrixStack.h"

namespace engine {

namespace {
// Shared by all nodes and counted up at each insert or reorder, so that children of equal z order
// have a definite sequence.
unsigned nextArrival = 0;

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }

// Visits over a snapshot, skipping nodes that left this parent on the way, so that a handler
// may add or remove siblings.
template <class Fn>
void forEachChild(const Node* parent, const std::vector<RefPtr<Node>>& children, Fn fn) {
    for (const RefPtr<Node>& child : HeldList<Node>(children))
        if (child->getParent() == parent) fn(child.get());
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds outlives this node and must not keep a pointer to it.
    for (const RefPtr<Node>& child : children_) child->parent_ = nullptr;
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
}

bool Node::isVisibleWithAncestors() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->visible_) return false;
    return true;
}

void Node::setPosition(const Vec2& position) { position_ = position; }
void Node::setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }
void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }
void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

// The short forms keep the child's own z order and tag; a null child is passed on so that the full
// form reports it.
void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag); }
void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        logError("engine", "addChild with a null child ignored");
        return;
    }
    if (child->parent_) {
        logError("engine", "addChild of a node that already has a parent ignored");
        return;
    }
    child->tag_ = tag;
    insertChild(child, zOrder);
    // Set before onEnter, so that the child's handlers already see their parent and ancestors.
    child->parent_ = this;
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->arrival_ = ++nextArrival;
    children_.emplace_back(child);
    childrenSorted_ = false;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The list may hold the last reference, and the handlers below may drop it; this one keeps the
    // child alive to the end.
    RefPtr<Node> hold(child);
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // Searched only after the handlers have run, since they may change the list and would leave an
    // earlier iterator dangling. The child may also be gone from it, as when
    // removeAllChildrenWithCleanup has swapped the list out.
    auto at = std::find_if(children_.begin(), children_.end(), [&](const RefPtr<Node>& c) { return c == child; });
    if (at != children_.end()) children_.erase(at);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<RefPtr<Node>> leaving;
    // The list is emptied first, so handlers can add children without disturbing the loop, and
    // those newcomers stay.
    leaving.swap(children_);
    for (const RefPtr<Node>& child : leaving) {
        // A handler of an earlier child may already have removed this one or moved it to another
        // parent.
        if (child->parent_ != this) continue;
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A new arrival number puts the child last among those of the same z order, even when its z
    // order does not change.
    child->arrival_ = ++nextArrival;
    childrenSorted_ = false;
}

void Node::setZOrder(int zOrder) {
    // Goes through the parent, which has to mark its list unsorted.
    if (parent_)
        parent_->reorderChild(this, zOrder);
    else
        zOrder_ = zOrder;
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the first in the current list order wins, and sorting can change which
    // one that is.
    for (const RefPtr<Node>& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

void Node::findInterfaces() {
    // Not in the constructor: the object's full class is known only once it is made.
    rgba_ = dynamic_cast<RGBAProtocol*>(this);
    frameDisplay_ = dynamic_cast<FrameDisplay*>(this);
    // Set even when both casts give null, so that a node without these interfaces is not cast
    // again on each call.
    interfacesKnown_ = true;
}

RGBAProtocol* Node::rgba() {
    if (!interfacesKnown_) findInterfaces();
    return rgba_;
}

FrameDisplay* Node::frameDisplay() {
    if (!interfacesKnown_) findInterfaces();
    return frameDisplay_;
}

void Node::sortChildren() {
    if (childrenSorted_) return;
    // std::sort does not keep equal elements in order, so the arrival number decides ties.
    std::sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

void Node::onEnter() {
    // Set before the children are visited: a child that a handler adds now is entered by addChild
    // itself, and the check below keeps a child already running from entering twice.
    running_ = true;
    forEachChild(this, children_, [](Node* child) {
        if (!child->running_) child->onEnter();
    });
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit handler is not entered.
    running_ = false;
    forEachChild(this, children_, [](Node* child) {
        if (child->running_) child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachChild(this, children_, [](Node* child) { child->cleanup(); });
}

// Scales, rotates about the anchor, then moves the anchor to the offset. The angle is negated, so
// positive degrees turn clockwise with y pointing up. Position (100, 50), anchor (20, 10) in
// points and scale 2 give a translation of (100 - 40, 50 - 20) = (60, 30), and the anchor lands on
// 60 + 2 * 20 = 100.
Mat4 Node::nodeToParentTransform() const {
    const float radians = -rotation_ * static_cast<float>(M_PI) / 180.f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 anchor = getAnchorPointInPoints();
    // Adding the anchor cancels its subtraction below at scale 1 without rotation, so the node's
    // origin lands on the position; scaling and rotation still pivot on the anchor.
    const Vec2 offset = ignoreAnchor_ ? position_ + anchor : position_;
    Mat4 t;
    t.m[0] = c * scaleX_;
    t.m[1] = s * scaleX_;
    t.m[4] = -s * scaleY_;
    t.m[5] = c * scaleY_;
    t.m[12] = offset.x - (t.m[0] * anchor.x + t.m[4] * anchor.y);
    t.m[13] = offset.y - (t.m[1] * anchor.x + t.m[5] * anchor.y);
    return t;
}

Mat4 Node::nodeToWorldTransform() const {
    Mat4 t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return worldToNodeTransform().transformPoint(worldPoint);
}
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().transformPoint(nodePoint); }
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Rect Node::rotatedBoundingBox() const { return nodeToParentTransform().boundsOf(contentSize_); }

// Draws children with negative z order, then the node itself, then the other children, so later
// ones cover earlier ones. An invisible node skips its whole subtree.
void Node::visit(const Mat4& parentTransform) {
    if (!visible_) return;
    const Mat4 transform = parentTransform * nodeToParentTransform();
    sortChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        // Held during its visit, in case the visit removes it from the list; the index is checked
        // against the size again on each round for the same reason.
        RefPtr<Node> child = children_[i];
        child->visit(transform);
    }
    {
        // Custom draws read their model-view from the stack (GLProgram::setUniformsForBuiltins).
        matrix::Scope modelView(transform);
        draw(transform);
    }
    for (; i < children_.size(); ++i) {
        RefPtr<Node> child = children_[i];
        child->visit(transform);
    }
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdateForTarget(this, schedule_selector(Node::update), priority);
}
void Node::unscheduleUpdate() { scheduler().unscheduleUpdateForTarget(this); }
void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0); }
void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, Scheduler::kRepeatForever, 0);
}
void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    scheduler().scheduleSelector(selector, this, interval, repeat, delay);
}
// A repeat count of 0 where the plain forms pass kRepeatForever.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0, 0, delay); }
void Node::unschedule(SEL_SCHEDULE selector) { scheduler().unscheduleSelector(selector, this); }
void Node::unscheduleAllSelectors() { scheduler().unscheduleAllForTarget(this); }
bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return scheduler().isScheduled(selector, const_cast<Node*>(this));
}

Action* Node::runAction(Action* action) {
    actions().addAction(action, this);
    return action;
}
void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, const_cast<Node*>(this)); }
size_t Node::numberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// Passes only this node; its children's timers and actions are not paused with it.
void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// Only stores the values; it neither changes the scale nor starts an action.
void Node::setScaleParam(float duration, float peak, float rise) {
    pressScale_.duration = duration;
    pressScale_.peak = peak;
    pressScale_.riseFraction = rise;
}

}  // namespace engine
