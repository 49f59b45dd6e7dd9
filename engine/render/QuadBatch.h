#pragma once
#include "engine/base/Mat4.h"
#include "engine/render/GLState.h"
#include "engine/render/VertexTypes.h"

namespace engine {

class GLProgram;
class Texture2D;

// Collects the quads of consecutive draws that share texture, program and blend function and
// draws them in one call. Quads go in already transformed to world space, so neighbours in
// the draw order batch whatever their nodes. Anything that draws by other means, or changes
// GL state the batch relies on, flushes first: the GL state helpers do so on their own.
namespace quadbatch {

// Appends quads given in a node's space, transformed by that node's world transform. Quads
// wholly outside the view of the current projection are left out: off-screen nodes cost no
// drawing. The projection must not change while quads are pending (flush first).
void add(Texture2D* texture, GLProgram* program, const BlendFunc& blend, const V3F_C4B_T2F_Quad* quads,
         std::size_t count, const Mat4& transform);
// Draws what is pending.
void flush();
std::size_t pendingQuads();
// The context died: drops what is pending and the dead buffer names (made again on the next draw).
void forgetGLObjects();

}  // namespace quadbatch
}  // namespace engine
