#include "engine/platform/MessageBox.h"

#include <atomic>
#include <cstdio>

#include <SDL.h>

namespace engine {
namespace {

std::atomic<bool> windowed{false};

}  // namespace

void setMessageBoxWindowed(bool on) { windowed = on; }

void MessageBox(const std::string& text, const std::string& title) {
    if (windowed && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

}  // namespace engine
