/*
 * Turns a sprite's quad into a partial shape and draws it with the sprite's own texture and blend
 * function. Every setter here stores a clamped or plain value and ends in updateProgress, which
 * empties vertices_ and refills it as a fan or as one or two strips. The shape is worked out in
 * the unit square, and vertexAt then maps each point onto the sprite's quad. draw only submits the
 * stored vertices, so a new input must lead to updateProgress before it can show.
 */
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GLProgram.h"
#include "engine/render/GLState.h"
#include "engine/render/ShaderCache.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Clockwise angle from straight up, in [0, 2π).
float clockwiseAngle(const Vec2& from, const Vec2& to) {
    // The arguments are x then y, the reverse of the usual order, which puts zero at straight up
    // and makes angles grow clockwise. A point to the right gives π/2; one to the left gives -π/2,
    // which the next line turns into 3π/2.
    float angle = std::atan2(to.x - from.x, to.y - from.y);
    if (angle < 0) angle += kTwoPi;
    return angle;
}

// Where a ray from a point inside the unit square leaves it.
Vec2 exitPoint(const Vec2& origin, const Vec2& direction) {
    // Only the walls the ray heads towards are tried, and the nearest one wins. Components within
    // 1e-6 of zero are skipped, so nothing is divided by almost zero. From (0.5, 0.5) along (1,
    // 0), only the right wall counts: t is 0.5 and the result is (1, 0.5).
    float t = 1e9f;
    if (direction.x > 1e-6f) t = std::min(t, (1 - origin.x) / direction.x);
    if (direction.x < -1e-6f) t = std::min(t, -origin.x / direction.x);
    if (direction.y > 1e-6f) t = std::min(t, (1 - origin.y) / direction.y);
    if (direction.y < -1e-6f) t = std::min(t, -origin.y / direction.y);
    return origin + direction * t;
}

