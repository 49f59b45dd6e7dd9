#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

// A render texture holding an outline of the sprite `size` points thick in the colour and
// opacity given, placed where the sprite is; the sprite itself is left as it was.
engine::RenderTexture* createStroke(engine::Sprite* sprite, float size, const engine::Color3B& colour,
                                    unsigned char opacity);
