/*
 * Builds stretchable panels: Create9Sprite() loads the texture and passes it to create(), whose
 * null check also covers an empty name or a failed load.
 */
#include "NSprite.h"

#include "engine/render/TextureCache.h"

NSprite* NSprite::Create9Sprite(const std::string& file, const engine::Rect& rect, const engine::Size& size) {
    engine::Texture2D* texture = file.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(file);
    return create(texture, rect, engine::Rect(1, 1, 1, 1), size);
}

NSprite* NSprite::create(engine::Texture2D* texture, const engine::Rect& rect, const engine::Rect& capInsets,
                         const engine::Size& size) {
    auto* sprite = new NSprite();
    if (!texture || !sprite->initWithTexture(texture, rect, capInsets)) {
        sprite->release();
        return nullptr;
    }
    // Set after the init, which is given only the image part and not the wanted size.
    sprite->setContentSize(size);
    sprite->autorelease();
    return sprite;
}
