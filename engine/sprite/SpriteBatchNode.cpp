/*
 * Creates autoreleased nodes that hold one texture, given directly or loaded from an image file;
 * both ways meet in createWithTexture, which returns null for a null texture.
 */
#include "engine/sprite/SpriteBatchNode.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& imageFile, unsigned capacity) {
    return createWithTexture(TextureCache::getInstance()->addImage(imageFile), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned) {
    if (!texture) return nullptr;
    auto* batch = new SpriteBatchNode();
    batch->texture_ = texture;
    batch->autorelease();
    return batch;
}

}  // namespace engine
