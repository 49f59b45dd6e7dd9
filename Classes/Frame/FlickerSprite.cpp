/*
 * Gives an animated sprite a second way to draw, chosen each frame by the highlight flag. Without
 * the flag or the program, drawing falls back to QKSprite.
 */
#include "FlickerSprite.h"

#include "CustomDraw.h"
#include "QKFlicker.h"
#include "ShaderManager.h"
#include "engine/render/ShaderCache.h"

FlickerSprite::FlickerSprite()
    : m_highlightProgram(engine::ShaderCache::getInstance()->getProgram(kShaderExHighlight)) {}

FlickerSprite* FlickerSprite::create() {
    auto* sprite = new FlickerSprite();
    sprite->autorelease();
    return sprite;
}

FlickerSprite* FlickerSprite::create(const char* file) {
    auto* sprite = new FlickerSprite();
    if (!file || !sprite->initWithFile(file)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

void FlickerSprite::flicker(float duration, int count) {
    // A negative count becomes 0, because the bare cast would turn -1 into 4294967295.
    runAction(QKFlicker::create(duration, static_cast<unsigned>(count < 0 ? 0 : count)));
}

void FlickerSprite::draw(const engine::Mat4& transform) {
    if (!m_highlight || !m_highlightProgram) {
        QKSprite::draw(transform);
        return;
    }
    customdraw::beginSprite(this, m_highlightProgram);
    // Comes after beginSprite, which makes the program current for the uniform.
    customdraw::setHighlightPower(m_highlightProgram);
    customdraw::spriteQuad(this);
}
