#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Selectors.h"

namespace engine {

class Ref;

// Named events delivered synchronously: when postNotification returns, every observer
// of the name has run, in registration order. Observers added during a post wait for
// the next one; observers removed during a post are not called by it. The centre does
// not own its observers' targets, which remove themselves before they go away.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    // An observer with an object hears only the posts of that object or of none; one
    // without hears every post of the name. Registering the same target, name and
    // selector again is ignored.
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many registrations the target had.
    int removeAllObservers(Ref* target);

    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        Ref* target;
        SEL_CallFuncO selector;
        std::string name;
        Ref* object;
        bool removed = false;
    };

    template <class Match>
    int removeWhere(Match match);

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
