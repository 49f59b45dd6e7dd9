/*
 * Issues GL draws by hand for nodes that need a special program. The order is begin or
 * beginSprite, then any extra uniforms, then the vertex pointers and the draw call.
 */
#include "CustomDraw.h"

#include <cstddef>

#include "engine/render/QuadBatch.h"
#include "engine/sprite/Sprite.h"

namespace customdraw {

void begin(engine::GLProgram* program, const engine::BlendFunc& blend, GLuint texture) {
    // Quads queued earlier must be drawn before the state changes, or they would come out later
    // than nodes drawn directly after them.
    engine::quadbatch::flush();
    engine::gl::setNodeServerState();
    engine::gl::blendFunc(blend);
    program->use();
    // Uniforms are written to the program in use, so this follows use().
    program->setUniformsForBuiltins();
    engine::gl::bindTexture2D(texture);
    engine::gl::enableVertexAttribs(engine::kVertexAttribFlagPosColorTex);
}

void setHighlightPower(engine::GLProgram* highlight) {
    highlight->setUniformLocationWith1f(highlight->getUniformLocationForName("u_power"), 2.0f);
}

void beginSprite(engine::Sprite* sprite, engine::GLProgram* program) {
    engine::Texture2D* texture = sprite->getTexture();
    begin(program, sprite->getBlendFunc(), texture ? texture->getName() : 0);
}

void spriteQuad(engine::Sprite* sprite) {
    using engine::V3F_C4B_T2F;
    const auto* base = reinterpret_cast<const unsigned char*>(&sprite->getQuad());
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(engine::kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(V3F_C4B_T2F, vertices));
    // GL_TRUE scales each colour byte from 0..255 to 0..1.
    glVertexAttribPointer(engine::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(V3F_C4B_T2F, colors));
    glVertexAttribPointer(engine::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(V3F_C4B_T2F, texCoords));
    // Four corners in strip order make the quad's two triangles.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    engine::gl::addDrawCalls(1);
}

}  // namespace customdraw
