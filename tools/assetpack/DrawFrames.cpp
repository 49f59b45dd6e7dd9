// Backgrounds, panels, page frames, titles, slots, bars and the pieces of a nine-slice box.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DrawKit.h"
#include "Drawers.h"

namespace assets {

namespace {

// Stars and glows drawn three times, a picture height apart, so the picture tiles upwards.
void starField(Painter& p, Dice& dice, int count, bool wrap) {
    cairo_t* cr = p.cr();
    const double h = p.height();
    for (int i = 0; i < count; ++i) {
        // The rolls are made once per star, outside the copy loop, so the copies are identical. A
        // star cut by the top edge at y 0.5 shows its missing part at y h + 0.5, at the foot of
        // the picture.
        const double x = dice.range(0, p.width()), y = dice.range(0, h), r = dice.range(0.5, 1.8);
        const double glow = dice.range(0.3, 1);
        for (int copy = wrap ? -1 : 0; copy <= (wrap ? 1 : 0); ++copy) {
            p.circle(x, y + copy * h, r);
            p.fill(Rgba{1, 1, 0.9, glow});
            p.clearPath();
        }
    }
    cairo_new_path(cr);
}

void nebula(Painter& p, Dice& dice, Rgba tint, int count, bool wrap) {
    const double h = p.height();
    for (int i = 0; i < count; ++i) {
        // Three copies are enough for a seamless tile as long as the radius, up to 220, is no more
        // than the picture's height. A larger cloud would need copies further away.
        const double x = dice.range(0, p.width()), y = dice.range(0, h), r = dice.range(80, 220);
        for (int copy = wrap ? -1 : 0; copy <= (wrap ? 1 : 0); ++copy) {
            // The gradient is clear from its radius outwards, so filling the whole picture paints
            // just the cloud, and overlapping clouds add up.
            cairo_rectangle(p.cr(), 0, 0, p.width(), h);
            p.fillRadial(withAlpha(tint, 0.28), withAlpha(tint, 0), x, y + copy * h, r);
            p.clearPath();
        }
    }
}

// The battle's ground: one colour down its whole height (so it tiles), darker at the
// sides, with the five lanes faintly marked.
void battleGround(Painter& p, const Subject& s, Dice& dice) {
    static const Rgba tints[] = {palette::blue, palette::purple, palette::green, palette::crimson};
    // Number 1 gives blue and 4 crimson, then 5 starts again at blue; 0 or less is also blue.
    const Rgba tint = tints[std::max(0, s.number() - 1) % 4];
    const double w = p.width(), h = p.height();
    cairo_pattern_t* side = cairo_pattern_create_linear(0, 0, w, 0);
    const Rgba edge = palette::deep, middle = mix(palette::night, tint, 0.18);
    cairo_pattern_add_color_stop_rgb(side, 0, edge.r, edge.g, edge.b);
    cairo_pattern_add_color_stop_rgb(side, 0.5, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(side, 1, edge.r, edge.g, edge.b);
    cairo_set_source(p.cr(), side);
    cairo_paint(p.cr());
    cairo_pattern_destroy(side);
    // Clouds and stars roll the same dice in turn, so changing the number of clouds here moves
    // every star drawn after them, though the seed is the same.
    nebula(p, dice, tint, 5, true);
    // Four lines part five lanes. Each is 2 wide and centred on its border: in a picture 640 wide
    // the first covers 127 to 129.
    for (int lane = 1; lane < 5; ++lane) {
        cairo_rectangle(p.cr(), lane * w / 5 - 1, 0, 2, h);
        p.fill(withAlpha(palette::cyan, 0.07));
        p.clearPath();
    }
    starField(p, dice, 140, true);
}

void sky(Painter& p, const Subject& s, Dice& dice) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillVertical(palette::deep, mix(palette::dusk, palette::purple, 0.3), 0, h);
    p.clearPath();
    nebula(p, dice, palette::purple, 4, false);
    starField(p, dice, 120, false);
    if (hasWord(s.style, "counters")) {
        // Under the page frame's coin and gem counters (their digits start at x 94 and 293,
        // 108 from the top; their plus buttons at 206 and 405).
        for (double left : {62.0, 261.0}) {
            // The troughs span 94 to 122, centred on 108 like the digits, and end 12 short of the
            // plus buttons. Coin and gem stand 14 in from the left, at the centre of the rounded
            // end.
            p.roundedRect(left, 94, 132, 28, 14);
            p.fill(Rgba{0, 0, 0, 0.45});
            p.stroke(withAlpha(palette::rim, 0.8), 1.5);
            p.clearPath();
        }
        coinShape(p, 76, 108, 12, 1);
        gemShape(p, 275, 108, 13);
    }
    // A page background stops here, after any counters, so it gets neither the game's name nor the
    // planet.
    if (hasWord(s.style, "page")) return;
    if (hasWord(s.style, "loading")) {
        // The game's name, and the trough the loading bar fills (240 × 24, its centre 254
        // points above the bottom).
        p.text(s.label, w / 2, h * 0.3, w * 0.8, h * 0.1, palette::gold, palette::brown, 0.08);
        // The trough is 3 larger than the bar on every side, 246 by 30 around 240 by 24, and has
        // the same centre. Its place must change together with the bar's.
        p.roundedRect(w / 2 - 123, h - 254 - 15, 246, 30, 15);
        p.fillVertical(palette::deep, palette::slate, h - 269, h - 239);
        p.stroke(palette::rim, 2);
        p.clearPath();
        return;
    }
    // A ringed planet low on the horizon and a glow behind the title.
    p.circle(w * 0.78, h * 0.78, w * 0.32);
    // The light's centre lies up and to the left of the planet's own, which makes it look round.
    // The planet reaches 1.1 w, so the right edge cuts it.
    p.fillRadial(lighter(palette::orange, 0.2), darker(palette::crimson, 0.3), w * 0.7, h * 0.72, w * 0.4);
    p.clearPath();
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.78, h * 0.78);
    // The squeeze makes a flat ellipse of the circle, 0.5 w by 0.11 w in half-axes. It is drawn
    // after the planet, so the whole ring passes in front.
    cairo_scale(p.cr(), 1, 0.22);
    p.circle(0, 0, w * 0.5);
    p.stroke(withAlpha(palette::gold, 0.7), 8);
    cairo_restore(p.cr());
    p.clearPath();
    p.circle(w / 2, h * 0.22, w * 0.45);
    p.fillRadial(withAlpha(palette::cyan, 0.25), withAlpha(palette::cyan, 0), w / 2, h * 0.22, w * 0.45);
    p.clearPath();
}

Rgba barColour(const Subject& s) { return styleColour(s.style, palette::green); }

}  // namespace

