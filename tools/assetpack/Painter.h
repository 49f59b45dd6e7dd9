#pragma once
// A picture drawn with cairo: the drawers build paths on cr() and paint them with the
// helpers here, which give the pack its house style (gradients, outlines, soft shadows).
// Text is set with FreeType in the CJK font the engine uses. save() writes an 8-bit RGBA PNG.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Palette.h"

namespace assets {

class Painter {
public:
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Paths (added to the current path).
    void roundedRect(double x, double y, double w, double h, double radius);
    void circle(double cx, double cy, double radius);
    void star(double cx, double cy, double outer, double inner, int points, double turn = 0);

    // Paints of the current path; the path is kept for a following paint.
    void fill(Rgba colour);
    void fillVertical(Rgba top, Rgba bottom, double y0, double y1);
    void fillRadial(Rgba inner, Rgba outer, double cx, double cy, double radius);
    void stroke(Rgba colour, double lineWidth);
    // A soft dark shadow of the current path, offset down; paint the shape itself after it.
    void shadow(double offset, double alpha = 0.35);
    void clearPath() { cairo_new_path(cr_); }

    // The text as large as fits the box, centred on (cx, cy), filled and outlined.
    void text(const std::string& utf8, double cx, double cy, double maxWidth, double maxHeight, Rgba fill, Rgba outline,
              double outlineShare = 0.16);

    void setColour(Rgba c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

    // Straight-alpha RGBA bytes, rows top to bottom.
    std::vector<uint8_t> rgba() const;
    bool save(const std::string& path) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assets
