#pragma once
#include <GLES2/gl2.h>

#include "engine/base/Mat4.h"

namespace engine {

// Fixed attribute slots: every program binds these names to these indices before linking,
// so enableVertexAttribs() can work by index for any program.
enum VertexAttrib : GLuint { kAttribPosition = 0, kAttribColor = 1, kAttribTexCoord = 2 };
enum VertexAttribFlag : unsigned {
    kVertexAttribFlagNone = 0,
    kVertexAttribFlagPosition = 1 << 0,
    kVertexAttribFlagColor = 1 << 1,
    kVertexAttribFlagTexCoords = 1 << 2,
    kVertexAttribFlagPosColorTex = kVertexAttribFlagPosition | kVertexAttribFlagColor | kVertexAttribFlagTexCoords,
};

struct BlendFunc {
    GLenum src = GL_SRC_ALPHA;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};
// Textures hold straight (not premultiplied) alpha.
constexpr BlendFunc kBlendAlpha{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
constexpr BlendFunc kBlendAdditive{GL_SRC_ALPHA, GL_ONE};

// A cache of the GL state that draws change most, so repeated binds cost nothing.
// The cache must be invalidated whenever something outside it touched GL, and after the
// context is re-created.
namespace gl {

void invalidateStateCache();
void useProgram(GLuint program);
void deleteProgram(GLuint program);
void bindTexture2D(GLuint texture);
void deleteTexture(GLuint texture);
void blendFunc(GLenum src, GLenum dst);
inline void blendFunc(const BlendFunc& f) { blendFunc(f.src, f.dst); }
void enableVertexAttribs(unsigned flags);
// Kept for custom draws written against engines with fixed-function state; nothing to do on ES 2.
inline void setNodeServerState() {}

// Draw calls: counted per frame; the host reads the figure of the last finished frame.
void addDrawCalls(unsigned count = 1);
unsigned drawCallsThisFrame();
unsigned drawCallsLastFrame();
void endFrameDrawCalls();

// Counts context re-creations, so holders of GL objects that are not reloaded in place
// (framebuffers) can tell theirs died.
unsigned contextGeneration();
void nextContextGeneration();

// Blending on, depth test off, the given viewport: the state every frame starts from.
void setDefaultState(int viewportWidth, int viewportHeight);

}  // namespace gl
}  // namespace engine
