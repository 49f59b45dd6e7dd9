/*
 * Keeps one process-wide pointer to the attached delegate and switches SDL text input along with
 * it; without SDL video the pointer still changes.
 */
#include "engine/widgets/TextInput.h"

#include <SDL.h>

namespace engine {

IMEDelegate::~IMEDelegate() { IMEDispatcher::getInstance()->detach(this); }

IMEDispatcher* IMEDispatcher::getInstance() {
    static IMEDispatcher dispatcher;
    return &dispatcher;
}

void IMEDispatcher::attach(IMEDelegate* delegate) {
    attached_ = delegate;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void IMEDispatcher::detach(IMEDelegate* delegate) {
    // Every IMEDelegate destructor comes through here, so one that is not attached must leave the
    // current holder's keyboard alone.
    if (attached_ != delegate) return;
    attached_ = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void IMEDispatcher::dispatchInsertText(const char* text, std::size_t length) {
    if (attached_ && text && length > 0) attached_->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (attached_) attached_->deleteBackward();
}

}  // namespace engine
