/*
 * Wraps a cairo image surface and gives the drawers paths, paints, shadows and text. Path methods
 * add to the current path, and the paints keep it, so one shape can be shadowed, filled and
 * stroked in turn until the caller clears it. Text is different: it discards the current path and
 * leaves none behind. When the drawing is done, save() turns the pixels into straight-alpha bytes
 * through rgba() and hands them to the engine's image for writing.
 */
#include "Painter.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/render/FontRegistry.h"
#include "engine/render/Image.h"

namespace assets {

namespace {

// The engine's CJK font as a cairo face, loaded once for the life of the tool.
cairo_font_face_t* labelFace() {
    // A failed load is remembered as null and not tried again; text() then draws nothing. The
    // FreeType library and face stay open because the cairo face goes on using them.
    static cairo_font_face_t* face = [] {
        FT_Library library = nullptr;
        FT_Face ftFace = nullptr;
        if (FT_Init_FreeType(&library) != 0) return static_cast<cairo_font_face_t*>(nullptr);
        const std::string file = engine::FontRegistry::getInstance()->defaultFontFile();
        if (FT_New_Face(library, file.c_str(), 0, &ftFace) != 0) return static_cast<cairo_font_face_t*>(nullptr);
        return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    }();
    return face;
}

// Outlines only, never hinted: the same bytes on every machine with the same font.
void useLabelFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, labelFace());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    // The context took its own copy of the options, so this one can go.
    cairo_font_options_destroy(options);
}

void setSource(cairo_pattern_t* pattern, double offset, Rgba c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

}  // namespace

// Members are built in the order they are declared, so surface_ must stay before cr_, which is
// created from it.
Painter::Painter(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Painter::roundedRect(double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side, so the corners never overlap: a 40 x 10 box
    // asked for 8 gets 5.
    const double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
    // Without a new sub-path the arc would be joined by a line to the last point of the path
    // before it.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Painter::circle(double cx, double cy, double radius) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

void Painter::star(double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        // Even steps use the outer radius and odd ones the inner, starting straight up when turn
        // is 0. Five points make ten corners 36 degrees apart.
        const double r = i % 2 ? inner : outer, a = turn - M_PI / 2 + i * M_PI / points;
        cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr_);
}

void Painter::fill(Rgba colour) {
    setColour(colour);
    cairo_fill_preserve(cr_);
}

void Painter::fillVertical(Rgba top, Rgba bottom, double y0, double y1) {
    // Only the vertical positions matter, and they are in the current coordinates. Beyond y0 and
    // y1 the end colours continue.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    setSource(pattern, 0, top);
    setSource(pattern, 1, bottom);
    cairo_set_source(cr_, pattern);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(pattern);
}

void Painter::fillRadial(Rgba inner, Rgba outer, double cx, double cy, double radius) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    setSource(pattern, 0, inner);
    setSource(pattern, 1, outer);
    cairo_set_source(cr_, pattern);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the pattern, so releasing it here is correct.
    cairo_pattern_destroy(pattern);
}

void Painter::stroke(Rgba colour, double lineWidth) {
    setColour(colour);
    // The width is in current units, so a scale changes it too. Half of the line falls outside the
    // path.
    cairo_set_line_width(cr_, lineWidth);
    cairo_stroke_preserve(cr_);
}

void Painter::shadow(double offset, double alpha) {
    // The path is copied because the fill below uses it up. Adding the copy under the translation
    // gives the shifted shadow; adding it again after the restore gives the caller the path back
    // in place.
    cairo_path_t* path = cairo_copy_path(cr_);
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, 0, offset);
    cairo_append_path(cr_, path);
    cairo_restore(cr_);
    setColour(Rgba{0, 0, 0, alpha});
    cairo_fill(cr_);
    cairo_append_path(cr_, path);
    cairo_path_destroy(path);
}

void Painter::text(const std::string& utf8, double cx, double cy, double maxWidth, double maxHeight, Rgba fill,
                   Rgba outline, double outlineShare) {
    if (utf8.empty() || !labelFace()) return;
    cairo_save(cr_);
    cairo_new_path(cr_);
    // Measures at size 100 first, then scales that result to fit the box.
    useLabelFont(cr_, 100);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, utf8.c_str(), &extents);
    if (extents.width <= 0 || extents.height <= 0) {
        cairo_restore(cr_);
        return;
    }
    // Room for the outline on every side.
    const double size = 100 * std::min(maxWidth / (extents.width * (1 + 2 * outlineShare)),
                                       maxHeight / (extents.height * (1 + 2 * outlineShare)));
    useLabelFont(cr_, size);
    cairo_text_extents(cr_, utf8.c_str(), &extents);
    // The bearings lead from the text origin to the ink, so the visible glyphs are centred and not
    // the baseline.
    cairo_move_to(cr_, cx - extents.width / 2 - extents.x_bearing, cy - extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr_, utf8.c_str());
    // Twice the share, because the fill that follows covers the inner half of the line.
    if (outline.a > 0) stroke(outline, size * outlineShare * 2);
    this->fill(fill);
    cairo_new_path(cr_);
    cairo_restore(cr_);
}

std::vector<uint8_t> Painter::rgba() const {
    // Cairo may still hold pending drawing; it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<uint8_t> out(std::size_t(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            uint32_t argb;
            // Cairo stores each pixel as a 32-bit value in the machine's byte order, so it is read
            // whole and split by shifts. Rows are stride bytes apart, which can be more than width
            // * 4.
            std::copy_n(data + std::size_t(y) * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&argb));
            const unsigned a = argb >> 24;
            uint8_t* p = &out[(std::size_t(y) * width_ + x) * 4];
            // Cairo keeps colour multiplied by alpha; PNG wants it straight.
            for (int i = 0; i < 3; ++i) {
                const unsigned c = (argb >> (16 - 8 * i)) & 0xFF;
                // Divides the alpha out again, rounding to nearest: c = 64 with a = 128 gives 128.
                // Zero alpha is handled apart to avoid dividing by zero.
                p[i] = a ? uint8_t(std::min(255u, (c * 255 + a / 2) / a)) : 0;
            }
            p[3] = uint8_t(a);
        }
    return out;
}

bool Painter::save(const std::string& path) const {
    const std::vector<uint8_t> pixels = rgba();
    engine::Image image;
    // The file is written only if the image accepted the pixels; false means that either step
    // failed.
    return image.initWithRawData(pixels.data(), width_, height_) && image.saveToFile(path);
}

}  // namespace assets
