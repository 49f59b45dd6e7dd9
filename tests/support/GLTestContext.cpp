/*
 * Keeps one EGL view for the whole process and points the tests' drawing at a small area of it.
 * begin() has to succeed before anything is drawn or read: it makes the context current and resets
 * GL state, matrices and pixels. It also stores the area size, which view() and recreate() use to
 * repeat the same setup.
 */
#include "GLTestContext.h"

#include <GLES2/gl2.h>

#include <cstdlib>

#include "engine/platform/EGLView.h"
#include "engine/render/ContextLoss.h"
#include "engine/render/GLState.h"
#include "engine/render/Image.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Node.h"

namespace testsupport {

namespace {

engine::RefPtr<engine::EGLView>& sharedView() {
    static engine::RefPtr<engine::EGLView> view;
    return view;
}

int areaWidth = 480, areaHeight = 800;

}  // namespace

bool GLTestContext::begin(int width, int height) {
    auto& view = sharedView();
    // llvmpipe's worker threads, still winding down at exit, can crash LeakSanitizer's final
    // scan; tests draw on the calling thread alone (unless the caller asked otherwise).
    if (!view) setenv("LP_NUM_THREADS", "0", 0);
    // A failed creation leaves the pointer null, so the next begin() tries again.
    if (!view) view = engine::RefPtr<engine::EGLView>(engine::EGLView::create(480, 800));
    if (!view || !view->isOpenGLReady()) return false;
    view->makeCurrent();
    areaWidth = width;
    areaHeight = height;
    engine::gl::setDefaultState(width, height);
    engine::matrix::reset();
    engine::matrix::setProjection(engine::Mat4::orthographic(0, float(width), 0, float(height), -1024, 1024));
    clear(engine::Color4B(0, 0, 0, 255));
    return true;
}

// Goes through begin(), so asking for the view also resets the state and clears what was drawn
// before.
engine::EGLView* GLTestContext::view() { return begin(areaWidth, areaHeight) ? sharedView().get() : nullptr; }

bool GLTestContext::recreate() {
    if (!sharedView() || !sharedView()->recreateContext()) return false;
    // A new context holds none of the old GL objects, so they are rebuilt before the area is set
    // up again.
    engine::reloadRenderObjects();
    return begin(areaWidth, areaHeight);
}

engine::Color4B GLTestContext::readPixel(int x, int y) {
    // Quads still waiting in the batch have not reached GL yet, and the read would miss them.
    engine::quadbatch::flush();
    unsigned char p[4] = {0, 0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return engine::Color4B(p[0], p[1], p[2], p[3]);
}

void GLTestContext::clear(const engine::Color4B& c) {
    glClearColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void drawTree(engine::Node* root) {
    root->visit(engine::Mat4());
    engine::quadbatch::flush();
}

void drawTexture(engine::Texture2D* texture, const engine::Rect& rect, const engine::Color4B& tint) {
    using namespace engine;
    GLProgram* program = ShaderCache::getInstance()->getProgram(kShaderPositionTextureColor);
    program->use();
    program->setUniformsForBuiltins();
    gl::bindTexture2D(texture ? texture->getName() : 0);
    gl::blendFunc(kBlendAlpha);
    const float x0 = rect.getMinX(), y0 = rect.getMinY(), x1 = rect.getMaxX(), y1 = rect.getMaxY();
    const GLfloat positions[] = {x0, y0, x1, y0, x0, y1, x1, y1};
    // The v axis runs against y: the two bottom corners take v = 1 and the two top ones v = 0, so
    // the first row of the texture data lands at the top of the rectangle.
    const GLfloat texCoords[] = {0, 1, 1, 1, 0, 0, 1, 0};
    const GLubyte colors[] = {tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a,
                              tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a};
    gl::enableVertexAttribs(kVertexAttribFlagPosColorTex);
    // These pointers lead to the local arrays above, which GL reads when glDrawArrays runs, so the
    // arrays must live until then and no array buffer may be bound.
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

bool writeRgbaPng(const std::string& path, int width, int height, const unsigned char* rgbaTopDown) {
    engine::Image image;
    return image.initWithRawData(rgbaTopDown, width, height) && image.saveToFile(path);
}

}  // namespace testsupport
