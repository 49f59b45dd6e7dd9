#pragma once
#include "engine/scene/Layer.h"

// A tooltip frame of nine pieces ("tips_top_l.png" ... "tips_bot_r.png" of the sprite-frame
// cache): corners at their own size, edges and middle stretched to fill.
class NSpriteLayer : public engine::Layer {
public:
    static NSpriteLayer* Create_type_A(const engine::Size& size);

private:
    NSpriteLayer() = default;
};
