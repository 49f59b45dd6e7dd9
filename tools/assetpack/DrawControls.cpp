// Buttons, tabs, round icons, unit glyphs and digit strips.
#include <algorithm>
#include <cmath>

#include "DrawKit.h"
#include "Drawers.h"

namespace assets {

namespace {

// "_2" and "_b" name the second look of a control: pressed, or the chosen tab.
bool secondLook(const Subject& s) {
    // Something must stand before the suffix, and the suffix is exactly two characters: "tab_2"
    // passes, while "_2" and "tab_12" do not.
    const std::size_t n = s.name.size();
    return n > 2 && s.name[n - 2] == '_' && (s.name[n - 1] == '2' || s.name[n - 1] == 'b');
}

// Draws the first symbol in the chain whose word is in the style, so the order decides when a
// style holds several; with no match it draws nothing. All sizes follow from r. Stroke and fill
// leave the path in place, which lets one path be outlined and then filled, so every branch has to
// clear it before the next shape starts.
void symbol(Painter& p, const std::string& style, double cx, double cy, double r) {
    cairo_t* cr = p.cr();
    const Rgba ink = palette::white, edge = palette::ink;
    // At r = 20 the line is 5.6 wide and its dark underlay 8.6, which leaves a 1.5 border on each
    // side.
    const double line = std::max(2.0, r * 0.28);
    // The wide dark stroke must come first, or it would cover the light one.
    auto strokeBoth = [&] {
        p.stroke(edge, line + 3);
        p.stroke(ink, line);
        p.clearPath();
    };
    if (hasWord(style, "close")) {
        cairo_move_to(cr, cx - r * 0.45, cy - r * 0.45);
        cairo_line_to(cr, cx + r * 0.45, cy + r * 0.45);
        cairo_move_to(cr, cx + r * 0.45, cy - r * 0.45);
        cairo_line_to(cr, cx - r * 0.45, cy + r * 0.45);
        strokeBoth();
    } else if (hasWord(style, "plus") || hasWord(style, "minus")) {
        // Both signs share the horizontal bar; only "plus" adds the upright.
        cairo_move_to(cr, cx - r * 0.5, cy);
        cairo_line_to(cr, cx + r * 0.5, cy);
        if (hasWord(style, "plus")) {
            cairo_move_to(cr, cx, cy - r * 0.5);
            cairo_line_to(cr, cx, cy + r * 0.5);
        }
        strokeBoth();
    } else if (hasWord(style, "pause")) {
        cairo_rectangle(cr, cx - r * 0.4, cy - r * 0.45, r * 0.28, r * 0.9);
        cairo_rectangle(cr, cx + r * 0.12, cy - r * 0.45, r * 0.28, r * 0.9);
        // The fill covers the inner half of the 3-wide outline, so 1.5 of it stays visible outside
        // the bars.
        p.stroke(edge, 3);
        p.fill(ink);
        p.clearPath();
    } else if (hasWord(style, "home")) {
        // The roof is left as an open line; Cairo closes it for the fill, but the stroke draws no
        // line along its base.
        cairo_move_to(cr, cx - r * 0.6, cy - r * 0.02);
        cairo_line_to(cr, cx, cy - r * 0.6);
        cairo_line_to(cr, cx + r * 0.6, cy - r * 0.02);
        cairo_rectangle(cr, cx - r * 0.38, cy - r * 0.05, r * 0.76, r * 0.6);
        p.stroke(edge, 3);
        p.fill(ink);
        p.clearPath();
    } else if (hasWord(style, "left") || hasWord(style, "right")) {
        // The sign mirrors the chevron about cx: the tip is at cx - 0.3r for "left" and cx + 0.3r
        // for "right".
        const double side = hasWord(style, "left") ? -1 : 1;
        cairo_move_to(cr, cx - side * r * 0.25, cy - r * 0.45);
        cairo_line_to(cr, cx + side * r * 0.3, cy);
        cairo_line_to(cr, cx - side * r * 0.25, cy + r * 0.45);
        strokeBoth();
    } else if (hasWord(style, "lock")) {
        // With y pointing down, the arc from pi to 2 pi is the upper half. The shackle goes first
        // so that the body covers its ends.
        cairo_arc(cr, cx, cy - r * 0.1, r * 0.28, M_PI, 2 * M_PI);
        p.stroke(edge, line * 0.7 + 3);
        p.stroke(ink, line * 0.7);
        p.clearPath();
        p.roundedRect(cx - r * 0.42, cy - r * 0.1, r * 0.84, r * 0.6, r * 0.1);
        p.stroke(edge, 3);
        p.fill(palette::gold);
        p.clearPath();
    } else if (hasWord(style, "question")) {
        p.text("?", cx, cy, r * 1.3, r * 1.3, ink, edge);
    } else if (hasWord(style, "heart")) {
        // Starts at the bottom point, rises over the left lobe to the notch and returns over the
        // right one.
        cairo_move_to(cr, cx, cy + r * 0.7);
        cairo_curve_to(cr, cx - r * 1.2, cy - r * 0.1, cx - r * 0.5, cy - r * 0.95, cx, cy - r * 0.35);
        cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.95, cx + r * 1.2, cy - r * 0.1, cx, cy + r * 0.7);
        cairo_close_path(cr);
        const Rgba heart = hasWord(style, "grey") ? palette::grey : palette::red;
        glossyFill(p, heart, cy - r * 0.8, cy + r * 0.7, 2);
        p.clearPath();
    }
}

}  // namespace

