/*
 * Shows a rectangle of a texture, or a sprite-sheet frame, as one quad kept ready between draws.
 * The quad has three parts with separate updates: colours, texture coordinates and corner
 * positions. Choosing a rectangle or frame stores its geometry, sets the content size to the
 * untrimmed size and refreshes the last two; flips refresh the texture coordinates alone. The
 * remembered frame lets a repeated setDisplayFrame return at once, so code that changes the layout
 * by another route has to drop it.
 */
#include "engine/sprite/Sprite.h"

#include <utility>

#include "engine/base/FinalCast.h"
#include "engine/render/GLProgram.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace engine {

template <class Init>
Sprite* Sprite::createWith(Init init) {
    // The init passed in picks the way of loading; finishCreate turns its result into the returned
    // sprite or null.
    auto* sprite = new Sprite();
    return finishCreate(sprite, init(sprite));
}

Sprite* Sprite::create() {
    return createWith([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& file) {
    return createWith([&](Sprite* s) { return s->initWithFile(file); });
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWith([&](Sprite* s) { return s->initWithFile(file, rect); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith([&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Gives the corners their colour before any colour is set. A virtual call in a constructor
    // runs Sprite's own version, not a subclass's.
    colorChanged();
}

// A sprite without a texture is valid: it has zero size, and draw skips it.
bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // Fails on null because the size comes from the texture; the overloads that take a rectangle
    // accept null.
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // The texture goes first, since setTextureRect divides by its pixel size to get the texture
    // coordinates.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    // Lays out the bare rectangle and forgets any remembered frame, so the setDisplayFrame below
    // cannot return early and puts in the frame's untrimmed size, offset and name.
    initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

// Changes the image only. The rectangle and the quad stay as they were until setTextureRect or
// setDisplayFrame lays them out again.
void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    frameName_.clear();
    shownFrame_ = nullptr;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    shownFrame_ = nullptr;
    rect_ = rect;
    rectRotated_ = rotated;
    untrimmedSize_ = untrimmedSize;
    frameOffset_ = Vec2();
    // Centres the rectangle in the untrimmed area: 60 by 40 inside 100 by 80 starts at (20, 20).
    // When both sizes are equal this is zero.
    offsetPosition_ = Vec2((untrimmedSize.width - rect.size.width) / 2, (untrimmedSize.height - rect.size.height) / 2);
    setContentSize(untrimmedSize);
    updateQuadTexCoords();
    updateQuadVertices();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // A frame's picture never changes, only its name; the size is anybody's to set.
    if (frame == shownFrame_.get() && getContentSize() == untrimmedSize_ && frameName_ == frame->getName()) return;
    shownFrame_ = frame;
    frameName_ = frame->getName();
    texture_ = frame->getTexture();
    rect_ = frame->getRect();
    rectRotated_ = frame->isRotated();
    untrimmedSize_ = frame->getOriginalSize();
    // A flipped picture has its trimmed margins on the opposite sides, so the offset from the
    // centre changes sign.
    const Vec2 offset(flipX_ ? -frame->getOffset().x : frame->getOffset().x,
                      flipY_ ? -frame->getOffset().y : frame->getOffset().y);
    // From centre offset to lower-left corner: a picture 60 wide in an original 100 wide, with
    // offset 5, starts at 5 + 20 = 25, leaving 15 free on the right. Flipped, it starts at -5 + 20
    // = 15.
    offsetPosition_ = Vec2(offset.x + (untrimmedSize_.width - rect_.size.width) / 2,
                           offset.y + (untrimmedSize_.height - rect_.size.height) / 2);
    // Kept without the flips, because displayFrame passes it to a new frame and setDisplayFrame
    // would mirror it again.
    frameOffset_ = frame->getOffset();
    setContentSize(untrimmedSize_);
    updateQuadTexCoords();
    updateQuadVertices();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares the picture area and not the name, so two frames cut from the same rectangle of one
    // texture both count as displayed.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

// Builds a new frame from the current state on each call, so the result is not the object that was
// given to setDisplayFrame.
SpriteFrame* Sprite::displayFrame() const {
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture_.get(), rect_, rectRotated_, frameOffset_, untrimmedSize_);
    if (frame) frame->setName(frameName_);
    return frame;
}

void Sprite::showAnimationFrame(Ref* spriteFrame) {
    // Anything the cast turns down is ignored and the current picture stays.
    if (SpriteFrame* frame = finalCast<SpriteFrame>(spriteFrame)) setDisplayFrame(frame);
}

void Sprite::setFlipX(bool flip) {
    if (flipX_ == flip) return;
    flipX_ = flip;
    shownFrame_ = nullptr;  // the frame's offset is mirrored when it is next shown
    updateQuadTexCoords();
}

void Sprite::setFlipY(bool flip) {
    if (flipY_ == flip) return;
    flipY_ = flip;
    // Otherwise showing the same frame again would return early in setDisplayFrame and keep the
    // offset of the old flip state.
    shownFrame_ = nullptr;
    updateQuadTexCoords();
}

void Sprite::setShaderProgram(GLProgram* program) { program_ = program; }

GLProgram* Sprite::getShaderProgram() const {
    // The default is looked up when first needed, so sprites can exist without a GL context.
    return program_ ? program_.get() : ShaderCache::getInstance()->getProgram(kShaderPositionTextureColor);
}

void Sprite::colorChanged() {
    const Color4B c = displayedColor();
    quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = c;
}

void Sprite::updateQuadTexCoords() {
    // Without a texture, or with an empty one, there is nothing to divide by; the old coordinates
    // stay.
    if (!texture_ || texture_->getPixelsWide() == 0 || texture_->getPixelsHigh() == 0) return;
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    // The rectangle's size is that of the upright picture, so a rotated one takes up swapped sides
    // on the sheet: 32 by 64 covers 64 across and 32 down. At x = 64 on a sheet 256 wide, left is
    // 0.25 and right is 0.5.
    const float rw = rectRotated_ ? rect_.size.height : rect_.size.width;
    const float rh = rectRotated_ ? rect_.size.width : rect_.size.height;
    float left = rect_.origin.x / w, right = (rect_.origin.x + rw) / w;
    float top = rect_.origin.y / h, bottom = (rect_.origin.y + rh) / h;
    if (rectRotated_) {
        // Stored turned clockwise: the picture's left edge runs along the sheet's top.
        if (flipX_) std::swap(top, bottom);
        // The picture's height runs along the sheet's horizontal axis here, so a vertical flip
        // swaps left and right.
        if (flipY_) std::swap(left, right);
        quad_.bl.texCoords = {left, top};
        quad_.br.texCoords = {left, bottom};
        quad_.tl.texCoords = {right, top};
        quad_.tr.texCoords = {right, bottom};
    } else {
        if (flipX_) std::swap(left, right);
        if (flipY_) std::swap(top, bottom);
        // The sheet's vertical coordinate grows downwards while the node's y grows upwards, so the
        // lower corners take bottom.
        quad_.bl.texCoords = {left, bottom};
        quad_.br.texCoords = {right, bottom};
        quad_.tl.texCoords = {left, top};
        quad_.tr.texCoords = {right, top};
    }
}

// Uses the upright size even for a rotated rectangle, as the turn is made in the texture
// coordinates alone. Flips do not move the corners here either; they act through offsetPosition_
// when a frame is laid out.
void Sprite::updateQuadVertices() {
    const float x1 = offsetPosition_.x, y1 = offsetPosition_.y;
    const float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
    quad_.bl.vertices = {x1, y1, 0};
    quad_.br.vertices = {x2, y1, 0};
    quad_.tl.vertices = {x1, y2, 0};
    quad_.tr.vertices = {x2, y2, 0};
}

void Sprite::draw(const Mat4& transform) {
    if (!texture_) return;
    quadbatch::add(texture_.get(), getShaderProgram(), blend_, &quad_, 1, transform);
}

}  // namespace engine
