/*
 * Turns a string into one textured quad per drawable byte and submits the cached quads on each
 * draw. Setting the text or changing the colour rebuilds the quads, while draw only passes them
 * on. The texture and the cell size must be in place before the first rebuild, which reads both.
 */
#include "engine/label/LabelAtlas.h"

#include "engine/render/QuadBatch.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                               unsigned itemHeight, unsigned startCharMap) {
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    // A zero cell size stops here because updateQuads divides by both sides.
    if (!texture || itemWidth == 0 || itemHeight == 0) return nullptr;
    auto* label = new LabelAtlas();
    label->texture_ = texture;
    label->itemWidth_ = itemWidth;
    label->itemHeight_ = itemHeight;
    label->startChar_ = startCharMap;
    label->setString(text);
    label->autorelease();
    return label;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    setContentSize(Size(static_cast<float>(text.size() * itemWidth_), static_cast<float>(itemHeight_)));
    updateQuads();
}

void LabelAtlas::updateQuads() {
    quads_.clear();
    const float texW = static_cast<float>(texture_->getPixelsWide());
    const float texH = static_cast<float>(texture_->getPixelsHigh());
    // Whole cells only: a strip narrower than one cell gives 0 columns, which the loop checks
    // before dividing by it.
    const unsigned columns = texture_->getPixelsWide() / itemWidth_;
    const unsigned rows = texture_->getPixelsHigh() / itemHeight_;
    const Color4B colour = displayedColor();
    const float w = static_cast<float>(itemWidth_), h = static_cast<float>(itemHeight_);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // Going through unsigned char keeps bytes above 127 from turning into huge codes.
        const unsigned code = static_cast<unsigned char>(text_[i]);
        if (code < startChar_ || columns == 0) continue;
        const unsigned cell = code - startChar_;
        if (cell / columns >= rows) continue;
        // With 16×24 cells on a 160×48 image starting at 48, 'A' (65) is cell 17: column 7, row 1,
        // so left is 0.7 and top 0.5.
        const float left = static_cast<float>(cell % columns * itemWidth_) / texW;
        const float top = static_cast<float>(cell / columns * itemHeight_) / texH;
        const float right = left + w / texW, bottom = top + h / texH;
        const float x = static_cast<float>(i) * w;
        V3F_C4B_T2F_Quad q;
        q.bl = {{x, 0, 0}, colour, {left, bottom}};
        q.br = {{x + w, 0, 0}, colour, {right, bottom}};
        q.tl = {{x, h, 0}, colour, {left, top}};
        q.tr = {{x + w, h, 0}, colour, {right, top}};
        quads_.push_back(q);
    }
}

void LabelAtlas::draw(const Mat4& transform) {
    quadbatch::add(texture_.get(), ShaderCache::getInstance()->getProgram(kShaderPositionTextureColor), kBlendAlpha,
                   quads_.data(), quads_.size(), transform);
}

}  // namespace engine
