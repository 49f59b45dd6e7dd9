#pragma once
#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

// Colour and opacity (0 to 255) of a drawable node; fade and tint actions act through it.
class RGBAProtocol {
public:
    virtual ~RGBAProtocol() = default;
    virtual void setColor(const Color3B& color) = 0;
    virtual const Color3B& getColor() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
    virtual uint8_t getOpacity() const = 0;
};

}  // namespace engine
