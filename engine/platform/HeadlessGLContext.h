#pragma once
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {

// An OpenGL ES 2 context with no window: Mesa's surfaceless EGL platform and a pbuffer of
// the frame size, so headless runs and tests draw real pixels on the software renderer.
// destroy() and create() again stand for a lost and re-made context: every GL name dies.
class HeadlessGLContext {
public:
    HeadlessGLContext() = default;
    ~HeadlessGLContext();
    HeadlessGLContext(const HeadlessGLContext&) = delete;
    HeadlessGLContext& operator=(const HeadlessGLContext&) = delete;

    // Makes the context current on success; false (with a message on stderr) when EGL fails.
    bool create(int width, int height);
    void destroy();
    bool isValid() const { return context_ != EGL_NO_CONTEXT; }
    bool makeCurrent();
    // Ends a frame: waits until the driver has finished the frame before this one, so it never
    // holds more than two frames of work (an offscreen surface has no swap to throttle it).
    void finishFrame();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLSyncKHR lastFrame_ = EGL_NO_SYNC_KHR;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
