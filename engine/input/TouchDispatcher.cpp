/*
 * Routes each group of touches through the targeted handlers first and passes what they did not
 * swallow on to the standard ones, both in ascending priority. A handler records the serials of
 * the touches it has taken, and later phases reach only handlers holding the serial, until an
 * ended or cancelled phase clears it. Registration changes go through whenIdle, which puts them
 * off while a dispatch runs; the outermost dispatch applies them in the order they were made.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {
template <class List>
bool hasOwner(const List& list, const Ref* owner) {
    return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h->owner == owner; });
}
}  // namespace

// Until a deferred change has run, isRegistered, getPriority and holds still answer from the old
// lists.
void TouchDispatcher::whenIdle(std::function<void()> change) {
    if (dispatching_ > 0)
        deferred_.push_back(std::move(change));
    else
        change();
}

// Equal priorities fall back to the registration number, which setPriority keeps: a handler moved
// from 0 to 5 and back to 0 is again ahead of those of priority 0 that registered after it.
void TouchDispatcher::insert(HandlerList& list, std::shared_ptr<Handler> handler) {
    auto at = std::upper_bound(list.begin(), list.end(), handler, [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    list.insert(at, std::move(handler));
}

void TouchDispatcher::add(HandlerList& list, Ref* owner, int priority, const std::function<void(Handler&)>& fill) {
    if (!owner) {
        logError("engine", "a touch handler must be an engine object; ignored");
        return;
    }
    auto handler = std::make_shared<Handler>();
    handler->owner = owner;
    handler->priority = priority;
    handler->order = nextOrder_++;
    fill(*handler);
    // The duplicate test waits until the change is applied. Two adds of one object in the same
    // dispatch therefore leave the first one's settings, while a removal followed by an add
    // registers it anew.
    whenIdle([this, &list, handler] {
        if (!hasOwner(list, handler->owner.get())) insert(list, handler);
    });
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches) {
    // The duplicate test looks at one list only, so an object that implements both interfaces can
    // be registered once in each.
    add(targeted_, dynamic_cast<Ref*>(delegate), priority, [&](Handler& handler) {
        handler.targeted = delegate;
        handler.swallows = swallowsTouches;
    });
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    add(standard_, dynamic_cast<Ref*>(delegate), priority, [&](Handler& handler) { handler.standard = delegate; });
}

void TouchDispatcher::removeDelegate(Ref* delegate) {
    if (!delegate) return;
    // Held until the change has run, so a handler that removes itself outlives the call.
    RefPtr<Ref> hold(delegate);
    whenIdle([this, hold] {
        for (HandlerList* list : {&targeted_, &standard_})
            list->erase(
                std::remove_if(list->begin(), list->end(), [&](const auto& h) { return h->owner == hold.get(); }),
                list->end());
    });
}

void TouchDispatcher::removeAllDelegates() {
    whenIdle([this] {
        // The recorded serials go with the handlers, so a finger still down sends them no further
        // events, even if they register again.
        targeted_.clear();
        standard_.clear();
    });
}

void TouchDispatcher::setPriority(int priority, Ref* delegate) {
    RefPtr<Ref> hold(delegate);
    whenIdle([this, hold, priority] {
        for (HandlerList* list : {&targeted_, &standard_}) {
            auto at = std::find_if(list->begin(), list->end(), [&](const auto& h) { return h->owner == hold.get(); });
            if (at == list->end()) continue;
            // Keeps the Handler, with the touches it holds, alive between the erase and the
            // insert. It has to be taken out and put back because the list is sorted by priority.
            std::shared_ptr<Handler> handler = *at;
            list->erase(at);
            handler->priority = priority;
            insert(*list, handler);
        }
    });
}

// The targeted list is searched first, so for an object in both lists the queries answer from its
// targeted registration.
const TouchDispatcher::Handler* TouchDispatcher::find(Ref* owner) const {
    for (const HandlerList* list : {&targeted_, &standard_})
        for (const auto& handler : *list)
            if (handler->owner == owner) return handler.get();
    return nullptr;
}

int TouchDispatcher::getPriority(Ref* delegate) const {
    const Handler* handler = find(delegate);
    return handler ? handler->priority : 0;
}

bool TouchDispatcher::isRegistered(Ref* delegate) const { return find(delegate) != nullptr; }

bool TouchDispatcher::holds(Ref* delegate, uint64_t serial) const {
    const Handler* handler = find(delegate);
    return handler && handler->touches.count(serial) > 0;
}

void TouchDispatcher::dispatch(Phase phase, const TouchList& touches) {
    if (touches.empty()) return;
    // With delivery switched off no handler is called, yet ended touches are still forgotten and
    // deferred changes still applied below.
    if (dispatchEvents_) {
        ++dispatching_;
        // A copy, because dispatchTargeted takes swallowed touches out of it while forget() needs
        // the full list.
        TouchList remaining = touches;
        dispatchTargeted(phase, remaining);
        if (!remaining.empty()) dispatchStandard(phase, remaining);
        --dispatching_;
    }
    // Comes after delivery, since handlers are matched to their ended and cancelled events by the
    // serials erased here.
    if (phase == Phase::Ended || phase == Phase::Cancelled) forget(touches);
    if (dispatching_ == 0) {
        std::vector<std::function<void()>> changes;
        // Swapped out first, so the loop does not walk a vector that a change could add to.
        changes.swap(deferred_);
        for (auto& change : changes) change();
    }
}

void TouchDispatcher::dispatchTargeted(Phase phase, TouchList& remaining) {
    // Copies the pointers, not the handlers, so serials inserted below are recorded in the
    // registered Handler itself.
    const HandlerList snapshot = targeted_;
    for (const auto& handler : snapshot) {
        RefPtr<Ref> hold = handler->owner;
        // The index advances only past a touch that stays. When the first of two touches is
        // swallowed, the second moves into slot 0 and is handled next.
        for (size_t i = 0; i < remaining.size();) {
            Touch* touch = remaining[i];
            bool claimed = false;
            if (phase == Phase::Began) {
                claimed = handler->targeted->touchBegan(touch);
                if (claimed) handler->touches.insert(touch->getSerial());
            } else if (handler->touches.count(touch->getSerial())) {
                claimed = true;
                if (phase == Phase::Moved)
                    handler->targeted->touchMoved(touch);
                else if (phase == Phase::Ended)
                    handler->targeted->touchEnded(touch);
                else
                    handler->targeted->touchCancelled(touch);
            }
            // A claim alone does not stop a touch: unless the handler swallows, later targeted
            // handlers and the standard ones get it too, and several can hold it at once.
            if (claimed && handler->swallows)
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
        if (remaining.empty()) return;
    }
}

void TouchDispatcher::dispatchStandard(Phase phase, const TouchList& remaining) {
    const HandlerList snapshot = standard_;
    for (const auto& handler : snapshot) {
        RefPtr<Ref> hold = handler->owner;
        TouchList mine;
        for (Touch* touch : remaining) {
            // A standard handler takes each new touch that gets this far. One that registers while
            // a finger is down has no serial for it and hears nothing of that touch.
            if (phase == Phase::Began) handler->touches.insert(touch->getSerial());
            if (handler->touches.count(touch->getSerial())) mine.push_back(touch);
        }
        // Handlers are not called with an empty group.
        if (mine.empty()) continue;
        switch (phase) {
            case Phase::Began: handler->standard->touchesBegan(mine); break;
            case Phase::Moved: handler->standard->touchesMoved(mine); break;
            case Phase::Ended: handler->standard->touchesEnded(mine); break;
            case Phase::Cancelled: handler->standard->touchesCancelled(mine); break;
        }
    }
}

void TouchDispatcher::forget(const TouchList& touches) {
    // Serials are never reused, so a leftover one would match no later touch, but it would keep
    // holds() true and let the set grow.
    for (HandlerList* list : {&targeted_, &standard_})
        for (const auto& handler : *list)
            for (Touch* touch : touches) handler->touches.erase(touch->getSerial());
}

}  // namespace engine
