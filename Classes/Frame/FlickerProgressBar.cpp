/*
 * Draws a progress bar either the engine's way or, while highlighted, through the highlight
 * program. flicker starts a QKFlicker action, setHighlight flips the flag, and draw reads it on
 * the next frame. The highlighted path uses the bar's own vertices, so the filled part keeps its
 * shape during a blink.
 */
#include "FlickerProgressBar.h"

#include <cstddef>

#include "CustomDraw.h"
#include "QKFlicker.h"
#include "ShaderManager.h"
#include "engine/render/ShaderCache.h"

// Looked up once, so the program must be in the cache before a bar is made; without it draw stays
// on the plain path.
FlickerProgressBar::FlickerProgressBar()
    : m_highlightProgram(engine::ShaderCache::getInstance()->getProgram(kShaderExHighlight)) {}

FlickerProgressBar* FlickerProgressBar::create(engine::Sprite* sprite) {
    auto* bar = new FlickerProgressBar();
    if (!bar->initWithSprite(sprite)) {
        // Not autoreleased yet, so this release frees the failed bar.
        bar->release();
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

void FlickerProgressBar::flicker(float duration, unsigned count) { runAction(QKFlicker::create(duration, count)); }

void FlickerProgressBar::draw(const engine::Mat4& transform) {
    using engine::V2F_C4B_T2F;
    if (!m_highlight || !m_highlightProgram) {
        ProgressTimer::draw(transform);
        return;
    }
    engine::Sprite* sprite = getSprite();
    const V2F_C4B_T2F* vertices = getVertexData();
    if (!vertices || !sprite) return;
    customdraw::begin(m_highlightProgram, sprite->getBlendFunc(),
                      sprite->getTexture() ? sprite->getTexture()->getName() : 0);
    customdraw::setHighlightPower(m_highlightProgram);
    const auto* base = reinterpret_cast<const unsigned char*>(vertices);
    constexpr GLsizei stride = sizeof(V2F_C4B_T2F);
    // Bar vertices hold two position floats, where a sprite's quad holds three.
    glVertexAttribPointer(engine::kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(V2F_C4B_T2F, vertices));
    glVertexAttribPointer(engine::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(V2F_C4B_T2F, colors));
    glVertexAttribPointer(engine::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(V2F_C4B_T2F, texCoords));
    const GLsizei count = getVertexDataCount();
    if (getType() == Type::Radial) {
        glDrawArrays(GL_TRIANGLE_FAN, 0, count);
        engine::gl::addDrawCalls(1);
    } else if (!isReverseDirection()) {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
        engine::gl::addDrawCalls(1);
    } else {
        // A reversed bar is two separate pieces, and a single strip would join them across the
        // gap. With 8 vertices the strips are 0 to 3 and 4 to 7; the fixed start of 4 relies on
        // that count.
        glDrawArrays(GL_TRIANGLE_STRIP, 0, count / 2);
        glDrawArrays(GL_TRIANGLE_STRIP, 4, count / 2);
        engine::gl::addDrawCalls(2);
    }
}