void drawBackground(Painter& p, const Subject& s) {
    Dice dice(s.seed());
    if (hasWord(s.style, "battle"))
        battleGround(p, s, dice);
    else
        sky(p, s, dice);
}

// A label of "WORD@Y ..." words is a column of row captions, each centred at the panel's left
// quarter on pixel row Y from the top: the words a screen's numbers stand beside.
bool drawCaptions(Painter& p, const std::string& label) {
    // False means that nothing was drawn, and the caller then shows the label as one centred text.
    if (label.find('@') == std::string::npos) return false;
    std::size_t start = 0;
    while (start < label.size()) {
        std::size_t end = label.find(' ', start);
        if (end == std::string::npos) end = label.size();
        const std::string word = label.substr(start, end - start);
        // "ATK@52" writes ATK at row 52. Words without an @ are skipped, as are the empty ones
        // that double spaces make, and an @ with no number after it counts as row 0.
        const std::size_t at = word.find('@');
        if (at != std::string::npos)
            p.text(word.substr(0, at), p.width() * 0.25, std::atof(word.c_str() + at + 1), p.width() * 0.4, 26,
                   palette::gold, palette::ink, 0.12);
        start = end + 1;
    }
    return true;
}

void drawPanel(Painter& p, const Subject& s) {
    const double w = p.width(), h = p.height();
    // The edge is a twentieth of the shorter side, held between 1 and 3: a side of 40 gives 2, and
    // 60 or more gives 3.
    const double edge = std::max(1.0, std::min(3.0, std::min(w, h) / 20));
    const double radius = std::min({w, h}) * (hasWord(s.style, "tight") ? 0.33 : 0.12);
    // Panels taller than 60 give up 2 more at the bottom, which leaves room for the shadow they
    // get below. At a height of 100 the box is 100 - 6 - 2 = 92 high.
    const double x = edge, y = edge, iw = w - 2 * edge, ih = h - 2 * edge - (h > 60 ? 2 : 0);
    p.roundedRect(x, y, iw, ih, std::min(radius, 26.0));
    if (hasWord(s.style, "dark")) {
        p.fill(Rgba{0.02, 0.03, 0.1, 0.78});
        p.stroke(withAlpha(palette::cyan, 0.45), edge * 0.8);
    } else if (hasWord(s.style, "paper")) {
        if (h > 60) p.shadow(2);
        p.fillVertical(palette::cream, mix(palette::cream, palette::gold, 0.3), y, y + ih);
        p.stroke(palette::amber, edge);
    } else {
        // With no colour word the tint is the panel's own top colour, so the first mix leaves that
        // colour as it is.
        const Rgba tint = styleColour(s.style, palette::panelTop);
        if (h > 60) p.shadow(2);
        p.fillVertical(mix(palette::panelTop, tint, 0.6), mix(palette::panel, darker(tint, 0.5), 0.4), y, y + ih);
        // The dark stroke goes under a narrower bright one on the same path, so the rim has a dark
        // line on both sides.
        p.stroke(darker(palette::rim, 0.5), edge * 1.6);
        p.stroke(palette::rim, edge * 0.7);
        if (ih > 40) {
            // Without this the outer box would still be in the path, and the thin inner line would
            // be stroked over the rim as well.
            p.clearPath();
            p.roundedRect(x + edge * 3, y + edge * 3, iw - edge * 6, ih - edge * 6, std::min(radius, 26.0) * 0.8);
            p.stroke(withAlpha(palette::cyan, 0.25), 1);
        }
    }
    p.clearPath();
    if (!drawCaptions(p, s.label))
        p.text(s.label, w / 2, h / 2, iw * 0.8, std::min(ih * 0.3, 40.0), palette::white, palette::ink, 0.1);
}

