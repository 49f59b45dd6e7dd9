#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/base/Mat4.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

class Action;
class FrameDisplay;
class RGBAProtocol;
class Touch;

// The press-scale bounce of buttons: the fields live on every node, only menu items use them.
struct PressScale {
    bool enabled = false;
    float peak = 1;
    float base = 1;
    bool animating = false;
    float duration = 0;
    float riseFraction = 0;
    float elapsed = 0;
};

// Base of everything on stage. Positions are in the parent's space, design points, y up.
// Rotation is in degrees, clockwise on screen. Children draw in z-order, the later arrival
// over the earlier among equals; children with z < 0 draw before their parent.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create() { return createObject<Node>(); }
    virtual bool init() { return true; }

    // Geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and through every parent: what touch handlers ask before they claim a touch.
    bool isVisibleWithAncestors() const;
    // A node that ignores its anchor for position has its lower-left corner at its position;
    // it still scales and rotates about its anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    // The children in the order visit draws them, sorted now if they were not yet.
    const std::vector<RefPtr<Node>>& sortedChildren() {
        sortChildren();
        return children_;
    }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object) { userObject_ = object; }
    Ref* getUserObject() const { return userObject_.get(); }

    // Stage. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and timers of this node and of its whole subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Transforms and conversions
    Mat4 nodeToParentTransform() const;
    Mat4 nodeToWorldTransform() const;
    Mat4 worldToNodeTransform() const { return nodeToWorldTransform().inverseAffine(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point rather than the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The axis-aligned rectangle, in the parent's space, that the node's content covers. Inline
    // for the unrotated case, which the collision passes ask of every object every frame.
    Rect boundingBox() const {
        if (rotation_ != 0) return rotatedBoundingBox();
        // Exact for the common case: the hit rectangles of moving objects depend on it.
        const Vec2 anchor = getAnchorPointInPoints();
        const Vec2 offset = ignoreAnchor_ ? position_ + anchor : position_;
        const float x0 = offset.x - anchor.x * scaleX_, y0 = offset.y - anchor.y * scaleY_;
        const float w = contentSize_.width * scaleX_, h = contentSize_.height * scaleY_;
        return Rect(std::min(x0, x0 + w), std::min(y0, y0 + h), std::fabs(w), std::fabs(h));
    }

    // Drawing: visit sorts and walks the children; draw paints this node alone.
    virtual void visit(const Mat4& parentTransform);
    virtual void draw(const Mat4& transform) {}
    // What fades and tints, and frame animations and flips, act on: the node itself when it has
    // a colour or shows sprite frames, else null. Actions ask every frame, so the answer is
    // found once per node.
    RGBAProtocol* rgba();
    FrameDisplay* frameDisplay();

    // Scheduling
    virtual void update(float dt) {}
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    bool isScheduled(SEL_SCHEDULE selector) const;

    // Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // Pauses and resumes this node's own timers and actions (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // The press-scale bounce.
    void enableScaleMode(bool on) { pressScale_.enabled = on; }
    void setScaleParam(float duration, float peak, float rise);
    PressScale& pressScale() { return pressScale_; }
    const PressScale& pressScale() const { return pressScale_; }

    Node();

protected:
    ~Node() override;

private:
    Rect rotatedBoundingBox() const;
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    void sortChildren();
    void findInterfaces();

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool childrenSorted_ = true;
    // The interfaces this node's class has, looked up at the first question.
    bool interfacesKnown_ = false;
    RGBAProtocol* rgba_ = nullptr;
    FrameDisplay* frameDisplay_ = nullptr;
    int zOrder_ = 0;
    unsigned arrival_ = 0;
    int tag_ = kInvalidTag;
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;
    PressScale pressScale_;
};

}  // namespace engine
