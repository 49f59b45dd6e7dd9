/*
 * Maps frame pixels to design points and turns platform finger events into Touch objects for the
 * director's dispatcher. A change of either size ends in updateViewport(), whose scale and offset
 * both conversions use. A touch stays in the map from Began until Ended or Cancelled, and other
 * events for an unknown id are dropped.
 */
#include "engine/platform/GLView.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {
RefPtr<GLView>& shared() {
    static RefPtr<GLView> view;
    return view;
}
}  // namespace

GLView* GLView::create() {
    auto* view = new GLView();
    view->autorelease();
    return view;
}

GLView* GLView::sharedOpenGLView() {
    if (!shared()) shared() = create();
    return shared().get();
}

void GLView::setSharedOpenGLView(GLView* view) { shared() = view; }

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    if (!hasDesignSize_) designSize_ = frameSize_;
    updateViewport();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    hasDesignSize_ = true;
    updateViewport();
}

void GLView::updateViewport() {
    if (designSize_.width <= 0 || designSize_.height <= 0) {
        scale_ = 1;
        viewport_ = Rect(0, 0, frameSize_.width, frameSize_.height);
    } else {
        // The smaller ratio makes the whole design fit. A 1920 × 1080 frame and a 960 × 640 design
        // give min(2, 1.6875) = 1.6875, a 1620 × 1080 viewport and bars of 150 pixels left and
        // right.
        scale_ = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
        const float width = designSize_.width * scale_, height = designSize_.height * scale_;
        viewport_ = Rect((frameSize_.width - width) / 2, (frameSize_.height - height) / 2, width, height);
    }
    viewportChanged();
}

Vec2 GLView::frameToDesign(const Vec2& framePoint) const {
    // A frame with a zero side gives scale 0, which must not reach the division below.
    if (scale_ <= 0) return {};
    // Frame y runs down and viewport y runs up, so y is flipped first: in a 1080 high frame, y
    // 1080 is 0 from the bottom.
    const float fromBottom = frameSize_.height - framePoint.y;
    return {(framePoint.x - viewport_.origin.x) / scale_, (fromBottom - viewport_.origin.y) / scale_};
}

Vec2 GLView::designToFrame(const Vec2& designPoint) const {
    const float fromBottom = designPoint.y * scale_ + viewport_.origin.y;
    return {designPoint.x * scale_ + viewport_.origin.x, frameSize_.height - fromBottom};
}

void GLView::handleTouch(TouchDispatcher::Phase phase, int id, const Vec2& designPoint) {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    auto found = touches_.find(id);
    if (phase == TouchDispatcher::Phase::Began) {
        // A finger that goes down again without having come up ends its old touch first.
        if (found != touches_.end()) handleTouch(TouchDispatcher::Phase::Cancelled, id, found->second->getLocation());
        RefPtr<Touch> touch(new Touch(id, designPoint));
        // Drops the reference that came with new, leaving the RefPtr copies as the owners.
        touch->release();
        touches_[id] = touch;
        dispatcher->dispatch(phase, {touch.get()});
        return;
    }
    if (found == touches_.end()) return;
    RefPtr<Touch> touch = found->second;
    // The entry goes before the dispatch, so a listener that calls back into the view no longer
    // finds this touch. The local RefPtr keeps it alive meanwhile.
    if (phase == TouchDispatcher::Phase::Ended || phase == TouchDispatcher::Phase::Cancelled) touches_.erase(found);
    touch->moveTo(designPoint);
    dispatcher->dispatch(phase, {touch.get()});
}

void GLView::cancelAllTouches() {
    // Each pass removes an entry and starts again from begin(), because a listener may change the
    // map during the dispatch.
    while (!touches_.empty()) {
        auto first = touches_.begin();
        handleTouch(TouchDispatcher::Phase::Cancelled, first->first, first->second->getLocation());
    }
}

}  // namespace engine
