/*
 * Keeps one process-wide list of registrations and calls the matching ones directly from the post.
 * The list and the snapshot that a post walks share the same Observer objects, so a removal takes
 * the entry off the list and also flags it for posts already under way. Targets are retained just
 * for the length of their callback, not while they are registered.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object) {
    if (!target || !selector) return;
    // The object is not part of the comparison: registering again with another object changes
    // nothing, and the first object filter stays in force.
    for (const auto& observer : observers_)
        if (observer->target == target && observer->name == name && observer->selector == selector) return;
    observers_.push_back(std::make_shared<Observer>(Observer{target, selector, name, object}));
}

template <class Match>
int NotificationCenter::removeWhere(Match match) {
    int removed = 0;
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [&](const std::shared_ptr<Observer>& observer) {
                                        if (!match(*observer)) return false;
                                        // Erasing alone would not stop a post in progress, whose
                                        // snapshot still holds this Observer; postNotification
                                        // tests the flag before each call.
                                        observer->removed = true;
                                        ++removed;
                                        return true;
                                    }),
                     observers_.end());
    return removed;
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    removeWhere([&](const Observer& observer) { return observer.target == target && observer.name == name; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    return removeWhere([&](const Observer& observer) { return observer.target == target; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Deliver to a snapshot, so observers may change the registrations as they run.
    std::vector<std::shared_ptr<Observer>> listeners;
    // A null object on either side matches. An observer of object A hears posts of A and of null,
    // but not posts of B.
    for (const auto& observer : observers_)
        if (observer->name == name && (!observer->object || !object || observer->object == object))
            listeners.push_back(observer);

    // Held over the whole loop, because one observer may drop the last other reference while later
    // ones still have to receive the object.
    const RefPtr<Ref> heldObject(object);
    for (const auto& observer : listeners) {
        if (observer->removed) continue;
        // The target may release itself in its callback; it lives until the call returns.
        const RefPtr<Ref> heldTarget(observer->target);
        (observer->target->*observer->selector)(object);
    }
}

}  // namespace engine
