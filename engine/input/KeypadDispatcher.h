#pragma once
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// Hands the back and menu keys to every registered handler in registration order. Handlers
// must be engine objects and are held while registered. A handler removed during a dispatch
// gets no more of it (a key that switched the scene must not reach the old scene's other
// layers); one added waits for the next key.
class KeypadDispatcher {
public:
    enum class Key { Back, Menu };

    KeypadDispatcher() = default;
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool dispatchKeypad(Key key);

private:
    struct Handler {
        RefPtr<Ref> owner;
        KeypadDelegate* delegate;
        bool removed = false;
    };
    void compact();

    std::vector<Handler> handlers_;
    int dispatching_ = 0;
};

}  // namespace engine
