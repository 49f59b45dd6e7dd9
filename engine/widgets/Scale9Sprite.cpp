/*
 * Cuts an image rectangle into nine quads and lays them out over the node's content size. Size and
 * colour are baked into quads_, so a change to either goes through updateQuads, while draw just
 * hands the nine quads to the batch with the transform. Source positions are in image pixels from
 * the top, destination positions in points from the bottom.
 */
#include "engine/widgets/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/QuadBatch.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    auto* sprite = new Scale9Sprite();
    sprite->initWithTexture(texture, rect, capInsets);
    sprite->autorelease();
    return sprite;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // The image is requested here only to learn its full size; the other overload requests it
    // again by name.
    return texture ? create(file, Rect(Vec2(), texture->getContentSize()), Rect()) : nullptr;
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets) {
    texture_ = texture;
    rect_ = rect;
    capInsets_ = capInsets;
    if (capInsets_.size.width <= 0 || capInsets_.size.height <= 0)
        capInsets_ = Rect(rect.size.width / 3, rect.size.height / 3, rect.size.width / 3, rect.size.height / 3);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Comes last because it builds the quads, which need the texture, rectangle and insets set
    // above.
    setContentSize(rect.size);
    return true;
}

void Scale9Sprite::setContentSize(const Size& size) {
    // The base must store the size first, as updateQuads reads it back.
    Node::setContentSize(size);
    updateQuads();
}

// Works out four cut lines per axis and fills quads_ from the cells between them. A 30 pixel wide
// rectangle with the default insets is cut at 0, 10, 20 and 30; at a width of 100 points, the
// columns fall at 0, 10, 90 and 100.
void Scale9Sprite::updateQuads() {
    if (!texture_) return;
    const float texW = static_cast<float>(texture_->getPixelsWide()),
                texH = static_cast<float>(texture_->getPixelsHigh());
    // Source columns and rows in image pixels (rows top to bottom).
    const float sx[4] = {rect_.origin.x, rect_.origin.x + capInsets_.origin.x, rect_.origin.x + capInsets_.getMaxX(),
                         rect_.getMaxX()};
    const float sy[4] = {rect_.origin.y, rect_.origin.y + capInsets_.origin.y, rect_.origin.y + capInsets_.getMaxY(),
                         rect_.getMaxY()};
    const Size size = getContentSize();
    const float left = sx[1] - sx[0], right = sx[3] - sx[2], top = sy[1] - sy[0], bottom = sy[3] - sy[2];
    // Both end columns share one factor, so they keep their proportions. Two 10 pixel columns in a
    // width of 10 get 0.5, which puts the cuts at 0, 5, 5 and 10 and leaves the centre no width.
    const float shrinkX = left + right > size.width && left + right > 0 ? size.width / (left + right) : 1;
    const float shrinkY = top + bottom > size.height && top + bottom > 0 ? size.height / (top + bottom) : 1;
    // Destination columns left to right and rows bottom to top, in points.
    const float dx[4] = {0, left * shrinkX, size.width - right * shrinkX, size.width};
    const float dy[4] = {0, bottom * shrinkY, size.height - top * shrinkY, size.height};
    const Color4B c = displayedColor();
    for (int row = 0; row < 3; ++row)  // bottom to top
        for (int col = 0; col < 3; ++col) {
            const float u0 = sx[col] / texW, u1 = sx[col + 1] / texW;
            // Destination rows go up while source rows go down, so row 0 takes the lowest source
            // band, sy[2] to sy[3].
            const float vBottom = sy[3 - row] / texH, vTop = sy[2 - row] / texH;
            V3F_C4B_T2F_Quad& q = quads_[row * 3 + col];
            q.bl = {{dx[col], dy[row], 0}, c, {u0, vBottom}};
            q.br = {{dx[col + 1], dy[row], 0}, c, {u1, vBottom}};
            q.tl = {{dx[col], dy[row + 1], 0}, c, {u0, vTop}};
            q.tr = {{dx[col + 1], dy[row + 1], 0}, c, {u1, vTop}};
        }
}

void Scale9Sprite::draw(const Mat4& transform) {
    if (!texture_) return;
    quadbatch::add(texture_.get(), ShaderCache::getInstance()->getProgram(kShaderPositionTextureColor), kBlendAlpha,
                   quads_, 9, transform);
}

}  // namespace engine
