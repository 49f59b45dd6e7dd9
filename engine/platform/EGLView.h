#pragma once
#include <string>
#include <vector>

#include "engine/input/Touch.h"  // GLView holds touches by RefPtr
#include "engine/platform/GLView.h"
#include "engine/platform/HeadlessGLContext.h"

namespace engine {

// The view of headless runs and tests: frames are drawn into an offscreen EGL surface of the
// frame size (Mesa's software renderer, no display needed) and can be saved as PNG files.
class EGLView : public GLView {
public:
    // Null when EGL gives no context. Programs and textures left by an earlier context are
    // built again in this one.
    static EGLView* create(int frameWidth, int frameHeight);
    ~EGLView() override;

    bool isOpenGLReady() const override { return context_.isValid(); }
    void makeCurrent() override { context_.makeCurrent(); }
    void beginFrame() override;
    void swapBuffers() override;
    void end() override;

    // The next finished frame is also written to this PNG file (the whole frame).
    void requestScreenshot(const std::string& path) { screenshotPaths_.push_back(path); }
    // Whether a screenshot of the last finished frame could not be written.
    bool lastScreenshotFailed() const { return screenshotFailed_; }
    // Saves what the surface holds now.
    bool saveFrame(const std::string& path);

    // Destroys the context and makes a new one, as a lost context would be: programs and
    // textures forget their dead GL names. The caller then reloads them (the game's nativeInit,
    // or reloadRenderObjects()).
    bool recreateContext();

private:
    EGLView() = default;
    HeadlessGLContext context_;
    std::vector<std::string> screenshotPaths_;
    bool screenshotFailed_ = false;
};

}  // namespace engine
