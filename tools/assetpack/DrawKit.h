#pragma once
// Pieces the drawers share: the style words of the family table, a repeatable dice, and the
// house's glossy shapes.
#include <cstdint>
#include <string>

#include "Painter.h"

namespace assets {

// True when the space-separated style holds the word.
bool hasWord(const std::string& style, const std::string& word);
// The palette colour a style names ("gold", "blue", ...); the fallback when it names none.
Rgba styleColour(const std::string& style, Rgba fallback);

// Pseudo-random numbers from a seed: the same seed, the same pictures.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1013904223u) {}
    double unit() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }
    double range(double low, double high) { return low + (high - low) * unit(); }

private:
    uint32_t state_;
};

// The current path filled top-light to bottom-dark in the colour, outlined in its dark.
void glossyFill(Painter& p, Rgba colour, double y0, double y1, double outline);
// A gold coin of radius r at (cx, cy), squeezed sideways by `turn` (1 faces us, 0 edge-on,
// below 0 its plain back), and a blue gem.
void coinShape(Painter& p, double cx, double cy, double r, double turn);
void gemShape(Painter& p, double cx, double cy, double r);
// A soft white shine over the upper part of a rounded box.
void shine(Painter& p, double x, double y, double w, double h, double radius);

}  // namespace assets
