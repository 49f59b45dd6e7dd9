/*
 * Draws the sprite with the kShaderExGray program while the flag is on; create() and init() both
 * fetch that program through setUpGray().
 */
#include "GraySprite.h"

#include "CustomDraw.h"
#include "ShaderManager.h"
#include "engine/render/ShaderCache.h"

GraySprite* GraySprite::create(const char* file) {
    auto* sprite = new GraySprite();
    if (!file || !sprite->initWithFile(file)) {
        sprite->release();
        return nullptr;
    }
    sprite->setUpGray();
    sprite->autorelease();
    return sprite;
}

bool GraySprite::init() {
    if (!Sprite::init()) return false;
    setUpGray();
    return true;
}

void GraySprite::setUpGray() {
    m_gray = false;
    m_grayProgram = engine::ShaderCache::getInstance()->getProgram(kShaderExGray);
}

void GraySprite::draw(const engine::Mat4& transform) {
    // Without a program in the cache the sprite falls back to ordinary drawing, so it still
    // appears, in colour.
    if (!m_gray || !m_grayProgram) {
        Sprite::draw(transform);
        return;
    }
    customdraw::beginSprite(this, m_grayProgram);
    customdraw::spriteQuad(this);
}
