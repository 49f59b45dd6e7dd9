#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/ShaderCache.h"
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
    // The vertices stream through one buffer, orphaned before each fill so the driver never
    // waits on a draw still reading it; the indices of the largest batch sit in another.
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::size_t indexedQuads = 0;
    bool flushing = false;
};

Pending& pending() {
    static Pending batch;
    return batch;
}

// GL takes offsets into the bound buffer in the pointer argument.
const void* bufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void bindBuffers(Pending& batch) {
    if (!batch.vertexBuffer) {
        glGenBuffers(1, &batch.vertexBuffer);
        glGenBuffers(1, &batch.indexBuffer);
        batch.indexedQuads = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, batch.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indexBuffer);
    if (batch.indexedQuads >= batch.quads.size()) return;
    // Grown in powers of two up to the limit, so a busy frame sizes it once.
    std::size_t quadCount = std::max<std::size_t>(batch.indexedQuads, 256);
    while (quadCount < batch.quads.size()) quadCount *= 2;
    quadCount = std::min(quadCount, kMaxQuads);
    std::vector<GLushort> indices;
    indices.reserve(quadCount * 6);
    for (std::size_t q = 0; q < quadCount; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        // tl, bl, tr and tr, bl, br: the two triangles of the strip order.
        for (GLushort i : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(base + i));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    batch.indexedQuads = quadCount;
}

V3F_C4B_T2F transformed(const V3F_C4B_T2F& v, const Mat4& m) {
    V3F_C4B_T2F out = v;
    out.vertices.x = m.m[0] * v.vertices.x + m.m[4] * v.vertices.y + m.m[12];
    out.vertices.y = m.m[1] * v.vertices.x + m.m[5] * v.vertices.y + m.m[13];
    out.vertices.z = v.vertices.z + m.m[14];
    return out;
}

// Whether a quad in world space lies wholly beyond one edge of the view (the projection's
// clip volume in x or y), so that nothing of it can show. A quad behind the eye is kept.
bool outsideView(const V3F_C4B_T2F_Quad& q, const Mat4& p) {
    int left = 0, right = 0, below = 0, above = 0;
    for (const V3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) {
        const float x = v->vertices.x, y = v->vertices.y, z = v->vertices.z;
        const float w = p.m[3] * x + p.m[7] * y + p.m[11] * z + p.m[15];
        if (w <= 0) return false;
        const float cx = p.m[0] * x + p.m[4] * y + p.m[8] * z + p.m[12];
        const float cy = p.m[1] * x + p.m[5] * y + p.m[9] * z + p.m[13];
        left += cx < -w;
        right += cx > w;
        below += cy < -w;
        above += cy > w;
    }
    return left == 4 || right == 4 || below == 4 || above == 4;
}

// Whether a quad in world space covers the whole view: an upright rectangle in clip space
// reaching past every edge, within the depth range.
bool coversView(const V3F_C4B_T2F_Quad& q, const Mat4& p) {
    float x[4], y[4];
    int corner = 0;
    for (const V3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) {
        const float vx = v->vertices.x, vy = v->vertices.y, vz = v->vertices.z;
        const float w = p.m[3] * vx + p.m[7] * vy + p.m[11] * vz + p.m[15];
        const float cz = p.m[2] * vx + p.m[6] * vy + p.m[10] * vz + p.m[14];
        if (w <= 0 || cz < -w || cz > w) return false;
        x[corner] = (p.m[0] * vx + p.m[4] * vy + p.m[8] * vz + p.m[12]) / w;
        y[corner] = (p.m[1] * vx + p.m[5] * vy + p.m[9] * vz + p.m[13]) / w;
        ++corner;
    }
    // tl, bl, tr, br: the left and right sides upright, the top and bottom level.
    const bool upright = x[0] == x[1] && x[2] == x[3] && y[0] == y[2] && y[1] == y[3];
    return upright && std::min(x[0], x[2]) <= -1 && std::max(x[0], x[2]) >= 1 && std::min(y[0], y[1]) <= -1 &&
           std::max(y[0], y[1]) >= 1;
}

// Whether the quads of a draw come out with full alpha everywhere and so, under a blend that
// keeps nothing of the destination at full alpha, leave no trace of what lies below them.
bool drawsOpaque(Texture2D* texture, GLProgram* program, const BlendFunc& blend) {
    const bool replacing = (blend.src == GL_ONE && blend.dst == GL_ZERO) ||
                           ((blend.src == GL_SRC_ALPHA || blend.src == GL_ONE) && blend.dst == GL_ONE_MINUS_SRC_ALPHA);
    return replacing && texture && texture->isOpaque() &&
           program == ShaderCache::getInstance()->getProgram(kShaderPositionTextureColor);
}

bool opaqueColours(const V3F_C4B_T2F_Quad& q) {
    return q.tl.colors.a == 255 && q.bl.colors.a == 255 && q.tr.colors.a == 255 && q.br.colors.a == 255;
}

}  // namespace

