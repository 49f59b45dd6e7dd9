#pragma once
#include <cstddef>

namespace engine {

// Something that takes typed text while it holds the keyboard.
class IMEDelegate {
public:
    virtual ~IMEDelegate();
    virtual void insertText(const char* text, std::size_t length) = 0;
    virtual void deleteBackward() = 0;
};

// Routes keyboard input to the one delegate attached at a time. On the desktop the host feeds
// it from SDL: text input events insert their text, Return inserts "\n", Backspace deletes.
class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();

    // Starts SDL text input when a window exists; a previous delegate loses the keyboard.
    void attach(IMEDelegate* delegate);
    void detach(IMEDelegate* delegate);
    IMEDelegate* attached() const { return attached_; }

    void dispatchInsertText(const char* text, std::size_t length);
    void dispatchDeleteBackward();

private:
    IMEDispatcher() = default;
    IMEDelegate* attached_ = nullptr;
};

}  // namespace engine
