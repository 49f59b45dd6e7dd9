// What the hero picks up and keeps: gold coins (spinning, in piles, as pop-ups), blue gems,
// the power-ups in their bubbles, the pets by element and tier, and the food pets.
#include <algorithm>
#include <cmath>

#include "DrawKit.h"
#include "Drawers.h"

namespace assets {

// Paints collectable items as cairo paths, layered from back to front. Each drawer takes its
// centre and radius from the picture's size, chooses a variant from the subject's frames, label,
// style, number or name, and passes the result to a shape helper. Fills and strokes keep the
// current path, so a finished shape is cleared before the next one starts; otherwise the next
// paint would cover both. The crest and the eyes are drawn around the origin, so drawPet must
// first move the origin to the body's centre, while the other helpers take absolute positions or
// work from the picture's size.
void coinShape(Painter& p, double cx, double cy, double r, double turn) {
    cairo_t* cr = p.cr();
    // The sign of turn chooses the face and its size the width. The floor of 0.12 keeps an edge-on
    // coin visible and the scale below away from zero, which cairo rejects as an invalid matrix.
    const double squeeze = std::max(0.12, std::abs(turn));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, squeeze, 1);
    p.circle(0, 0, r);
    p.fill(palette::amber);
    // The horizontal scale also narrows the pen, so the width is divided by it. With r = 20 and
    // squeeze = 0.5 the pen is 3.6 units wide and still leaves 1.8 pixels at the sides.
    p.stroke(palette::brown, std::max(1.0, r * 0.09) / squeeze);
    p.clearPath();
    p.circle(0, 0, r * 0.78);
    p.fillRadial(lighter(palette::yellow, 0.4), palette::gold, -r * 0.3, -r * 0.3, r);
    p.clearPath();
    // A positive turn shows the star, zero or a negative one the plain disc on the back.
    if (turn > 0)
        p.star(0, 0, r * 0.5, r * 0.22, 5);
    else
        p.circle(0, 0, r * 0.45);
    p.fill(palette::amber);
    p.clearPath();
    cairo_restore(cr);
    // Drawn after the restore so the glint stays round; its x offset is multiplied by squeeze by
    // hand to stay on the narrowed coin.
    p.circle(cx - r * 0.35 * squeeze, cy - r * 0.4, r * 0.14);
    p.fill(Rgba{1, 1, 1, 0.8});
    p.clearPath();
}

void gemShape(Painter& p, double cx, double cy, double r) {
    cairo_t* cr = p.cr();
    // The three heights of the outline: the flat top, the widest line and the point. They are
    // shared with the facets below, so both move together.
    const double top = cy - r * 0.55, girdle = cy - r * 0.15, tip = cy + r * 0.8;
    cairo_move_to(cr, cx - r * 0.55, top);
    cairo_line_to(cr, cx + r * 0.55, top);
    cairo_line_to(cr, cx + r * 0.95, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx - r * 0.95, girdle);
    cairo_close_path(cr);
    // The shadow has to come before the fill, which then covers all of it but the lower edge.
    p.shadow(std::max(1.0, r * 0.08));
    p.fillVertical(palette::cyan, palette::navy, top, tip);
    p.stroke(darker(palette::navy, 0.5), std::max(1.0, r * 0.08));
    p.clearPath();
    // Facets.
    cairo_move_to(cr, cx - r * 0.95, girdle);
    // The facet lines form an open path that is only stroked: one line across the girdle, then one
    // running from the top down to the tip and back up.
    cairo_line_to(cr, cx + r * 0.95, girdle);
    cairo_move_to(cr, cx - r * 0.3, top);
    cairo_line_to(cr, cx - r * 0.35, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx + r * 0.35, girdle);
    cairo_line_to(cr, cx + r * 0.3, top);
    p.stroke(withAlpha(palette::white, 0.55), std::max(0.7, r * 0.04));
    p.clearPath();
    // The upper left facet gets a pale wash. Its corners repeat those of the outline and the facet
    // lines, so a change to either must be made here too.
    cairo_move_to(cr, cx - r * 0.55, top);
    cairo_line_to(cr, cx - r * 0.3, top);
    cairo_line_to(cr, cx - r * 0.35, girdle);
    cairo_line_to(cr, cx - r * 0.95, girdle);
    cairo_close_path(cr);
    p.fill(Rgba{1, 1, 1, 0.45});
    p.clearPath();
}

