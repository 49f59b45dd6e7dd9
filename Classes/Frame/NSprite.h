#pragma once
#include <string>

#include "engine/widgets/Scale9Sprite.h"

// The stretchable panels of the busy overlay and the battle HUD.
class NSprite : public engine::Scale9Sprite {
public:
    // The part `rect` of the image, stretched from its single pixel at (1, 1) to `size`;
    // null when the image cannot be loaded.
    static NSprite* Create9Sprite(const std::string& file, const engine::Rect& rect, const engine::Size& size);
    // The part `rect` of a texture with the given stretchable centre, at `size`; null without a texture.
    static NSprite* create(engine::Texture2D* texture, const engine::Rect& rect, const engine::Rect& capInsets,
                           const engine::Size& size);

private:
    NSprite() = default;
};
