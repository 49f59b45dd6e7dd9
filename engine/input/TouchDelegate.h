#pragma once
#include <vector>

namespace engine {

class Touch;
using TouchList = std::vector<Touch*>;

// Receives one touch at a time. Returning true from touchBegan claims the touch: only a
// claiming handler gets its later events.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool touchBegan(Touch* touch) { return false; }
    virtual void touchMoved(Touch* touch) {}
    virtual void touchEnded(Touch* touch) {}
    virtual void touchCancelled(Touch* touch) {}
};

// Receives every touch not swallowed by a targeted handler, grouped per event.
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const TouchList& touches) {}
    virtual void touchesMoved(const TouchList& touches) {}
    virtual void touchesEnded(const TouchList& touches) {}
    virtual void touchesCancelled(const TouchList& touches) {}
};

}  // namespace engine
