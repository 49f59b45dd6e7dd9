/*
 * Shows the message through SDL while the window flag is on, and otherwise logs it. The flag is
 * atomic, so another thread may set it.
 */
#include "engine/platform/MessageBox.h"

#include <atomic>

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::atomic<bool> windowed{false};

}  // namespace

void setMessageBoxWindowed(bool on) { windowed = on; }

void MessageBox(const std::string& text, const std::string& title) {
    if (windowed && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0)
        return;
    logInfo(title.c_str(), "%s", text.c_str());
}

}  // namespace engine
