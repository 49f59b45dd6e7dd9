/*
 * Redirects drawing into a texture through a framebuffer and shows that texture with a child
 * sprite. begin saves the current framebuffer, viewport and projection and installs its own; end
 * restores them, so the two must be paired. Queued quads are flushed at each switch so that they
 * land in the target they were meant for. The framebuffer is made on first use and again whenever
 * the context generation changes.
 */
#include "engine/widgets/RenderTexture.h"

#include <vector>

#include "engine/render/Image.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/QuadBatch.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* target = new RenderTexture();
    return finishCreate(target, target->initWithSize(width, height));
}

bool RenderTexture::initWithSize(int width, int height) {
    texture_ = makeRef<Texture2D>();
    Texture2D* texture = texture_.get();
    if (!texture->initEmpty(width, height)) return false;
    sprite_ = Sprite::createWithTexture(texture);
    // Framebuffer rows run bottom to top.
    sprite_->setFlipY(true);
    // The source factor is one because the target's colours are taken as already multiplied by
    // their alpha.
    sprite_->setBlendFunc({GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
    setContentSize(texture->getContentSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite_->setPosition(Vec2(width / 2.f, height / 2.f));
    addChild(sprite_);
    return true;
}

RenderTexture::~RenderTexture() {
    // A name from an earlier context is not deleted, since the same number may belong to another
    // object in the current one.
    if (framebuffer_ && generation_ == gl::contextGeneration()) glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTexture::ensureFramebuffer() {
    if (framebuffer_ && generation_ == gl::contextGeneration()) return;
    glGenFramebuffers(1, &framebuffer_);
    generation_ = gl::contextGeneration();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
}

void RenderTexture::begin() {
    // Drawings do not nest: a second begin changes nothing, and the first end closes the drawing.
    if (drawing_) return;
    quadbatch::flush();
    // Must be read before ensureFramebuffer, which may bind the new framebuffer.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, previousViewport_);
    ensureFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The texture may have been re-uploaded under a new name since the last use.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
    glViewport(0, 0, texture_->getPixelsWide(), texture_->getPixelsHigh());
    previousProjection_ = matrix::projection();
    matrix::setProjection(Mat4::orthographic(0, static_cast<float>(texture_->getPixelsWide()), 0,
                                             static_cast<float>(texture_->getPixelsHigh()), -1024, 1024));
    drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Outside a drawing, the clear wraps itself in one. beginWithClear calls back here with
    // drawing_ set, so this goes only one level deep.
    if (!drawing_) {
        beginWithClear(r, g, b, a);
        end();
        return;
    }
    // Quads queued earlier must be drawn before the clear, or they would appear on top of it.
    quadbatch::flush();
    GLfloat previous[4];
    // The clear colour is global GL state, so the caller's value is put back afterwards.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, previous);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(previous[0], previous[1], previous[2], previous[3]);
}

void RenderTexture::end() {
    if (!drawing_) return;
    quadbatch::flush();
    // Reads from the bound framebuffer, so it has to run after the flush and before the previous
    // one is bound again.
    keepPicture();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
    matrix::setProjection(previousProjection_);
    drawing_ = false;
}

// A lost context takes the texture's pixels with it; reading them back once per drawing lets the
// texture upload the picture again, since by the time a loss is known the old context is gone.
void RenderTexture::keepPicture() {
    // Four bytes a pixel: 100 × 50 pixels take 20000 bytes. The cast makes the product a size_t
    // before it can overflow an int.
    std::vector<unsigned char> rgba(std::size_t(texture_->getPixelsWide()) * texture_->getPixelsHigh() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture_->getPixelsWide(), texture_->getPixelsHigh(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() == GL_NO_ERROR) texture_->keepDrawnPixels(std::move(rgba));
}

bool RenderTexture::saveToFile(const std::string& path) {
    begin();
    Image image;
    const bool read = image.initWithFramebuffer(0, 0, texture_->getPixelsWide(), texture_->getPixelsHigh());
    // end runs whether or not the read worked, so the previous target is restored on both paths.
    end();
    return read && image.saveToFile(path);
}

}  // namespace engine
