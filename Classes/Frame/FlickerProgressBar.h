#pragma once
#include "FlickerDelegate.h"
#include "engine/widgets/ProgressTimer.h"

// A progress bar that draws through the highlight program while its flag is on; the battle's
// health bar blinks this way.
class FlickerProgressBar : public engine::ProgressTimer, public FlickerDelegate {
public:
    // Null without a sprite.
    static FlickerProgressBar* create(engine::Sprite* sprite);

    void flicker(float duration, unsigned count);
    void setHighlight(bool on) override { m_highlight = on; }
    bool isHighlight() const { return m_highlight; }
    void draw(const engine::Mat4& transform) override;

private:
    FlickerProgressBar();

    bool m_highlight = false;
    engine::GLProgram* m_highlightProgram = nullptr;  // owned by the shader cache
};
