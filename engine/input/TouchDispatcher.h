#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/TouchDelegate.h"

namespace engine {

// Offers touches to targeted handlers by ascending priority (registration order among equals);
// a handler gets a touch's later events only when it claimed its began, and a swallowing
// handler hides the touches it claimed from every handler after it. Standard handlers then get
// the touches nobody swallowed. Handlers must be engine objects: each is held while registered.
// Adding, removing or re-prioritising during a dispatch takes effect when the dispatch ends.
class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // Removes every handler registered by this object.
    void removeDelegate(Ref* delegate);
    void removeAllDelegates();
    void setPriority(int priority, Ref* delegate);
    int getPriority(Ref* delegate) const;
    bool isRegistered(Ref* delegate) const;
    // True while the delegate holds the touch: it claimed the touch's began and the end has not
    // come. A widget that tracks one touch asks this to let go of a touch whose end can no longer
    // reach it (the switch was off when it lifted, or the widget was unregistered meanwhile).
    bool holds(Ref* delegate, uint64_t serial) const;

    // The global switch: while off, touch events are dropped, ends included. A touch that began
    // while it was off reaches nobody even after it is back on.
    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void dispatch(Phase phase, const TouchList& touches);

private:
    struct Handler {
        RefPtr<Ref> owner;
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        int priority = 0;
        uint64_t order = 0;
        bool swallows = false;
        std::unordered_set<uint64_t> touches;  // serials of the touches whose began it took
    };
    using HandlerList = std::vector<std::shared_ptr<Handler>>;

    void add(HandlerList& list, Ref* owner, int priority, const std::function<void(Handler&)>& fill);
    void whenIdle(std::function<void()> change);
    void insert(HandlerList& list, std::shared_ptr<Handler> handler);
    void dispatchTargeted(Phase phase, TouchList& remaining);
    void dispatchStandard(Phase phase, const TouchList& remaining);
    void forget(const TouchList& touches);
    const Handler* find(Ref* owner) const;

    HandlerList targeted_;
    HandlerList standard_;
    uint64_t nextOrder_ = 0;
    int dispatching_ = 0;
    bool dispatchEvents_ = true;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