void add(Texture2D* texture, GLProgram* program, const BlendFunc& blend, const V3F_C4B_T2F_Quad* quads,
         std::size_t count, const Mat4& transform) {
    if (!program || count == 0) return;
    Pending& batch = pending();
    const Mat4& projection = matrix::projection();
    // Asked for only once a quad shows: a texture's first name uploads its pixels, which
    // flushes the batch, and a picture never seen need not be uploaded at all.
    GLuint name = 0;
    bool named = !texture;
    bool opaque = false;
    for (std::size_t i = 0; i < count; ++i) {
        const V3F_C4B_T2F_Quad& q = quads[i];
        const V3F_C4B_T2F_Quad world{transformed(q.tl, transform), transformed(q.bl, transform),
                                     transformed(q.tr, transform), transformed(q.br, transform)};
        if (outsideView(world, projection)) continue;
        if (!named) {
            name = texture->getName();
            named = true;
            if (!name) return;  // a damaged picture draws nothing
            opaque = drawsOpaque(texture, program, blend);
        }
        // Quads still pending would be painted over in full: they need not be drawn at all.
        if (opaque && !batch.quads.empty() && opaqueColours(world) && coversView(world, projection))
            batch.quads.clear();
        const bool sameState = batch.texture == name && batch.program == program && batch.blend == blend;
        if (!batch.quads.empty() && (!sameState || batch.quads.size() == kMaxQuads)) flush();
        batch.texture = name;
        batch.program = program;
        batch.blend = blend;
        batch.quads.push_back(world);
    }
}

void flush() {
    Pending& batch = pending();
    if (batch.quads.empty() || batch.flushing) return;
    batch.flushing = true;
    batch.program->use();
    batch.program->setUniformsForBuiltins(Mat4::identity());
    gl::bindTexture2D(batch.texture);
    gl::blendFunc(batch.blend);
    gl::enableVertexAttribs(kVertexAttribFlagPosColorTex);
    bindBuffers(batch);
    const auto bytes = static_cast<GLsizeiptr>(batch.quads.size() * sizeof(V3F_C4B_T2F_Quad));
    glBufferData(GL_ARRAY_BUFFER, bytes, batch.quads.data(), GL_STREAM_DRAW);
    const GLsizei stride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(offsetof(V3F_C4B_T2F, vertices)));
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          bufferOffset(offsetof(V3F_C4B_T2F, colors)));
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(offsetof(V3F_C4B_T2F, texCoords)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    // Other draws still hand client-side arrays to GL.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl::addDrawCalls();
    batch.quads.clear();
    batch.flushing = false;
}

std::size_t pendingQuads() { return pending().quads.size(); }

void forgetGLObjects() {
    Pending& batch = pending();
    batch.quads.clear();
    batch.vertexBuffer = batch.indexBuffer = 0;
    batch.indexedQuads = 0;
}

}  // namespace engine::quadbatch
