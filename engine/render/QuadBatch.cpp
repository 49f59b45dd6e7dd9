#include "engine/render/QuadBatch.h"

#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/Texture2D.h"

namespace engine::quadbatch {

namespace {

// Indices are 16-bit: at most this many quads per draw call.
constexpr std::size_t kMaxQuads = 65536 / 4;

struct Pending {
    GLuint texture = 0;
    GLProgram* program = nullptr;
    BlendFunc blend;
    std::vector<V3F_C4B_T2F_Quad> quads;
    std::vector<GLushort> indices;
    bool flushing = false;
};

Pending& pending() {
    static Pending batch;
    return batch;
}

void growIndices(Pending& batch, std::size_t quadCount) {
    for (std::size_t q = batch.indices.size() / 6; q < quadCount; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        // tl, bl, tr and tr, bl, br: the two triangles of the strip order.
        for (GLushort i : {0, 1, 2, 2, 1, 3}) batch.indices.push_back(static_cast<GLushort>(base + i));
    }
}

V3F_C4B_T2F transformed(const V3F_C4B_T2F& v, const Mat4& m) {
    V3F_C4B_T2F out = v;
    out.vertices.x = m.m[0] * v.vertices.x + m.m[4] * v.vertices.y + m.m[12];
    out.vertices.y = m.m[1] * v.vertices.x + m.m[5] * v.vertices.y + m.m[13];
    out.vertices.z = v.vertices.z + m.m[14];
    return out;
}

}  // namespace

void add(Texture2D* texture, GLProgram* program, const BlendFunc& blend, const V3F_C4B_T2F_Quad* quads,
         std::size_t count, const Mat4& transform) {
    if (!program || count == 0) return;
    Pending& batch = pending();
    const GLuint name = texture ? texture->getName() : 0;
    if (!batch.quads.empty() && (batch.texture != name || batch.program != program || batch.blend != blend))
        flush();
    batch.texture = name;
    batch.program = program;
    batch.blend = blend;
    for (std::size_t i = 0; i < count; ++i) {
        if (batch.quads.size() == kMaxQuads) flush();
        const V3F_C4B_T2F_Quad& q = quads[i];
        batch.quads.push_back({transformed(q.tl, transform), transformed(q.bl, transform),
                               transformed(q.tr, transform), transformed(q.br, transform)});
    }
}

void flush() {
    Pending& batch = pending();
    if (batch.quads.empty() || batch.flushing) return;
    batch.flushing = true;
    growIndices(batch, batch.quads.size());
    batch.program->use();
    batch.program->setUniformsForBuiltins(Mat4::identity());
    gl::bindTexture2D(batch.texture);
    gl::blendFunc(batch.blend);
    gl::enableVertexAttribs(kVertexAttribFlagPosColorTex);
    const auto* base = reinterpret_cast<const unsigned char*>(batch.quads.data());
    const GLsizei stride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, base + offsetof(V3F_C4B_T2F, vertices));
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(V3F_C4B_T2F, colors));
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(V3F_C4B_T2F, texCoords));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * 6), GL_UNSIGNED_SHORT, batch.indices.data());
    gl::addDrawCalls();
    batch.quads.clear();
    batch.flushing = false;
}

std::size_t pendingQuads() { return pending().quads.size(); }

}  // namespace engine::quadbatch