namespace {

// The symbol of a power-up kind, in a box of radius r.
void powerSymbol(Painter& p, int kind, double cx, double cy, double r) {
    cairo_t* cr = p.cr();
    const double line = r * 0.22;
    if (kind == 2) {  // sprint: chevrons up
        for (int i = 0; i < 2; ++i) {
            // The first chevron sits at 0.35 r below the centre, the second half a radius higher,
            // at 0.15 r above it.
            const double y = cy + r * (0.35 - i * 0.5);
            cairo_move_to(cr, cx - r * 0.5, y + r * 0.25);
            cairo_line_to(cr, cx, y - r * 0.2);
            cairo_line_to(cr, cx + r * 0.5, y + r * 0.25);
        }
        // Both chevrons are in one path, so the dark stroke lies under both before any white is
        // added. It is 3 wider, which leaves a rim of 1.5 on each side.
        p.stroke(palette::ink, line + 3);
        p.stroke(palette::white, line);
    } else if (kind == 3) {  // double attack: two bolts
        for (int side : {-1, 1}) {
            p.roundedRect(cx + side * r * 0.28 - r * 0.14, cy - r * 0.6, r * 0.28, r * 1.1, r * 0.14);
            // Stroked before the fill, which hides the inner half of the line and leaves 1.25
            // showing around the bolt.
            p.stroke(palette::ink, 2.5);
            p.fillVertical(palette::white, palette::orange, cy - r * 0.6, cy + r * 0.5);
            p.clearPath();
        }
    } else if (kind == 4) {  // magnet
        cairo_arc(cr, cx, cy - r * 0.05, r * 0.45, 0, M_PI);
        cairo_new_path(cr);
        cairo_arc_negative(cr, cx, cy - r * 0.1, r * 0.45, M_PI, 0);
        cairo_new_path(cr);
        // The U is one open path: down the left leg, round the bottom and up the right leg. With y
        // pointing down, going from M_PI back to 0 passes through the lowest point.
        cairo_move_to(cr, cx - r * 0.45, cy - r * 0.55);
        cairo_line_to(cr, cx - r * 0.45, cy);
        cairo_arc_negative(cr, cx, cy, r * 0.45, M_PI, 0);
        cairo_line_to(cr, cx + r * 0.45, cy - r * 0.55);
        p.stroke(palette::ink, line * 1.6 + 3);
        p.stroke(palette::red, line * 1.6);
        p.clearPath();
        for (int side : {-1, 1}) {
            // The white pole tips are as wide as the red stroke, line * 1.6, and centred on the
            // legs at 0.45 r.
            cairo_rectangle(cr, cx + side * r * 0.45 - line * 0.8, cy - r * 0.62, line * 1.6, r * 0.22);
            p.fill(palette::white);
            p.clearPath();
        }
    } else if (kind == 6) {  // potion: a red bottle
        p.roundedRect(cx - r * 0.16, cy - r * 0.7, r * 0.32, r * 0.35, 2);
        p.fill(palette::brown);
        p.clearPath();
        // The body's top edge is at 0.38 r above the centre and the neck ends at 0.35 r above it,
        // so the two overlap slightly and no gap shows.
        p.circle(cx, cy + r * 0.12, r * 0.5);
        p.stroke(palette::ink, 2.5);
        p.fillRadial(lighter(palette::red, 0.4), palette::crimson, cx - r * 0.15, cy, r * 0.6);
        p.clearPath();
        p.circle(cx - r * 0.18, cy - r * 0.02, r * 0.12);
        p.fill(Rgba{1, 1, 1, 0.7});
    } else {  // laser and shockwave: a bolt of lightning
        // The six corners are symmetric about the centre: each has a partner with both offsets
        // negated, such as (0.15, -0.75) and (-0.15, 0.75).
        cairo_move_to(cr, cx + r * 0.15, cy - r * 0.75);
        cairo_line_to(cr, cx - r * 0.4, cy + r * 0.1);
        cairo_line_to(cr, cx - r * 0.02, cy + r * 0.1);
        cairo_line_to(cr, cx - r * 0.15, cy + r * 0.75);
        cairo_line_to(cr, cx + r * 0.4, cy - r * 0.1);
        cairo_line_to(cr, cx + r * 0.02, cy - r * 0.1);
        cairo_close_path(cr);
        p.stroke(palette::ink, 3);
        p.fillVertical(palette::white, palette::yellow, cy - r, cy + r);
    }
    // Clears whatever path the chosen branch left behind, so the bubble's shine does not repaint
    // the symbol.
    p.clearPath();
}

// Kinds without a case share blue, just as powerSymbol gives them all the lightning bolt. A new
// kind with its own look needs a branch in both.
Rgba powerColour(int kind) {
    switch (kind) {
        case 2: return palette::cyan;
        case 3: return palette::orange;
        case 4: return palette::purple;
        case 6: return palette::pink;
        default: return palette::blue;
    }
}

// One row of the colour table; the tag is the part of the name between "b_" and the next
// underscore.
struct Element {
    const char* tag;
    Rgba colour;
};

// Compares the start of the name with "b_" + tag + "_". The 3 counts the added characters, so
// "ice" compares 6. The closing underscore stops a short tag from matching a longer word, and a
// name that matches no row gets pink.
Rgba elementColour(const std::string& name) {
    static const Element elements[] = {
        {"ice", hex(0x9BE7FF)}, {"water", hex(0x2F80ED)}, {"fire", hex(0xFF5A1F)}, {"el", hex(0xFFD21F)},
        {"pl", hex(0x3CCF4E)},  {"boss", hex(0x8C4BE0)},  {"m", hex(0xFF7EC8)},
    };
    for (const Element& e : elements)
        if (name.compare(0, 3 + std::string(e.tag).size(), std::string("b_") + e.tag + "_") == 0) return e.colour;
    return palette::pink;
}

// A pet's element mark on its head.
void crest(Painter& p, const std::string& name, Rgba colour, double r) {
    cairo_t* cr = p.cr();
    // Just inside the top of the body, whose centre is the origin. drawPet paints the body
    // afterwards, so the lower part of the crest disappears behind it.
    const double y = -r * 0.95;
    // The count passed to compare must equal the length of the prefix, here and in the branches
    // below, or the test can never match.
    if (name.compare(0, 6, "b_ice_") == 0) {
        for (int i = 0; i < 3; ++i) {
            // Three lines through one centre, 60 degrees apart, make the six arms of a snowflake.
            const double a = i * M_PI / 3;
            cairo_move_to(cr, std::cos(a) * r * 0.32, y + std::sin(a) * r * 0.32);
            cairo_line_to(cr, -std::cos(a) * r * 0.32, y - std::sin(a) * r * 0.32);
        }
        p.stroke(palette::white, r * 0.1);
    } else if (name.compare(0, 7, "b_fire_") == 0) {
        cairo_move_to(cr, -r * 0.35, y + r * 0.25);
        cairo_curve_to(cr, -r * 0.4, y - r * 0.2, -r * 0.05, y - r * 0.3, 0, y - r * 0.65);
        cairo_curve_to(cr, r * 0.15, y - r * 0.3, r * 0.45, y - r * 0.2, r * 0.35, y + r * 0.25);
        cairo_close_path(cr);
        p.fillVertical(palette::yellow, palette::red, y - r * 0.6, y + r * 0.25);
    } else if (name.compare(0, 5, "b_el_") == 0) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, side * r * 0.35, y + r * 0.3);
            cairo_line_to(cr, side * r * 0.6, y - r * 0.15);
            cairo_line_to(cr, side * r * 0.42, y - r * 0.1);
            cairo_line_to(cr, side * r * 0.65, y - r * 0.55);
        }
        // Both zigzags are stroked together, first in ink and then in a thinner yellow that leaves
        // a dark rim.
        p.stroke(palette::ink, r * 0.14);
        p.stroke(palette::yellow, r * 0.08);
    } else if (name.compare(0, 5, "b_pl_") == 0) {
        cairo_move_to(cr, 0, y + r * 0.2);
        cairo_curve_to(cr, r * 0.5, y - r * 0.1, r * 0.5, y - r * 0.5, r * 0.1, y - r * 0.55);
        cairo_curve_to(cr, -r * 0.2, y - r * 0.3, -r * 0.1, y, 0, y + r * 0.2);
        p.fill(palette::leaf);
        p.stroke(darker(palette::leaf), r * 0.05);
    } else {  // water, the kings, the rest: a fin
        cairo_move_to(cr, -r * 0.3, y + r * 0.25);
        cairo_curve_to(cr, -r * 0.1, y - r * 0.3, r * 0.2, y - r * 0.5, r * 0.3, y - r * 0.55);
        cairo_curve_to(cr, r * 0.25, y - r * 0.2, r * 0.3, y, r * 0.3, y + r * 0.25);
        cairo_close_path(cr);
        // The only crest that uses the pet's own colour, since it serves several elements.
        p.fill(lighter(colour, 0.3));
        p.stroke(darker(colour, 0.5), r * 0.05);
    }
    p.clearPath();
}

