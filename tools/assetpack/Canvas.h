#pragma once
// An RGBA picture to draw placeholders on: filled boxes, frames and centred text.
#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A colour of its own for every name, so neighbouring placeholders tell apart.
Rgba colourFor(const std::string& name);

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(int x, int y, int w, int h, Rgba colour);
    // A filled box with a darker one-pixel edge.
    void box(int x, int y, int w, int h, Rgba colour);
    // The text as large as fits the box (up to maxSize), centred in it, in white.
    void text(const std::string& utf8, int x, int y, int w, int h, float maxSize);

    bool savePng(const std::string& path) const;

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace assets
