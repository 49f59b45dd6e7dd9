/*
 * Opens an SDL window with an OpenGL ES 2 context and takes the view's frame size from the
 * drawable, in pixels. open() makes the window and then the context on it; end() takes them down
 * in reverse order. Render objects forget their GL names before a context is deleted.
 */
#include "engine/platform/SDLWindowView.h"

#include <SDL.h>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/ContextLoss.h"
#include "engine/render/FrameRendering.h"

namespace engine {

SDLWindowView* SDLWindowView::create(const std::string& title, int width, int height) {
    auto* view = new SDLWindowView();
    return finishCreate(view, view->open(title, width, height));
}

bool SDLWindowView::open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logWarning("engine", "no video: %s", SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as touches
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        logWarning("engine", "cannot open a window: %s", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        logWarning("engine", "no OpenGL ES 2.0 context: %s", SDL_GetError());
        return false;
    }
    SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
    // On a high-density screen the drawable can be larger than the size asked for, so it is read
    // back from SDL.
    updateFrameSize();
    return true;
}

SDLWindowView::~SDLWindowView() { end(); }

// Each part is tested and then set to null, so this can run twice, by a call and again from the
// destructor, and also clears up after an open() that stopped halfway.
void SDLWindowView::end() {
    if (context_) {
        forgetRenderObjects();
        SDL_GL_DeleteContext(context_);
    }
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

bool SDLWindowView::recreateContext() {
    // The window stays and only the context is replaced. If that fails, context_ is null,
    // makeCurrent() does nothing and a later call can try again.
    if (!window_) return false;
    if (context_) {
        forgetRenderObjects();
        SDL_GL_DeleteContext(context_);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) logWarning("engine", "no OpenGL ES 2.0 context: %s", SDL_GetError());
    return context_ != nullptr;
}

void SDLWindowView::updateFrameSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

Vec2 SDLWindowView::windowToFrame(float x, float y) const {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Window units may differ from pixels: in an 800 × 600 window with a 1600 × 1200 drawable,
    // (100, 50) becomes (200, 100).
    return {x * getFrameSize().width / static_cast<float>(windowWidth),
            y * getFrameSize().height / static_cast<float>(windowHeight)};
}

void SDLWindowView::makeCurrent() {
    if (context_) SDL_GL_MakeCurrent(window_, context_);
}

void SDLWindowView::beginFrame() { beginGLFrame(*this); }

void SDLWindowView::swapBuffers() {
    endGLFrame();
    // Drawing went to the back buffer, so the frame shows only after this swap; once end() has run
    // there is no window to swap.
    if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
