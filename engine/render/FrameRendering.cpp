/*
 * Sets up and closes a frame and keeps a stack of clip rectangles in pixels. Beginning a frame
 * empties that stack, so clips do not carry over between frames. Pushing and popping flush the
 * quad batch before the scissor changes, since quads already batched belong to the old clip.
 */
#include "engine/render/FrameRendering.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/GLView.h"
#include "engine/render/GLState.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/QuadBatch.h"

namespace engine {

namespace {

// Clip rectangles in frame pixels, innermost last.
struct PixelRect {
    int x0, y0, x1, y1;
};

std::vector<PixelRect>& scissors() {
    static std::vector<PixelRect> stack;
    return stack;
}

void applyScissor() {
    if (scissors().empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelRect& r = scissors().back();
    glEnable(GL_SCISSOR_TEST);
    // Disjoint clips give x1 below x0, say 120 to 100; the width is clamped to 0 because GL
    // rejects a negative one and would keep the old box.
    glScissor(r.x0, r.y0, std::max(0, r.x1 - r.x0), std::max(0, r.y1 - r.y0));
}

int toPixels(float points, float scale, float origin) { return static_cast<int>(std::lround(points * scale + origin)); }

}  // namespace

void beginGLFrame(const GLView& view) {
    const Size frame = view.getFrameSize();
    // The clear below obeys the scissor test but not the viewport, so the test goes off first and
    // the bars around the viewport are cleared too.
    scissors().clear();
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

void pushScissorInPoints(const GLView& view, const Rect& r) {
    quadbatch::flush();
    const Rect& viewport = view.getViewPortRect();
    const float scale = view.getScale();
    PixelRect pixels{toPixels(r.getMinX(), scale, viewport.origin.x), toPixels(r.getMinY(), scale, viewport.origin.y),
                     toPixels(r.getMaxX(), scale, viewport.origin.x), toPixels(r.getMaxY(), scale, viewport.origin.y)};
    // Intersects with the enclosing clip: 50..150 inside 0..100 becomes 50..100.
    if (!scissors().empty()) {
        const PixelRect& outer = scissors().back();
        pixels = {std::max(pixels.x0, outer.x0), std::max(pixels.y0, outer.y0), std::min(pixels.x1, outer.x1),
                  std::min(pixels.y1, outer.y1)};
    }
    scissors().push_back(pixels);
    applyScissor();
}

void popScissor() {
    quadbatch::flush();
    if (!scissors().empty()) scissors().pop_back();
    applyScissor();
}

}  // namespace engine
