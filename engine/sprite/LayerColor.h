/*
 * Declares a layer that is also colourable. Size and colour reach the screen only through the
 * cached quad, so both setContentSize and the colour hook end in updateQuad, while the blend
 * function is read at draw time and needs no rebuild.
 */
#pragma once
#include "engine/render/ColoredRGBA.h"
#include "engine/render/GLState.h"
#include "engine/render/VertexTypes.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour (window-sized unless a size is given).
class LayerColor : public Layer, public ColoredRGBA {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void setContentSize(const Size& size) override;
    // Goes through the virtual setContentSize, so the quad follows; the height is kept.
    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(const Mat4& transform) override;

protected:
    LayerColor() = default;

private:
    // The quad carries the colour in its vertices, so a new colour means new vertices.
    void colorChanged() override { updateQuad(); }
    void updateQuad();

    BlendFunc blend_ = kBlendAlpha;
    V3F_C4B_T2F_Quad quad_;
};

}  // namespace engine
