#pragma once
#include "engine/base/RGBAProtocol.h"

namespace engine {

// RGBAProtocol with the colour and opacity stored; a drawable only says what to redo when
// either changes.
class ColoredRGBA : public RGBAProtocol {
public:
    void setColor(const Color3B& color) override {
        color_ = color;
        colorChanged();
    }
    const Color3B& getColor() const override { return color_; }
    void setOpacity(uint8_t opacity) override {
        opacity_ = opacity;
        colorChanged();
    }
    uint8_t getOpacity() const override { return opacity_; }
    Color4B displayedColor() const { return Color4B(color_.r, color_.g, color_.b, opacity_); }

protected:
    virtual void colorChanged() {}

private:
    Color3B color_;
    uint8_t opacity_ = 255;
};

}  // namespace engine
