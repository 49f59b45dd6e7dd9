#include "engine/render/FrameRendering.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/platform/GLView.h"
#include "engine/render/GLState.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/QuadBatch.h"

namespace engine {

void beginGLFrame(const GLView& view) {
    const Size frame = view.getFrameSize();
    gl::setDefaultState(static_cast<int>(frame.width), static_cast<int>(frame.height));
    glClear(GL_COLOR_BUFFER_BIT);
    const Rect& viewport = view.getViewPortRect();
    glViewport(static_cast<GLint>(viewport.origin.x), static_cast<GLint>(viewport.origin.y),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    const Size design = view.getDesignResolutionSize();
    matrix::reset();
    matrix::setProjection(Mat4::orthographic(0, design.width, 0, design.height, -1024, 1024));
}

void endGLFrame() {
    quadbatch::flush();
    gl::endFrameDrawCalls();
}

void enableScissorInPoints(const GLView& view, const Rect& r) {
    quadbatch::flush();
    const Rect& viewport = view.getViewPortRect();
    const float scale = view.getScale();
    const float x = std::floor(r.origin.x * scale + viewport.origin.x);
    const float y = std::floor(r.origin.y * scale + viewport.origin.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(std::ceil(r.size.width * scale)),
              static_cast<GLsizei>(std::ceil(r.size.height * scale)));
}

void disableScissor() {
    quadbatch::flush();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
