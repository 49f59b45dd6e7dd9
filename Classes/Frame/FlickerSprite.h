#pragma once
#include "FlickerDelegate.h"
#include "QKSprite.h"

// An animated sprite that draws through the highlight program while its flag is on; the hero
// blinks this way when hit.
class FlickerSprite : public QKSprite, public FlickerDelegate {
public:
    static FlickerSprite* create();
    // Null when the image cannot be loaded.
    static FlickerSprite* create(const char* file);
    FlickerSprite();

    void flicker(float duration, int count);
    void setHighlight(bool on) override { m_highlight = on; }
    bool isHighlight() const { return m_highlight; }
    void draw(const engine::Mat4& transform) override;

private:
    bool m_highlight = false;
    engine::GLProgram* m_highlightProgram = nullptr;  // owned by the shader cache
};