void drawPage(Painter& p, const Subject&) {
    const double w = p.width(), h = p.height();
    // Three bands stacked by height: the page down to 82%, a gold lip down to 88%, then a shadow
    // that fades out at the bottom edge.
    cairo_rectangle(p.cr(), 0, 0, w, h * 0.82);
    p.fillVertical(palette::panelTop, palette::navy, 0, h * 0.82);
    p.clearPath();
    cairo_rectangle(p.cr(), 0, h * 0.82, w, h * 0.06);
    p.fillVertical(palette::gold, palette::amber, h * 0.82, h * 0.88);
    p.clearPath();
    cairo_rectangle(p.cr(), 0, h * 0.88, w, h * 0.12);
    p.fillVertical(Rgba{0, 0, 0, 0.4}, Rgba{0, 0, 0, 0}, h * 0.88, h);
    p.clearPath();
}

void drawTitle(Painter& p, const Subject& s) {
    // The notch depth follows the height but is held to 7% of the width, so the swallow tails stay
    // short on narrow ribbons. At 400 by 60 it is 18, which leaves the text 400 - 54 = 346, clear
    // of both tails.
    const double w = p.width(), h = p.height(), notch = std::min(h * 0.3, w * 0.07);
    cairo_t* cr = p.cr();
    cairo_move_to(cr, 2, h * 0.15);
    cairo_line_to(cr, w - 2, h * 0.15);
    cairo_line_to(cr, w - 2 - notch, h * 0.5);
    cairo_line_to(cr, w - 2, h * 0.88);
    cairo_line_to(cr, 2, h * 0.88);
    cairo_line_to(cr, 2 + notch, h * 0.5);
    cairo_close_path(cr);
    p.shadow(2);
    glossyFill(p, palette::crimson, h * 0.15, h * 0.88, 2);
    p.clearPath();
    p.text(s.label, w / 2, h * 0.5, w - 3 * notch, h * 0.6, palette::gold, palette::brown);
}

