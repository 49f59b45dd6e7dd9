/*
 * Filters redundant GL state changes through one file-wide cache and keeps the draw-call and
 * context counters. The bind, blend and attribute setters flush the quad batch, compare with the
 * cache, and call GL only on a difference.
 */
#include "engine/render/GLState.h"

#include "engine/render/QuadBatch.h"

namespace engine::gl {

// Every state change first draws the pending batch: its quads were meant for the old state,
// and whoever changes state is about to draw something that must land after them.

namespace {

constexpr GLuint kUnknown = ~0u;

// Each field starts unknown, so the first call after an invalidation always reaches GL.
struct StateCache {
    GLuint program = kUnknown;
    GLuint texture = kUnknown;
    BlendFunc blend{kUnknown, kUnknown};
    unsigned attribs = kUnknown;
};

StateCache cache;
unsigned drawsThisFrame = 0;
unsigned drawsLastFrame = 0;

}  // namespace

void invalidateStateCache() { cache = StateCache{}; }

void useProgram(GLuint program) {
    // Flushes even when the program is already current, which callers about to change a uniform
    // depend on.
    quadbatch::flush();
    if (cache.program == program) return;
    glUseProgram(program);
    cache.program = program;
}

void deleteProgram(GLuint program) {
    // GL may hand a deleted name out again; were it still cached, binding the new program of that
    // name would be skipped.
    if (cache.program == program) cache.program = kUnknown;
    glDeleteProgram(program);
}

void bindTexture2D(GLuint texture) {
    quadbatch::flush();
    if (cache.texture == texture) return;
    // The cache tracks texture unit 0 alone, so that unit is selected before binding.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    cache.texture = texture;
}

void deleteTexture(GLuint texture) {
    if (cache.texture == texture) cache.texture = kUnknown;
    glDeleteTextures(1, &texture);
}

void blendFunc(GLenum src, GLenum dst) {
    quadbatch::flush();
    const BlendFunc wanted{src, dst};
    if (cache.blend == wanted) return;
    // One times source plus zero times destination is a plain overwrite, so blending is switched
    // off instead.
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(src, dst);
    }
    cache.blend = wanted;
}

void enableVertexAttribs(unsigned flags) {
    quadbatch::flush();
    // The unknown value has every bit set and would read as all slots on, so it forces all three
    // calls. Going from flags 7 to 1, slot 0 is skipped while 1 and 2 are disabled.
    const bool known = cache.attribs != kUnknown;
    for (GLuint index = 0; index < 3; ++index) {
        const unsigned bit = 1u << index;
        const bool on = (flags & bit) != 0;
        if (known && on == ((cache.attribs & bit) != 0)) continue;
        if (on)
            glEnableVertexAttribArray(index);
        else
            glDisableVertexAttribArray(index);
    }
    cache.attribs = flags;
}

namespace {
unsigned generation = 0;
}
unsigned contextGeneration() { return generation; }
void nextContextGeneration() { ++generation; }

void addDrawCalls(unsigned count) { drawsThisFrame += count; }
unsigned drawCallsThisFrame() { return drawsThisFrame; }
unsigned drawCallsLastFrame() { return drawsLastFrame; }
void endFrameDrawCalls() {
    drawsLastFrame = drawsThisFrame;
    drawsThisFrame = 0;
}

void setDefaultState(int viewportWidth, int viewportHeight) {
    // Must come first, or the blendFunc call below could be skipped as already set.
    invalidateStateCache();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    // Rows are tightly packed: a 3-byte row has no padding up to 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    blendFunc(kBlendAlpha);
    glViewport(0, 0, viewportWidth, viewportHeight);
    glClearColor(0, 0, 0, 1);
}

}  // namespace engine::gl
