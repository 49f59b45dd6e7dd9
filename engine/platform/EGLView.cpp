/*
 * Draws frames into the offscreen context and writes requested PNGs as each frame finishes.
 * Screenshot paths queue up until swapBuffers(), which tries each one and empties the queue,
 * whether or not the writes worked. Programs and textures forget their GL names before the context
 * that owns them is destroyed.
 */
#include "engine/platform/EGLView.h"

#include "engine/base/Log.h"
#include "engine/render/ContextLoss.h"
#include "engine/render/FrameRendering.h"
#include "engine/render/Image.h"

namespace engine {

EGLView* EGLView::create(int frameWidth, int frameHeight) {
    auto* view = new EGLView();
    if (!view->context_.create(frameWidth, frameHeight)) {
        view->release();
        return nullptr;
    }
    view->setFrameSize(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    reloadRenderObjects();
    view->autorelease();
    return view;
}

EGLView::~EGLView() {
    // After end() or a failed create() the context is invalid, so render objects are not told to
    // forget names that may belong to another context.
    if (context_.isValid()) end();
}

void EGLView::beginFrame() { beginGLFrame(*this); }

void EGLView::swapBuffers() {
    endGLFrame();
    context_.finishFrame();
    screenshotFailed_ = false;
    for (const std::string& path : screenshotPaths_)
        if (!saveFrame(path)) {
            screenshotFailed_ = true;
            logWarning("screenshot", "cannot write %s", path.c_str());
        }
    screenshotPaths_.clear();
}

bool EGLView::saveFrame(const std::string& path) {
    return saveFramebufferToPng(path, 0, 0, context_.width(), context_.height());
}

void EGLView::end() {
    forgetRenderObjects();
    context_.destroy();
}

bool EGLView::recreateContext() {
    const int width = context_.width(), height = context_.height();
    forgetRenderObjects();
    context_.destroy();
    return context_.create(width, height);
}

}  // namespace engine
