/*
 * Stamps the tinted sprite 36 times around a circle into a new texture, borrowing the sprite's
 * colour, opacity, blending and position and putting them back at the end.
 */
#include "createStroke.h"

#include <cmath>

#include "engine/sprite/Sprite.h"
#include "engine/widgets/RenderTexture.h"

using namespace engine;

RenderTexture* createStroke(Sprite* sprite, float size, const Color3B& colour, unsigned char opacity) {
    if (!sprite || !sprite->getTexture()) return nullptr;
    const Size texture = sprite->getTexture()->getContentSize();
    // Room for the shift on both sides: an image 100 wide with size 3 gets a texture 106 wide.
    RenderTexture* stroke =
        RenderTexture::create(static_cast<int>(texture.width + 2 * size), static_cast<int>(texture.height + 2 * size));
    if (!stroke) return nullptr;
    const Vec2 position = sprite->getPosition();
    const Color3B oldColour = sprite->getColor();
    const unsigned char oldOpacity = sprite->getOpacity();
    const BlendFunc oldBlend = sprite->getBlendFunc();
    // Additive stamps: where they overlap the outline stays one solid colour.
    sprite->setBlendFunc({GL_SRC_ALPHA, GL_ONE});
    sprite->setColor(colour);
    sprite->setOpacity(opacity);

    // The circle's centre for the anchor in use: at anchor 0.5 that image gives 50 + 3 = 53, the
    // middle of 106.
    const Vec2 origin(texture.width * sprite->getAnchorPoint().x + size,
                      texture.height * sprite->getAnchorPoint().y + size);
    stroke->begin();
    // Steps of 10 degrees, starting straight up at (0, size).
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const float radians = static_cast<float>(degrees) * 3.14159265f / 180;
        sprite->setPosition(origin + Vec2(std::sin(radians) * size, std::cos(radians) * size));
        sprite->visit(Mat4());
    }
    stroke->end();

    sprite->setColor(oldColour);
    sprite->setOpacity(oldOpacity);
    sprite->setBlendFunc(oldBlend);
    sprite->setPosition(position);
    stroke->setPosition(position);
    return stroke;
}
