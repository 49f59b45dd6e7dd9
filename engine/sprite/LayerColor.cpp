/*
 * Draws a solid rectangle by stretching the shared white texture over one quad and tinting it
 * through the corner colours. The quad is cached: a change of size or colour rebuilds it through
 * updateQuad, and draw only submits it with the node's transform.
 */
#include "engine/sprite/LayerColor.h"

#include "engine/base/Director.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Comes last, so the quad is rebuilt once colour, opacity and size are all in place.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::setContentSize(const Size& size) {
    // The base must store the size first, since updateQuad reads it back.
    Layer::setContentSize(size);
    updateQuad();
}

void LayerColor::updateQuad() {
    const Size& size = getContentSize();
    const Color4B c = displayedColor();
    // Corners are in the node's own space: a 200 by 100 layer has its top right at (200, 100).
    quad_.bl = {{0, 0, 0}, c, {0, 0}};
    quad_.br = {{size.width, 0, 0}, c, {1, 0}};
    quad_.tl = {{0, size.height, 0}, c, {0, 1}};
    quad_.tr = {{size.width, size.height, 0}, c, {1, 1}};
}

void LayerColor::draw(const Mat4& transform) {
    quadbatch::add(TextureCache::getInstance()->whiteTexture(),
                   ShaderCache::getInstance()->getProgram(kShaderPositionTextureColor), blend_, &quad_, 1, transform);
}

}  // namespace engine
