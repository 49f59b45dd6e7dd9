// The pet draw's egg: whole, cracking frame by frame ("dd"), then bursting open in a flash
// with its top flying off ("dd_d", style "burst").
#include <algorithm>
#include <cmath>

#include "DrawKit.h"
#include "Drawers.h"

namespace assets {

namespace {

// An egg outline, narrower at the top, centred on (cx, cy) with half-width rx and half-height ry.
void eggPath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_move_to(cr, cx, cy - ry);
    cairo_curve_to(cr, cx + rx * 0.75, cy - ry, cx + rx, cy + ry * 0.05, cx + rx, cy + ry * 0.3);
    cairo_curve_to(cr, cx + rx, cy + ry * 0.8, cx + rx * 0.5, cy + ry, cx, cy + ry);
    cairo_curve_to(cr, cx - rx * 0.5, cy + ry, cx - rx, cy + ry * 0.8, cx - rx, cy + ry * 0.3);
    cairo_curve_to(cr, cx - rx, cy + ry * 0.05, cx - rx * 0.75, cy - ry, cx, cy - ry);
    cairo_close_path(cr);
}

// The shell, spotted, with its shine; clipped to `clipTop`..`clipBottom` (a half of it).
void shell(Painter& p, Dice dice, double cx, double cy, double rx, double ry, double clipTop, double clipBottom) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_rectangle(cr, cx - rx - 4, clipTop, 2 * rx + 8, clipBottom - clipTop);
    cairo_clip(cr);
    eggPath(cr, cx, cy, rx, ry);
    p.shadow(3);
    p.fillRadial(palette::white, mix(palette::cream, palette::gold, 0.35), cx - rx * 0.35, cy - ry * 0.4, ry * 1.5);
    p.stroke(palette::amber, std::max(1.5, rx * 0.04));
    p.clearPath();
    eggPath(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {
        p.circle(cx + dice.range(-0.8, 0.8) * rx, cy + dice.range(-0.8, 0.8) * ry, rx * dice.range(0.1, 0.2));
        p.fill(withAlpha(i % 2 ? palette::pink : palette::blue, 0.55));
        p.clearPath();
    }
    p.circle(cx - rx * 0.4, cy - ry * 0.45, rx * 0.16);
    p.fill(Rgba{1, 1, 1, 0.75});
    p.clearPath();
    cairo_restore(cr);
}

// A zigzag crack across the egg at height y, `share` of its width long.
void crack(Painter& p, double cx, double y, double rx, double share) {
    cairo_t* cr = p.cr();
    const int teeth = 6;
    const double from = cx - rx * share, step = 2 * rx * share / teeth;
    cairo_move_to(cr, from, y);
    for (int i = 1; i <= teeth; ++i) cairo_line_to(cr, from + step * i, y + (i % 2 ? -1 : 1) * rx * 0.12);
    p.stroke(palette::brown, std::max(2.0, rx * 0.05));
    p.clearPath();
}

}  // namespace

void drawEgg(Painter& p, const Subject& s) {
    const double w = p.width(), h = p.height();
    const double rx = std::min(w * 0.36, h * 0.28), ry = rx * 1.28, cx = w / 2, cy = h - ry - 6;
    const Dice dice(s.seed() / 7 + 3);  // the same spots on every frame of both strips
    const double seam = cy - ry * 0.1;
    if (!hasWord(s.style, "burst")) {
        shell(p, dice, cx, cy, rx, ry, 0, h);
        if (s.frame > 0) crack(p, cx, seam, rx, 0.35 + 0.3 * s.frame);
        return;
    }
    // Light from inside grows and fades; the top half flies up and turns away.
    const double t = s.frames > 1 ? double(s.frame) / (s.frames - 1) : 1;
    const double glow = std::sin(t * M_PI) * 0.6 + 0.4 * (1 - t);
    p.circle(cx, seam, rx * (0.6 + 1.4 * t));
    p.fillRadial(withAlpha(palette::yellow, glow), withAlpha(palette::gold, 0), cx, seam, rx * (0.6 + 1.4 * t));
    p.clearPath();
    p.star(cx, seam, rx * (0.8 + 0.7 * t), rx * 0.25, 8, t);
    p.fill(withAlpha(palette::white, glow * 0.8));
    p.clearPath();
    shell(p, dice, cx, cy, rx, ry, seam, h);
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx + rx * 0.5 * t, seam - ry * 1.1 * t);
    cairo_rotate(cr, 0.9 * t);
    cairo_translate(cr, -cx, -seam);
    cairo_push_group(cr);
    shell(p, dice, cx, cy, rx, ry, 0, seam);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - 0.8 * t);
    cairo_restore(cr);
}

}  // namespace assets