// Draws two eyes mirrored about x = 0, at the height y.
void friendlyEyes(Painter& p, double y, double spread, double size) {
    for (int side : {-1, 1}) {
        p.circle(side * spread, y, size);
        p.fill(palette::white);
        p.stroke(palette::ink, size * 0.2);
        p.clearPath();
        // The pupil moves the same way in both eyes, so they look in one direction. Its far edge
        // reaches about 0.73 of size from the eye's centre, inside the ring.
        p.circle(side * spread + size * 0.15, y + size * 0.1, size * 0.55);
        p.fill(palette::ink);
        p.clearPath();
        p.circle(side * spread + size * 0.3, y - size * 0.15, size * 0.2);
        p.fill(palette::white);
        p.clearPath();
    }
}

// The food pets ("b_m_"): a fruit with a leaf, redder, then golden, the dearer it sells.
void fruit(Painter& p, int tier) {
    // A radius of 0.32 of the shorter side leaves room above for the leaf, whose curve reaches
    // towards 1.3 r over the centre.
    const double w = p.width(), h = p.height(), r = std::min(w, h) * 0.32;
    const Rgba skin = tier >= 3 ? palette::gold : tier == 2 ? palette::orange : palette::red;
    cairo_t* cr = p.cr();
    p.circle(w / 2, h / 2 + r * 0.15, r);
    p.shadow(std::max(1.0, r * 0.08));
    p.fillRadial(lighter(skin, 0.5), darker(skin, 0.2), w / 2 - r * 0.35, h / 2 - r * 0.3, r * 1.4);
    p.stroke(darker(skin, 0.6), std::max(1.2, r * 0.06));
    p.clearPath();
    // The leaf starts inside the fruit's upper edge and is painted after it, so it looks attached.
    cairo_move_to(cr, w / 2, h / 2 - r * 0.8);
    cairo_curve_to(cr, w / 2 + r * 0.2, h / 2 - r * 1.3, w / 2 + r * 0.8, h / 2 - r * 1.25, w / 2 + r * 0.9,
                   h / 2 - r * 1.0);
    cairo_curve_to(cr, w / 2 + r * 0.6, h / 2 - r * 0.7, w / 2 + r * 0.2, h / 2 - r * 0.7, w / 2, h / 2 - r * 0.8);
    p.fill(palette::green);
    p.stroke(palette::leaf, std::max(1.0, r * 0.05));
    p.clearPath();
    p.circle(w / 2 - r * 0.4, h / 2 - r * 0.2, r * 0.18);
    p.fill(Rgba{1, 1, 1, 0.6});
    p.clearPath();
}

}  // namespace

