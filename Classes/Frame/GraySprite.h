#pragma once
#include "engine/sprite/Sprite.h"

// A sprite that draws in shades of grey while its flag is on.
class GraySprite : public engine::Sprite {
public:
    // Null when the image cannot be loaded.
    static GraySprite* create(const char* file);

    bool init() override;
    void setGray(bool on) { m_gray = on; }
    bool isGray() const { return m_gray; }
    void draw(const engine::Mat4& transform) override;

private:
    GraySprite() = default;
    void setUpGray();

    bool m_gray = false;
    engine::GLProgram* m_grayProgram = nullptr;  // owned by the shader cache
};