void drawButton(Painter& p, const Subject& s) {
    const bool pressed = secondLook(s);
    // The height gives up room for the drop in both states, so a pressed button moves without
    // changing size. At h = 100 the drop is 6 and the face 90 high, running from 2 to 92 raised
    // and from 8 to 98 pressed.
    const double w = p.width(), h = p.height(), drop = std::max(2.0, h * 0.06);
    const double x = 2, y = 2 + (pressed ? drop : 0), bw = w - 4, bh = h - 4 - drop;
    const double radius = bh * 0.38;
    const Rgba colour = styleColour(s.style, palette::orange);
    p.roundedRect(x, y, bw, bh, radius);
    if (!pressed) p.shadow(drop, 0.45);
    glossyFill(p, pressed ? darker(colour, 0.15) : colour, y, y + bh, std::max(1.5, h * 0.045));
    shine(p, x + 3, y + 2, bw - 6, bh, radius * 0.8);
    p.text(s.label, w / 2, y + bh / 2, bw * 0.82, bh * 0.62, palette::white, darker(colour, 0.7));
}

void drawTab(Painter& p, const Subject& s) {
    const bool chosen = secondLook(s);
    const double w = p.width(), h = p.height(), r = h * 0.3;
    cairo_t* cr = p.cr();
    // Cairo joins each arc to the current point with a straight line, which supplies the left side
    // and the top edge. The bottom corners stay square.
    cairo_move_to(cr, 2, h - 1);
    cairo_arc(cr, 2 + r, 2 + r, r, M_PI, 3 * M_PI / 2);
    cairo_arc(cr, w - 2 - r, 2 + r, r, 3 * M_PI / 2, 2 * M_PI);
    cairo_line_to(cr, w - 2, h - 1);
    cairo_close_path(cr);
    const Rgba colour = chosen ? palette::gold : mix(palette::navy, palette::blue, 0.5);
    glossyFill(p, colour, 2, h, 2);
    p.clearPath();
    if (chosen) shine(p, 5, 4, w - 10, h, r * 0.7);
    p.text(s.label, w / 2, h * 0.54, w * 0.8, h * 0.56, chosen ? palette::white : palette::cream,
           chosen ? palette::brown : palette::ink);
}

void drawIcon(Painter& p, const Subject& s) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2 - 2;
    // An explicit colour in the style wins; the fallback is red for a close icon and blue for the
    // others.
    const Rgba colour = styleColour(s.style, hasWord(s.style, "close") ? palette::red : palette::blue);
    // A bare icon is the symbol alone: it has no disc, and its label is not drawn.
    if (hasWord(s.style, "bare")) {
        symbol(p, s.style, w / 2, h / 2, r);
        return;
    }
    p.circle(w / 2, h / 2 - 1, r - 1);
    p.shadow(2);
    glossyFill(p, colour, h / 2 - r, h / 2 + r, std::max(1.5, r * 0.1));
    p.clearPath();
    // A smaller, faint white disc set above the centre lightens the upper part of the icon.
    p.circle(w / 2, h / 2 - r * 0.35, r * 0.7);
    p.fill(Rgba{1, 1, 1, 0.18});
    p.clearPath();
    symbol(p, s.style, w / 2, h / 2, r);
    // The label goes on last, so it lies over the symbol if the style names one too.
    if (!s.label.empty()) p.text(s.label, w / 2, h / 2, r * 1.5, r * 1.1, palette::white, darker(colour, 0.7));
}

void drawGlyph(Painter& p, const Subject& s) {
    const Rgba colour = styleColour(s.style, palette::gold);
    p.text(s.label, p.width() / 2.0, p.height() / 2.0, p.width() - 2, p.height() - 2, colour, darker(colour, 0.75),
           0.07);
}

// One character a cell, as tall as the cell allows; '/' becomes a decimal point on the
// baseline, as the shop reads it.
void drawDigits(Painter& p, const Subject& s) {
    // The strip is shared out evenly: 11 glyphs on 220 pixels get 20 each. The minimum of 1 avoids
    // a division by zero when there are no glyphs.
    const double cell = double(p.width()) / std::max<std::size_t>(1, s.glyphs.size()), h = p.height();
    const Rgba colour = styleColour(s.style, palette::gold);
    for (std::size_t i = 0; i < s.glyphs.size(); ++i) {
        const double cx = cell * (i + 0.5);
        if (s.glyphs[i] == '/') {
            p.circle(cx, h * 0.8, std::min(cell, h) * 0.16);
            p.stroke(darker(colour, 0.75), 2);
            p.fill(colour);
            p.clearPath();
            continue;
        }
        // The clip keeps a glyph's outline from spilling into the neighbouring cells. A Cairo clip
        // can only shrink, so each cell needs its own save and restore.
        cairo_save(p.cr());
        cairo_rectangle(p.cr(), cell * i, 0, cell, h);
        cairo_clip(p.cr());
        p.text(std::string(1, s.glyphs[i]), cx, h / 2, cell - 1, h - 1, colour, darker(colour, 0.75), 0.1);
        cairo_restore(p.cr());
    }
}

}  // namespace assets