void drawCoin(Painter& p, const Subject& s) {
    // The margin of 2 leaves room for the part of the rim that lies outside the radius.
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2 - 2;
    if (s.frames > 1) {  // a spinning coin
        // One full turn over a phase of 0 to 1. At 0 the star faces front, at 0.25 the coin is
        // edge-on, and at 0.5 the cosine is -1, which shows the back at full width.
        coinShape(p, w / 2, h / 2, r * 0.85, std::cos(s.phase() * 2 * M_PI));
        return;
    }
    // A picture at least one and a half times as wide as high counts as a pop-up even without a
    // label; text() draws nothing for an empty string, so only the coin appears.
    if (!s.label.empty() || 2 * w >= 3 * h) {  // a "+10" pop-up: a coin and its count
        const double small = h * 0.3;
        coinShape(p, small + 1, h / 2, small, 1);
        // The count is centred between the coin and the right edge. At 60 x 40 the coin's radius
        // is 12, and the text gets a box 34 wide centred on x = 42.
        p.text(s.label, (2 * small + w) / 2, h / 2, w - 2 * small - 2, h * 0.9, palette::yellow, palette::brown, 0.1);
        return;
    }
    if (hasWord(s.style, "pile")) {  // bundles: more coins for the bigger ones
        // A number of 12 gives 3 coins; 9 would give none and is raised to 2, and 30 is cut to 7.
        const int count = std::clamp(s.number() - 9, 2, 7);
        // Three columns fill from left to right, each row 0.45 r higher, with odd coins lifted a
        // little more. Coin 4 lands in the middle column of the second row, and later coins
        // overlap earlier ones.
        for (int i = 0; i < count; ++i)
            coinShape(p, w / 2 + ((i % 3) - 1) * r * 0.45, h - r * 0.55 - (i / 3) * r * 0.45 - (i % 2) * r * 0.1,
                      r * 0.48, 1);
        return;
    }
    coinShape(p, w / 2, h / 2, r, 1);
}

