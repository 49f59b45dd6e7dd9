/*
 * Keeps a picture as rows of four-byte RGBA pixels and paints straight into them on the CPU. Boxes
 * overwrite what is there, while text is rasterized elsewhere and blended in as white. Later calls
 * paint over earlier ones, so a label has to follow its box.
 */
#include "Canvas.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/TextRasterizer.h"

namespace assets {

// Three overlapping parts of the hash give the channels, each from 60 to 199. The same name gives
// the same colour on every run.
Rgba colourFor(const std::string& name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Mid-bright colours, so white text stays readable.
    return Rgba{uint8_t(60 + hash % 140), uint8_t(60 + (hash >> 8) % 140), uint8_t(60 + (hash >> 16) % 140), 255};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height * 4, 0) {}

// The loops are cut to the canvas: x = -3 with w = 5 paints columns 0 and 1. Alpha is replaced
// too, not blended.
void Canvas::fill(int x, int y, int w, int h, Rgba c) {
    for (int row = std::max(0, y); row < std::min(height_, y + h); ++row)
        for (int col = std::max(0, x); col < std::min(width_, x + w); ++col) {
            uint8_t* p = &pixels_[(std::size_t(row) * width_ + col) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
}

void Canvas::box(int x, int y, int w, int h, Rgba colour) {
    fill(x, y, w, h, Rgba{uint8_t(colour.r / 2), uint8_t(colour.g / 2), uint8_t(colour.b / 2), 255});
    if (w > 2 && h > 2) fill(x + 1, y + 1, w - 2, h - 2, colour);
}

void Canvas::text(const std::string& utf8, int x, int y, int w, int h, float maxSize) {
    engine::FontDefinition font;
    engine::TextBitmap bitmap;
    // Shrink until the text fits; tiny boxes keep a 6-point text cut at the edges.
    for (font.fontSize = std::min(maxSize, float(h)); font.fontSize >= 6; font.fontSize -= 1) {
        if (!engine::rasterizeText(utf8, font, bitmap)) return;
        if (bitmap.width <= w && bitmap.height <= h) break;
    }
    // A bitmap larger than the box gets a start outside it; the test in the loop below trims the
    // overhang.
    const int left = x + (w - bitmap.width) / 2, top = y + (h - bitmap.height) / 2;
    for (int row = 0; row < bitmap.height; ++row)
        for (int col = 0; col < bitmap.width; ++col) {
            const int px = left + col, py = top + row;
            if (px < x || py < y || px >= x + w || py >= y + h || px >= width_ || py >= height_) continue;
            const unsigned cover = bitmap.alpha[std::size_t(row) * bitmap.width + col];
            uint8_t* p = &pixels_[(std::size_t(py) * width_ + px) * 4];
            // Coverage mixes towards white: a channel of 100 at coverage 128 becomes 177.
            for (int i = 0; i < 3; ++i) p[i] = uint8_t((p[i] * (255 - cover) + 255 * cover) / 255);
            // Taking the larger alpha keeps opaque boxes opaque and makes text show on transparent
            // pixels.
            p[3] = uint8_t(std::max<unsigned>(p[3], cover));
        }
}

bool Canvas::savePng(const std::string& path) const {
    engine::Image image;
    return image.initWithRawData(pixels_.data(), width_, height_) && image.saveToFile(path);
}

}  // namespace assets
