#pragma once
#include <cstdint>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

enum class ScrollViewDirection { None, Horizontal, Vertical, Both };

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

// A window of viewSize onto a larger container, clipped by scissor. The content offset is the
// container's position: (0, 0) shows its lower-left corner; offsets set by the caller are
// taken as they are, not clamped. A finger that lands inside the window and moves further
// than a few points, in any direction, drags the container along the allowed axes; on
// release it glides to a stop and settles back inside the content. The gliding and the
// animated offsets are this node's own timers: unscheduleAllSelectors() stops them.
// Touches are taken at priority 0 without swallowing, so handlers behind it see them too.
class ScrollView : public Layer {
public:
    static constexpr float kDragThreshold = 7;

    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setViewSize(const Size& size) { viewSize_ = size; }
    const Size& getViewSize() const { return viewSize_; }
    // The size of the scrolled content (given to the container too).
    void setContentSize(const Size& size) override;
    void setDirection(ScrollViewDirection direction) { direction_ = direction; }
    ScrollViewDirection getDirection() const { return direction_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }

    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    // The offsets that keep the content covering the window.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // Whether a point in world space falls inside the window (where content is visible).
    bool windowContainsWorldPoint(const Vec2& point) const;
    // False when some scroll view above the node clips the point away.
    static bool isVisibleThroughScrollViews(const Node* node, const Vec2& worldPoint);

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void visit(const Mat4& parentTransform) override;

protected:
    ScrollView() = default;

private:
    // The window, in the space a transform of this node leads to.
    Rect windowIn(const Mat4& transform) const;
    Vec2 masked(const Vec2& delta) const;
    Vec2 clamped(const Vec2& offset) const;
    void release(bool glide);
    void deaccelerateScrolling(float dt);
    void performAnimatedScroll(float dt);
    void relocateContainer(bool animated);

    Node* container_ = nullptr;
    Size viewSize_;
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    ScrollViewDelegate* delegate_ = nullptr;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool tracking_ = false;
    uint64_t trackedSerial_ = 0;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 startPoint_, lastPoint_, scrollDistance_;
    Vec2 animationFrom_, animationTo_;
    float animationDuration_ = 0, animationElapsed_ = 0;
};

}  // namespace engine
