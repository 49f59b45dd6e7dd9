/*
 * Reads a drawer's style words and lays down shared glossy shading. The fill works on the path its
 * caller has built and leaves it there, while the shine discards that path and builds its own.
 */
#include "DrawKit.h"

#include <sstream>
#include <utility>

namespace assets {

bool hasWord(const std::string& style, const std::string& word) {
    std::istringstream in(style);
    for (std::string w; in >> w;)
        if (w == word) return true;
    return false;
}

Rgba styleColour(const std::string& style, Rgba fallback) {
    static const std::pair<const char*, Rgba> named[] = {
        {"gold", palette::gold}, {"orange", palette::orange}, {"red", palette::red},       {"blue", palette::blue},
        {"cyan", palette::cyan}, {"green", palette::green},   {"yellow", palette::yellow}, {"purple", palette::purple},
        {"pink", palette::pink}, {"grey", palette::grey},     {"white", palette::white},   {"navy", palette::navy},
    };
    // The table's order decides, not the style's: "red gold" gives gold.
    for (const auto& entry : named)
        if (hasWord(style, entry.first)) return entry.second;
    return fallback;
}

void glossyFill(Painter& p, Rgba colour, double y0, double y1, double outline) {
    p.fillVertical(lighter(colour, 0.3), darker(colour, 0.25), y0, y1);
    if (outline > 0) p.stroke(darker(colour, 0.6), outline);
}

void shine(Painter& p, double x, double y, double w, double h, double radius) {
    // A path left by the caller would be filled with white too.
    p.clearPath();
    p.roundedRect(x, y, w, h * 0.45, radius);
    p.fillVertical(Rgba{1, 1, 1, 0.45}, Rgba{1, 1, 1, 0.05}, y, y + h * 0.45);
    p.clearPath();
}

}  // namespace assets
