/*
 * Passes a key to the handlers that were registered when its dispatch began, while letting them
 * add and remove handlers from inside the callback. Removal only marks an entry, and compact()
 * erases the marked ones once no dispatch is running, so indexes stay valid even in nested
 * dispatches.
 */
#include "engine/input/KeypadDispatcher.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    // Reaches the reference count from the delegate interface. A null delegate also yields null
    // here and is rejected the same way.
    Ref* owner = dynamic_cast<Ref*>(delegate);
    if (!owner) {
        logError("engine", "a key handler must be an engine object; ignored");
        return;
    }
    // Entries marked as removed do not count, so a handler removed and added again during a
    // dispatch gets a new entry at the end.
    for (const Handler& handler : handlers_)
        if (handler.delegate == delegate && !handler.removed) return;
    handlers_.push_back(Handler{RefPtr<Ref>(owner), delegate});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (Handler& handler : handlers_)
        if (handler.delegate == delegate) handler.removed = true;
    compact();
}

void KeypadDispatcher::removeAllDelegates() {
    for (Handler& handler : handlers_) handler.removed = true;
    compact();
}

void KeypadDispatcher::compact() {
    if (dispatching_ > 0) return;
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.removed; }),
                    handlers_.end());
}

bool KeypadDispatcher::dispatchKeypad(Key key) {
    ++dispatching_;
    // Handlers added during the dispatch wait for the next key.
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (handlers_[i].removed) continue;
        // Copied out because a callback that adds a handler may move the vector's entries.
        RefPtr<Ref> hold = handlers_[i].owner;
        KeypadDelegate* delegate = handlers_[i].delegate;
        if (key == Key::Back)
            delegate->keyBackClicked();
        else
            delegate->keyMenuClicked();
    }
    --dispatching_;
    compact();
    // Tells whether there were entries at the start, not whether a handler acted on the key.
    return count > 0;
}

}  // namespace engine