void drawSlot(Painter& p, const Subject& s) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) * 0.16;
    p.roundedRect(3, 3, w - 6, h - 6, r);
    if (hasWord(s.style, "selected")) {
        // A selected slot is strokes alone, with no fill, so its middle stays clear and it can lie
        // over another picture.
        p.stroke(withAlpha(palette::yellow, 0.35), 6);
        p.stroke(palette::gold, 3);
    } else {
        p.fillRadial(palette::panelTop, palette::deep, w / 2, h * 0.4, std::max(w, h) * 0.7);
        p.stroke(darker(palette::rim, 0.4), 3);
        p.stroke(palette::rim, 1.2);
    }
    p.clearPath();
}

void drawBar(Painter& p, const Subject& s) {
    const double w = p.width(), h = p.height();
    if (hasWord(s.style, "line")) {
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.78, 0.24, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0.5, 1, 0.78, 0.24, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.78, 0.24, 0);
        cairo_rectangle(p.cr(), 0, 0, w, h);
        cairo_set_source(p.cr(), fade);
        cairo_fill(p.cr());
        cairo_pattern_destroy(fade);
        return;
    }
    const double inset = h >= 12 ? 1.5 : 0.5;
    p.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset, h / 2);
    if (hasWord(s.style, "bezel")) {
        // A frame laid over a bar: its rim and a socket in the middle, the window clear.
        p.stroke(darker(palette::rim, 0.5), 4);
        p.stroke(palette::rim, 1.5);
        // The bar's outline must go before the socket is built, or the socket's fill would also
        // cover the window that has to stay clear.
        p.clearPath();
        p.circle(w / 2, h / 2, h / 2 - 1.5);
        p.fillRadial(palette::panelTop, palette::deep, w / 2, h / 2 - 4, h / 2);
        p.stroke(palette::rim, 1.5);
    } else if (hasWord(s.style, "trough")) {
        p.fillVertical(palette::deep, palette::slate, 0, h);
        p.stroke(darker(palette::rim, 0.3), std::max(1.0, h / 10));
    } else {
        // A progress fill runs the whole picture; the game crops it.
        p.fillVertical(lighter(barColour(s), 0.45), darker(barColour(s), 0.2), 0, h);
        // The highlight is a shape of its own; with the bar still in the path, the white would
        // wash over all of it.
        p.clearPath();
        p.roundedRect(inset + 2, inset + h * 0.12, w - 2 * inset - 4, h * 0.25, h * 0.12);
        p.fill(Rgba{1, 1, 1, 0.35});
    }
    p.clearPath();
}

// The nine pieces of a tooltip box: each is its own ninth of one rounded cream box.
void drawPiece(Painter& p, const Subject& s) {
    const double w = p.width(), h = p.height();
    const auto ends = [&](const std::string& tail) {
        return s.name.size() >= tail.size() && s.name.compare(s.name.size() - tail.size(), tail.size(), tail) == 0;
    };
    // The suffix picks the column and "top" or "bot" anywhere in the name picks the row; what
    // matches neither is the middle. A name ending in "top_r" is column 2, row 0.
    const int column = ends("_l") ? 0 : ends("_r") ? 2 : 1;
    const int row = s.name.find("top") != std::string::npos ? 0 : s.name.find("bot") != std::string::npos ? 2 : 1;
    cairo_save(p.cr());
    // The full box is three pieces wide and high, and this shift brings the wanted ninth into
    // view. The pieces meet without a seam only if all nine have the same size.
    cairo_translate(p.cr(), -column * w, -row * h);
    // The corner starts 1 in and its radius is one less than the shorter side, so on 40 by 40
    // pieces the curve ends exactly at 40. The edge pieces are therefore straight and can be
    // stretched.
    p.roundedRect(1, 1, 3 * w - 2, 3 * h - 2, std::min(w, h) - 1);
    p.fill(withAlpha(palette::cream, 0.96));
    p.stroke(palette::amber, 2);
    cairo_restore(p.cr());
    p.clearPath();
}

}  // namespace assets