void drawGem(Painter& p, const Subject&) {
    // Dividing by 2.0 keeps the half pixel of odd sizes: a width of 45 centres on 22.5.
    gemShape(p, p.width() / 2.0, p.height() / 2.0, std::min(p.width(), p.height()) / 2.0 - 2);
}

void drawPowerUp(Painter& p, const Subject& s) {
    // The margin of 3 holds the outer half of the white rim, about 2.1 when r is 47.
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2 - 3;
    const int kind = s.number(0, 5);
    const Rgba colour = powerColour(kind);
    p.circle(w / 2, h / 2, r);
    p.fillRadial(withAlpha(lighter(colour, 0.5), 0.95), withAlpha(darker(colour, 0.3), 0.95), w / 2 - r * 0.3,
                 h / 2 - r * 0.3, r * 1.3);
    p.stroke(palette::white, std::max(1.5, r * 0.09));
    p.clearPath();
    powerSymbol(p, kind, w / 2, h / 2 + r * 0.05, r * 0.8);
    // The bubble's shine.
    cairo_save(p.cr());
    cairo_translate(p.cr(), w / 2 - r * 0.4, h / 2 - r * 0.5);
    cairo_scale(p.cr(), 1, 0.55);
    p.circle(0, 0, r * 0.32);
    // Restored before the fill on purpose: cairo has already fixed the path's points, so the
    // ellipse keeps its flattened shape.
    cairo_restore(p.cr());
    p.fill(Rgba{1, 1, 1, 0.55});
    p.clearPath();
}

