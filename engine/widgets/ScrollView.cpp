/*
 * Scrolls a container node behind a fixed window of viewSize_, with the container's position
 * serving as the content offset. One touch at a time is tracked: past a threshold it becomes a
 * drag, and its release leads to a glide or to settling within bounds. Drags, glides and timed
 * scrolls all move the container through setContentOffset, which also tells the delegate. Drawing
 * is cut to the window by a scissor when clipping is on.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/render/FrameRendering.h"

namespace engine {

namespace {

// Each gliding frame keeps this share of the last one's movement.
constexpr float kDeceleration = 0.95f;
// Below this the glide stops, in points per frame.
constexpr float kMinGlide = 1.0f;
// How long an out-of-bounds container takes to settle back.
constexpr float kRelocateDuration = 0.15f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    view->initWithViewSize(viewSize, container);
    view->autorelease();
    return view;
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    Layer::init();
    viewSize_ = viewSize;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    setContainer(container ? container : Layer::create());
    // Reads container_, so it must follow setContainer. The content size is the container's; the
    // visible window is viewSize_.
    setContentSize(container_->getContentSize());
    return true;
}

void ScrollView::setContainer(Node* container) {
    // Null is ignored, so an existing container can be replaced but not removed here.
    if (!container || container == container_) return;
    if (container_) removeChild(container_, true);
    container_ = container;
    container->ignoreAnchorPointForPosition(false);
    // With the anchor at the lower left, the position is that corner's place in the view, which
    // minContainerOffset and maxContainerOffset assume.
    container->setAnchorPoint(Vec2(0, 0));
    addChild(container);
}

void ScrollView::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    if (container_) container_->setContentSize(size);
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kRelocateDuration);
        return;
    }
    // The unanimated path sets the offset as given, without clamping; callers that need bounds
    // clamp first.
    if (!container_) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    unschedule(schedule_selector(ScrollView::performAnimatedScroll));
    // Jumping at once also keeps performAnimatedScroll from dividing by zero.
    if (duration <= 0) {
        setContentOffset(offset);
        return;
    }
    animationFrom_ = getContentOffset();
    animationTo_ = offset;
    animationDuration_ = duration;
    animationElapsed_ = 0;
    schedule(schedule_selector(ScrollView::performAnimatedScroll));
}

void ScrollView::performAnimatedScroll(float dt) {
    animationElapsed_ += dt;
    // Capped at 1 so a long frame cannot overshoot. With a duration of 0.15, two frames of 0.1
    // give about 0.67 and then 1.
    const float t = std::min(1.f, animationElapsed_ / animationDuration_);
    setContentOffset(animationFrom_ + (animationTo_ - animationFrom_) * t);
    if (t >= 1) unschedule(schedule_selector(ScrollView::performAnimatedScroll));
}

// The offset that brings the content's far edges to the window's. A 500 point wide container in a
// 200 point view gives -300, or -800 at scale 2. Content smaller than the view gives 0 and stays
// put. The result never exceeds 0, which keeps the lower limit within the upper one for
// std::clamp.
Vec2 ScrollView::minContainerOffset() const {
    const Size content = container_ ? container_->getContentSize() : Size();
    const float sx = container_ ? container_->getScaleX() : 1, sy = container_ ? container_->getScaleY() : 1;
    return Vec2(std::min(0.f, viewSize_.width - content.width * sx),
                std::min(0.f, viewSize_.height - content.height * sy));
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2(0, 0); }

Vec2 ScrollView::clamped(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return Vec2(std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y));
}

Vec2 ScrollView::masked(const Vec2& delta) const {
    switch (direction_) {
        case ScrollViewDirection::None: return Vec2();
        case ScrollViewDirection::Horizontal: return Vec2(delta.x, 0);
        case ScrollViewDirection::Vertical: return Vec2(0, delta.y);
        case ScrollViewDirection::Both: return delta;
    }
    return delta;
}

Rect ScrollView::windowIn(const Mat4& world) const {
    const Vec2 a = world.transformPoint(Vec2(0, 0)), b = world.transformPoint(Vec2(viewSize_.width, viewSize_.height));
    // The minimum and absolute values keep the size positive when the transform flips an axis.
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool ScrollView::windowContainsWorldPoint(const Vec2& point) const {
    return windowIn(nodeToWorldTransform()).containsPoint(point);
}

bool ScrollView::isVisibleThroughScrollViews(const Node* node, const Vec2& worldPoint) {
    // The walk starts at the parent, so a scroll view is not tested against its own window. One
    // clipping ancestor that hides the point is enough to fail; a null node passes.
    for (const Node* above = node ? node->getParent() : nullptr; above; above = above->getParent())
        if (auto* scroll = dynamic_cast<const ScrollView*>(above))
            if (scroll->isClippingToBounds() && !scroll->windowContainsWorldPoint(worldPoint)) return false;
    return true;
}

void ScrollView::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool ScrollView::touchBegan(Touch* touch) {
    // A drag whose lift never reached this view would leave it deaf for good.
    if (tracking_ && !Director::getInstance()->getTouchDispatcher()->holds(this, trackedSerial_)) release(false);
    // A second finger is refused while one is tracked, so two touches cannot pull the content in
    // turn.
    if (tracking_ || !isVisibleWithAncestors() || !windowContainsWorldPoint(touch->getLocation())) return false;
    // A finger put down during a glide stops it.
    unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
    tracking_ = true;
    trackedSerial_ = touch->getSerial();
    dragging_ = false;
    touchMoved_ = false;
    startPoint_ = lastPoint_ = touch->getLocation();
    scrollDistance_ = Vec2();
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (!tracking_) return;
    const Vec2 location = touch->getLocation();
    if (!dragging_) {
        // lastPoint_ stays at the start until the threshold is passed, so the first drag step
        // covers the whole distance since the touch began and the content catches up with the
        // finger.
        if ((location - startPoint_).length() <= kDragThreshold) return;
        dragging_ = touchMoved_ = true;
    }
    const Vec2 delta = masked(location - lastPoint_);
    lastPoint_ = location;
    if (delta == Vec2()) return;
    Vec2 offset = getContentOffset() + delta;
    if (!bounceable_) offset = clamped(offset);
    // The latest step becomes the glide's speed if the finger lifts now. It is the finger's
    // movement, even where clamping held the content back.
    scrollDistance_ = delta;
    setContentOffset(offset);
}

void ScrollView::touchEnded(Touch*) { release(true); }
void ScrollView::touchCancelled(Touch*) { release(false); }

void ScrollView::release(bool glide) {
    if (!tracking_) return;
    tracking_ = false;
    // Kept in a local because dragging_ is reset before it is used. touchMoved_ is left as it is
    // until the next touch begins.
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (!wasDragging) return;
    if (glide && (std::fabs(scrollDistance_.x) > kMinGlide || std::fabs(scrollDistance_.y) > kMinGlide))
        schedule(schedule_selector(ScrollView::deaccelerateScrolling));
    else
        relocateContainer(true);
}

// Moves by scrollDistance_ once per call and ignores the frame time, so the glide is counted in
// frames. A speed of 10 points falls to 1 or below after 45 frames.
void ScrollView::deaccelerateScrolling(float) {
    const Vec2 offset = getContentOffset() + scrollDistance_;
    setContentOffset(bounceable_ ? offset : clamped(offset));
    scrollDistance_ = scrollDistance_ * kDeceleration;
    const Vec2 now = getContentOffset();
    const bool stopped = std::fabs(scrollDistance_.x) <= kMinGlide && std::fabs(scrollDistance_.y) <= kMinGlide;
    // Leaving the bounds ends the glide too. With bouncing on, the content may overshoot by that
    // last step, and relocateContainer then brings it back.
    if (stopped || clamped(now) != now) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 offset = getContentOffset();
    Vec2 target = clamped(offset);
    // Only the axes the view scrolls along are settled.
    if (direction_ == ScrollViewDirection::Horizontal) target.y = offset.y;
    if (direction_ == ScrollViewDirection::Vertical) target.x = offset.x;
    if (direction_ == ScrollViewDirection::None) target = offset;
    // An offset already in place starts no animation and sends the delegate no call.
    if (target != offset) setContentOffset(target, animated);
}

void ScrollView::visit(const Mat4& parentTransform) {
    if (!isVisible()) return;
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (!clipping_ || !view) {
        Layer::visit(parentTransform);
        return;
    }
    // The parent's transform is the one this visit draws with.
    pushScissorInPoints(*view, windowIn(parentTransform * nodeToParentTransform()));
    Layer::visit(parentTransform);
    popScissor();
}

}  // namespace engine
