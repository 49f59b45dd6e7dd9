#pragma once
#include <GLES2/gl2.h>

#include "engine/render/GLProgram.h"
#include "engine/render/GLState.h"

namespace engine {
class Sprite;
}

// Direct draws through one of the game's own programs, outside the engine's quad batch.
namespace customdraw {

// Flushes the batch and makes the program current with the blend function, its built-in
// uniforms for the node on top of the model-view stack, and the texture (0 for none) on unit 0.
void begin(engine::GLProgram* program, const engine::BlendFunc& blend, GLuint texture);
// Sets the highlight program's u_power to the blink factor, 2. The location is looked up at
// each call: a program rebuilt after a lost context may place the uniform elsewhere.
void setHighlightPower(engine::GLProgram* highlight);
// begin() with the sprite's blend function and texture.
void beginSprite(engine::Sprite* sprite, engine::GLProgram* program);
// Draws the sprite's quad (position 3 floats, colour 4 bytes, texture 2 floats) as a strip.
void spriteQuad(engine::Sprite* sprite);

}  // namespace customdraw