// A round creature in its element's colour with friendly eyes; higher tiers grow wings, a
// crown and a glow. The food pets are fruit.
void drawPet(Painter& p, const Subject& s) {
    const double w = p.width(), h = p.height();
    // The limits keep the size formula below in range, whatever number the name carries.
    const int tier = std::clamp(s.number(0, 1), 1, 6);
    // Food pets leave here, before the origin is moved, because fruit() works from the picture's
    // corner.
    if (s.name.compare(0, 4, "b_m_") == 0) {
        fruit(p, tier);
        return;
    }
    const Rgba colour = elementColour(s.name);
    const bool king = s.name.compare(0, 7, "b_boss_") == 0;
    // From 0.28 of the shorter side at tier 1 to 0.38 at tier 6, so 28 to 38 pixels in a picture
    // of 100.
    const double r = std::min(w, h) * (0.26 + 0.02 * tier);
    cairo_t* cr = p.cr();
    cairo_save(cr);
    // The body sits a little below the middle to leave room for the crest and the crown.
    cairo_translate(cr, w / 2, h / 2 + r * 0.15);
    if (tier >= 5 || king) {
        p.circle(0, 0, r * 1.55);
        // The glow fades to zero alpha exactly at the circle's edge, so no outline shows.
        p.fillRadial(withAlpha(lighter(colour, 0.5), 0.6), withAlpha(colour, 0), 0, 0, r * 1.55);
        p.clearPath();
    }
    if (tier >= 3 || king) {
        for (int side : {-1, 1}) {
            // The wings start inside the body's circle and are painted before it, which hides
            // their roots.
            cairo_move_to(cr, side * r * 0.6, -r * 0.2);
            cairo_curve_to(cr, side * r * 1.5, -r * 1.0, side * r * 1.7, -r * 0.1, side * r * 1.0, r * 0.35);
            cairo_close_path(cr);
        }
        p.fill(withAlpha(palette::white, 0.85));
        p.stroke(darker(colour, 0.4), std::max(1.0, r * 0.06));
        p.clearPath();
    }
    if (tier >= 2) crest(p, s.name, colour, r);
    p.circle(0, 0, r);
    p.shadow(std::max(1.0, r * 0.08));
    p.fillRadial(lighter(colour, 0.55), darker(colour, 0.15), -r * 0.35, -r * 0.4, r * 1.4);
    p.stroke(darker(colour, 0.6), std::max(1.2, r * 0.07));
    p.clearPath();
    friendlyEyes(p, -r * 0.12, r * 0.38, r * 0.24);
    // With y pointing down, these angles trace the lower part of the circle, a smile. friendlyEyes
    // leaves no path, so no stray line leads into the arc.
    cairo_arc(cr, 0, r * 0.3, r * 0.2, 0.15 * M_PI, 0.85 * M_PI);
    p.stroke(palette::ink, std::max(1.0, r * 0.07));
    p.clearPath();
    for (int side : {-1, 1}) {
        p.circle(side * r * 0.62, r * 0.28, r * 0.13);
        p.fill(withAlpha(palette::pink, 0.7));
        p.clearPath();
    }
    if (tier >= 4 || king) {
        // The crown rises to clear the crest that tier 2 and up wear; a king of tier 1 has none,
        // so its crown sits lower, on the head.
        const double y = -r * (tier >= 2 ? 1.15 : 0.95);
        cairo_move_to(cr, -r * 0.4, y + r * 0.25);
        cairo_line_to(cr, -r * 0.45, y - r * 0.2);
        cairo_line_to(cr, -r * 0.2, y);
        cairo_line_to(cr, 0, y - r * 0.3);
        cairo_line_to(cr, r * 0.2, y);
        cairo_line_to(cr, r * 0.45, y - r * 0.2);
        cairo_line_to(cr, r * 0.4, y + r * 0.25);
        cairo_close_path(cr);
        glossyFill(p, palette::gold, y - r * 0.3, y + r * 0.25, std::max(1.0, r * 0.05));
        p.clearPath();
    }
    cairo_restore(cr);
}

}  // namespace assets
