/*
 * Opens a surfaceless EGL display, builds an OpenGL ES 2 context and a pbuffer on it, and paces
 * frames with fences. create() runs destroy() first, so a second call replaces the context, and
 * half-built parts are cleaned up the same way. destroy() puts the handles back to their empty
 * values, which isValid() and later calls test.
 */
#include "engine/platform/HeadlessGLContext.h"
#include "engine/base/Log.h"

#include <EGL/eglext.h>

#include <GLES2/gl2.h>

namespace engine {

namespace {

EGLDisplay openSurfacelessDisplay() {
    // The default display needs an X server; the surfaceless platform needs nothing.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // The function comes from an EGL extension, so the lookup can give null; create() then fails
    // before eglInitialize().
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// Fence sync is an EGL extension, so its functions are looked up at run time, and finishFrame()
// does without fences if one is null.
struct FenceCalls {
    PFNEGLCREATESYNCKHRPROC create = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC wait = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroy = nullptr;
};

const FenceCalls& fenceCalls() {
    static const FenceCalls calls{
        reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR")),
        reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR")),
        reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"))};
    return calls;
}

}  // namespace

HeadlessGLContext::~HeadlessGLContext() { destroy(); }

bool HeadlessGLContext::create(int width, int height) {
    destroy();
    display_ = openSurfacelessDisplay();
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
        logWarning("EGL", "no surfaceless display (error 0x%x)", eglGetError());
        // With the display reset, a later destroy() returns at once instead of making EGL calls on
        // a display that was not initialised.
        display_ = EGL_NO_DISPLAY;
        return false;
    }
    // The sizes are minimums: at least 8 bits for each colour channel, alpha and stencil. EGL_NONE
    // ends the list.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_STENCIL_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count < 1) {
        logWarning("EGL", "no RGBA8 pbuffer configuration");
        destroy();
        return false;
    }
    // eglCreateContext() makes a context for the API bound on this thread, so this must come
    // before it.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, surfaceAttributes);
    // Either call may have failed alone; destroy() frees whichever part was made.
    if (context_ == EGL_NO_CONTEXT || surface_ == EGL_NO_SURFACE) {
        logWarning("EGL", "cannot create the context (error 0x%x)", eglGetError());
        destroy();
        return false;
    }
    // destroy() leaves the size as it is, so width() and height() still answer after the context
    // is gone.
    width_ = width;
    height_ = height;
    return makeCurrent();
}

void HeadlessGLContext::finishFrame() {
    if (!isValid()) return;
    const FenceCalls& fence = fenceCalls();
    // Without fences, glFinish() waits for this very frame, a tighter limit than the fence path
    // sets.
    if (!fence.create || !fence.wait || !fence.destroy) {
        glFinish();
        return;
    }
    // Frame 1 only leaves a fence; frame 2 waits for that fence, destroys it and leaves its own,
    // so one frame at most is pending on return.
    if (lastFrame_ != EGL_NO_SYNC_KHR) {
        fence.wait(display_, lastFrame_, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, EGL_FOREVER_KHR);
        fence.destroy(display_, lastFrame_);
    }
    // The fence comes after this frame's commands, and the flush below sends them to the driver
    // now rather than at the next wait.
    lastFrame_ = fence.create(display_, EGL_SYNC_FENCE_KHR, nullptr);
    if (lastFrame_ == EGL_NO_SYNC_KHR)
        glFinish();  // no fence in this context: finish instead
    else
        glFlush();
}

void HeadlessGLContext::destroy() {
    if (display_ == EGL_NO_DISPLAY) return;
    if (lastFrame_ != EGL_NO_SYNC_KHR) fenceCalls().destroy(display_, lastFrame_);
    lastFrame_ = EGL_NO_SYNC_KHR;
    // EGL puts off destroying a context or surface while it is current, so both are released
    // first. This unbinds whatever context the calling thread has current, even one of another
    // object.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    // The display stays initialised: Mesa keeps one per process and terminating it while
    // another context of the process is alive would take that one down too.
    surface_ = EGL_NO_SURFACE;
    context_ = EGL_NO_CONTEXT;
    display_ = EGL_NO_DISPLAY;
}

bool HeadlessGLContext::makeCurrent() {
    return isValid() && eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

}  // namespace engine