Vec2 clampToUnit(const Vec2& p) { return Vec2(std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    return finishCreate(timer, timer->initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // A null sprite is accepted here: the old content size stays and the vertex list ends up
    // empty, so draw does nothing.
    sprite_ = sprite;
    if (sprite) setContentSize(sprite->getContentSize());
    updateProgress();
}

void ProgressTimer::setType(Type type) {
    type_ = type;
    updateProgress();
}

void ProgressTimer::setPercentage(float percentage) {
    // The clamp keeps the radial sweep within one full turn and the bar's extent within the unit
    // square.
    percentage_ = std::clamp(percentage, 0.f, 100.f);
    updateProgress();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // exitPoint needs an origin inside the unit square, and updateBar's sliding relies on the same
    // limit.
    midpoint_ = clampToUnit(midpoint);
    updateProgress();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = clampToUnit(rate);
    updateProgress();
}

void ProgressTimer::setReverseDirection(bool reverse) {
    reverse_ = reverse;
    updateProgress();
}

// Bilinear mix of the four corners: (0, 0) gives bl, (1, 1) gives tr and (0.5, 0.5) their average.
// Positions and texture coordinates use the same weights, so the picture is cut and not squeezed.
// sprite_ must be set, which updateProgress checks first.
V2F_C4B_T2F ProgressTimer::vertexAt(const Vec2& p) const {
    const V3F_C4B_T2F_Quad& quad = sprite_->getQuad();
    // Interpolate over the sprite's quad, which may be trimmed, flipped or rotated in its sheet.
    auto mix = [&](float a, float b, float c, float d) {  // bl, br, tl, tr
        return (1 - p.y) * ((1 - p.x) * a + p.x * b) + p.y * ((1 - p.x) * c + p.x * d);
    };
    V2F_C4B_T2F v;
    v.vertices = {mix(quad.bl.vertices.x, quad.br.vertices.x, quad.tl.vertices.x, quad.tr.vertices.x),
                  mix(quad.bl.vertices.y, quad.br.vertices.y, quad.tl.vertices.y, quad.tr.vertices.y)};
    v.texCoords = {mix(quad.bl.texCoords.u, quad.br.texCoords.u, quad.tl.texCoords.u, quad.tr.texCoords.u),
                   mix(quad.bl.texCoords.v, quad.br.texCoords.v, quad.tl.texCoords.v, quad.tr.texCoords.v)};
    // The two colours are multiplied per channel, with 255 as one: 255 and 128 give 128. The
    // products are computed as int, so they do not overflow before the division.
    const Color4B spriteColour = sprite_->displayedColor();
    const Color4B own = displayedColor();
    v.colors =
        Color4B(static_cast<uint8_t>(spriteColour.r * own.r / 255), static_cast<uint8_t>(spriteColour.g * own.g / 255),
                static_cast<uint8_t>(spriteColour.b * own.b / 255), static_cast<uint8_t>(spriteColour.a * own.a / 255));
    return v;
}

void ProgressTimer::updateProgress() {
    // Clearing comes before the sprite check, so vertices of a removed sprite cannot linger.
    vertices_.clear();
    if (!sprite_) return;
    if (type_ == Type::Radial)
        updateRadial();
    else
        updateBar();
}

// Builds the fan as midpoint, top point, the corners already swept, then the point where the sweep
// ends. At 25 percent about (0.5, 0.5), that is the centre, (0.5, 1), the corner (1, 1) at π/4 and
// the end point (1, 0.5).
void ProgressTimer::updateRadial() {
    const float alpha = percentage_ / 100.f;
    if (alpha <= 0) return;
    const Vec2 m = midpoint_;
    const Vec2 top(m.x, 1);
    const float sweep = kTwoPi * alpha;
    // Mirror x for the counter-clockwise sweep, so one clockwise walk serves both.
    const float sign = reverse_ ? -1.f : 1.f;
    auto mirrored = [&](const Vec2& p) { return Vec2(m.x + sign * (p.x - m.x), p.y); };

    struct Corner {
        float angle;
        Vec2 point;
    };
    std::vector<Corner> corners;
    for (const Vec2& c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const Vec2 p = mirrored(c);  // in the mirrored (clockwise) frame
        // A corner on the midpoint has no angle, and one on the top point is pushed separately as
        // the fan's start.
        if (p.distance(m) < 1e-6f || p.distance(top) < 1e-6f) continue;
        // The angle comes from the mirrored point but the real corner is stored, since that is
        // what gets drawn.
        corners.push_back({clockwiseAngle(m, p), c});
    }
    // A fan needs its rim in sweep order, and the corners' order changes with the midpoint and the
    // mirroring.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.angle < b.angle; });

    vertices_.push_back(vertexAt(m));
    vertices_.push_back(vertexAt(top));
    for (const Corner& c : corners)
        if (c.angle < sweep) vertices_.push_back(vertexAt(c.point));
    if (alpha >= 1) {
        // A full turn closes on the top point.
        vertices_.push_back(vertexAt(top));
    } else {
        const Vec2 hit = exitPoint(m, Vec2(std::sin(sweep), std::cos(sweep)));
        vertices_.push_back(vertexAt(mirrored(hit)));
    }
}

void ProgressTimer::updateBar() {
    const float alpha = percentage_ / 100.f;
    const Vec2 rate = barChangeRate_;
    // Half the shown extent on each axis. A rate of 0 keeps the axis full and a rate of 1 makes it
    // follow the percentage. At 25 percent with rate (1, 0), the extent is (0.25, 1) and the
    // offset (0.125, 0.5).
    const Vec2 offset = Vec2((1 - rate.x) + alpha * rate.x, (1 - rate.y) + alpha * rate.y) * 0.5f;
    Vec2 min = midpoint_ - offset, max = midpoint_ + offset;
    // Keep the shown extent, sliding it back inside the square.
    if (min.x < 0) {
        // The far side must move before min.x is reset, as it needs the overshoot. With midpoint x
        // at 0 and offset 0.125, the span -0.125 to 0.125 becomes 0 to 0.25.
        max.x -= min.x;
        min.x = 0;
    }
    if (max.x > 1) {
        min.x -= max.x - 1;
        max.x = 1;
    }
    if (min.y < 0) {
        max.y -= min.y;
        min.y = 0;
    }
    if (max.y > 1) {
        min.y -= max.y - 1;
        max.y = 1;
    }
    if (!reverse_) {
        for (const Vec2& p : {Vec2(min.x, max.y), Vec2(min.x, min.y), Vec2(max.x, max.y), Vec2(max.x, min.y)})
            vertices_.push_back(vertexAt(p));
        return;
    }
    // The first four points form one strip and the last four another; draw relies on this split.
    // With rate (1, 0), midpoint x 0.5 and 50 percent, they cover x from 0 to 0.25 and from 0.75
    // to 1.
    for (const Vec2& p : {Vec2(0, 1), Vec2(0, 0), Vec2(min.x, max.y), Vec2(min.x, min.y), Vec2(max.x, max.y),
                          Vec2(max.x, min.y), Vec2(1, 1), Vec2(1, 0)})
        vertices_.push_back(vertexAt(p));
}

void ProgressTimer::draw(const Mat4& transform) {
    if (vertices_.empty() || !sprite_) return;
    GLProgram* program = ShaderCache::getInstance()->getProgram(kShaderPositionTextureColor);
    program->use();
    program->setUniformsForBuiltins(transform);
    gl::blendFunc(sprite_->getBlendFunc());
    gl::bindTexture2D(sprite_->getTexture() ? sprite_->getTexture()->getName() : 0);
    gl::enableVertexAttribs(kVertexAttribFlagPosColorTex);
    // A byte pointer lets the offsetof values be added directly. The attributes point into
    // vertices_ itself, so it must not change before the draw calls below.
    const auto* base = reinterpret_cast<const unsigned char*>(vertices_.data());
    const GLsizei stride = sizeof(V2F_C4B_T2F);
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(V2F_C4B_T2F, vertices));
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(V2F_C4B_T2F, colors));
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(V2F_C4B_T2F, texCoords));
    const auto count = static_cast<GLsizei>(vertices_.size());
    if (type_ == Type::Radial) {
        glDrawArrays(GL_TRIANGLE_FAN, 0, count);
        gl::addDrawCalls();
    } else if (!reverse_) {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
        gl::addDrawCalls();
    } else {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, count / 2);
        // Starts at vertex 4, so no triangles join the two strips across the gap.
        glDrawArrays(GL_TRIANGLE_STRIP, 4, count / 2);
        gl::addDrawCalls(2);
    }
}

}  // namespace engine
