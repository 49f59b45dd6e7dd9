#pragma once
#include <string>

#include "engine/platform/GLView.h"

struct SDL_Window;

namespace engine {

// A desktop window with an OpenGL ES 2.0 context. The frame size is the window's drawable
// size in pixels; the platform layer feeds it the window's input.
class SDLWindowView : public GLView {
public:
    // Null, with a line on stderr, when no window or context can be made.
    static SDLWindowView* create(const std::string& title, int width, int height);
    ~SDLWindowView() override;

    bool isOpenGLReady() const override { return context_ != nullptr; }
    void makeCurrent() override;
    void beginFrame() override;
    void swapBuffers() override;
    void end() override;

    SDL_Window* getWindow() const { return window_; }
    // Follows a resized window; touches keep mapping onto the design.
    void updateFrameSize();
    // Deletes the GL context and makes a new one for the same window, as a lost context would
    // be; programs and textures forget their dead names and the caller reloads them.
    bool recreateContext();
    // Window coordinates (what mouse events report) to frame pixels.
    Vec2 windowToFrame(float x, float y) const;

private:
    SDLWindowView() = default;
    bool open(const std::string& title, int width, int height);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
