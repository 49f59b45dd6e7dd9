// The craft: the seven heroes (bodies and portraits), the enemies by kind, their badges and
// the bosses. Heroes fly up and look clean; enemies face down at them, with claws and red
// eyes; bosses are big, spiked and armoured.
#include <algorithm>
#include <cmath>

#include "DrawKit.h"
#include "Drawers.h"

namespace assets {

namespace {

struct HeroLook {
    // The body colour paints the hull, the accent the wings and the stripe.
    Rgba body, accent;
    // Design units with y pointing down, so a tipY below rootY in value puts the tips nearer the
    // nose, as in the second look.
    double span, tipY, rootY;  // wing tip reach and height, wing root height
};

const HeroLook& heroLook(int hero) {
    static const HeroLook looks[] = {
        {hex(0xD7263D), hex(0x1F4FBF), 44, 18, -6},  // delta fighter
        {hex(0xC81E2C), hex(0x141C40), 40, -8, 8},   // forward-swept
        {hex(0xF2C12E), hex(0x1C2C63), 38, 14, -2},  // claws at the nose
        {hex(0x3A3F4B), hex(0xF2C12E), 46, 6, -4},   // bat wings
        {hex(0x2B59C3), hex(0xE8383D), 36, 16, 0},   // star disc
        {hex(0x3FAF3F), hex(0x6A2C91), 34, 10, 2},   // broad and heavy
        {hex(0xB8C4D6), hex(0xC8102E), 40, 12, -2},  // hammer nose
    };
    // Numbers out of range take the nearest look: 0 gives the first and 9 the seventh.
    return looks[std::clamp(hero, 1, 7) - 1];
}

// Design units: a 100-unit box centred on the picture.
void designBox(Painter& p, double cx, double cy, double size) {
    // Moves the origin to the centre and then scales, so a size of 96 makes one unit 0.96 pixels.
    // The change stays in force, so callers wrap it in cairo_save and cairo_restore.
    cairo_translate(p.cr(), cx, cy);
    cairo_scale(p.cr(), size / 100, size / 100);
}

void mirrored(cairo_t* cr, const double (*points)[2], int count) {
    // Takes the right half of an outline, walks it forwards and then backwards with x negated, so
    // 4 points make a closed shape of 8 corners. The new sub-path keeps the first line from
    // joining on to an earlier shape. The count has to match the array.
    cairo_new_sub_path(cr);
    for (int i = 0; i < count; ++i) cairo_line_to(cr, points[i][0], points[i][1]);
    for (int i = count - 1; i >= 0; --i) cairo_line_to(cr, -points[i][0], points[i][1]);
    cairo_close_path(cr);
}

void flame(Painter& p, double y, double length, double width) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -width, y);
    cairo_curve_to(cr, -width, y + length * 0.5, -width * 0.2, y + length * 0.8, 0, y + length);
    cairo_curve_to(cr, width * 0.2, y + length * 0.8, width, y + length * 0.5, width, y);
    cairo_close_path(cr);
    // Fades from white at the nozzle to fully transparent orange at the tip, so the flame has no
    // hard end. The cyan core below is half as wide and reaches 60% of the length.
    p.fillVertical(Rgba{1, 1, 1, 1}, withAlpha(palette::orange, 0), y, y + length);
    p.clearPath();
    cairo_move_to(cr, -width * 0.5, y);
    cairo_curve_to(cr, -width * 0.5, y + length * 0.4, 0, y + length * 0.6, 0, y + length * 0.6);
    cairo_curve_to(cr, 0, y + length * 0.6, width * 0.5, y + length * 0.4, width * 0.5, y);
    cairo_close_path(cr);
    p.fill(withAlpha(palette::cyan, 0.9));
    p.clearPath();
}

// A hero's craft in design units, nose up; `phase` flickers the engine.
void heroCraft(Painter& p, int hero, double phase) {
    cairo_t* cr = p.cr();
    const HeroLook& look = heroLook(hero);
    // Gives 0.6 to 1.0 and swings three times as phase goes from 0 to 1, so the flame is between
    // 10.8 and 18 units long. The parts that follow are painted back to front, and moving one
    // changes what it covers.
    const double flicker = 0.8 + 0.2 * std::sin(phase * 2 * M_PI * 3);
    flame(p, 28, 18 * flicker, 7);
    if (hero == 5) {  // the disc behind the craft
        p.circle(0, 2, 30);
        glossyFill(p, look.accent, -28, 32, 2.5);
        p.clearPath();
        p.circle(0, 2, 22);
        p.fill(palette::white);
        p.clearPath();
        p.star(0, 2, 16, 6.5, 5);
        p.fill(look.body);
        p.clearPath();
    }
    // Wings.
    const double wing[][2] = {{6, look.rootY - 10}, {look.span, look.tipY}, {look.span - 4, look.tipY + 10}, {6, 24}};
    // The four points are root front, tip front, tip back and root back. For hero 1 the right wing
    // runs (6, -16), (44, 18), (40, 28), (6, 24).
    mirrored(cr, wing, 4);
    if (hero == 4) {  // scalloped bat edge
        // Drops the plain wing built above; otherwise both outlines would be filled together.
        cairo_new_path(cr);
        const double bat[][2] = {{6, -14}, {46, 2}, {40, 18}, {30, 12}, {22, 22}, {12, 16}, {6, 26}};
        mirrored(cr, bat, 7);
    }
    p.shadow(3, 0.3);
    glossyFill(p, look.accent, look.tipY - 20, 30, 2.5);
    p.clearPath();
    if (hero == 6) {  // fists at the wing tips
        // The fists sit just inside the tips: a span of 34 and a tipY of 10 put them at x = 32 and
        // -32, y = 14.
        for (int side : {-1, 1}) {
            p.circle(side * (look.span - 2), look.tipY + 4, 8);
            glossyFill(p, look.body, look.tipY - 4, look.tipY + 12, 2);
            p.clearPath();
        }
    }
    // Body.
    const double width = hero == 6 ? 13 : 10;
    // The nose is at y = -46 and the tail at 30. The hull hides the inner ends of the wings, which
    // start at x = 6.
    cairo_move_to(cr, 0, -46);
    cairo_curve_to(cr, width, -34, width, -4, width * 0.8, 30);
    cairo_line_to(cr, -width * 0.8, 30);
    cairo_curve_to(cr, -width, -4, -width, -34, 0, -46);
    cairo_close_path(cr);
    p.shadow(3, 0.3);
    glossyFill(p, look.body, -46, 30, 2.5);
    p.clearPath();
    if (hero == 3) {  // three claws ahead of the nose
        // The bases stand 5 apart and the points 7 apart, so the claws fan out. All three form one
        // path and are painted in one go.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, i * 5 - 1.5, -30);
            cairo_line_to(cr, i * 7, -49);
            cairo_line_to(cr, i * 5 + 1.5, -30);
            cairo_close_path(cr);
        }
        p.fill(palette::white);
        p.stroke(palette::slate, 1);
        p.clearPath();
    }
    if (hero == 7) {  // hammer head and bolts
        // Covers the tip of the nose, so it has to follow the body. The bolt is drawn on the left
        // wing only.
        p.roundedRect(-13, -50, 26, 12, 3);
        glossyFill(p, palette::grey, -50, -38, 2);
        p.clearPath();
        cairo_move_to(cr, -22, 4);
        cairo_line_to(cr, -30, 12);
        cairo_line_to(cr, -25, 12);
        cairo_line_to(cr, -32, 22);
        p.stroke(palette::yellow, 2.5);
        p.clearPath();
    }
    if (hero == 2) {  // web lines
        for (double y : {-20.0, -6.0, 8.0}) {
            cairo_move_to(cr, -9, y);
            cairo_curve_to(cr, -3, y + 4, 3, y + 4, 9, y);
        }
        cairo_move_to(cr, 0, -40);
        cairo_line_to(cr, 0, 28);
        p.stroke(withAlpha(palette::ink, 0.8), 1);
        p.clearPath();
    }
    // Stripe and canopy.
    p.roundedRect(-3, 0, 6, 26, 3);
    p.fill(look.accent);
    p.clearPath();
    // A circle drawn under a 1 by 1.9 scale becomes an ellipse, 5 by 9.5 in half-axes. Cairo keeps
    // the path through the restore, and stroking after it gives an outline of even width.
    cairo_save(cr);
    cairo_translate(cr, 0, -20);
    cairo_scale(cr, 1, 1.9);
    p.circle(0, 0, 5);
    cairo_restore(cr);
    p.fillVertical(palette::white, palette::blue, -30, -10);
    p.stroke(palette::ink, 1.5);
    p.clearPath();
}

Rgba enemyColour(int kind) {
    static const Rgba hues[] = {hex(0xD0312D), hex(0x8C3BC9), hex(0xE0407E), hex(0x6BAA1F),
                                hex(0xE46A1B), hex(0x9E1B4F), hex(0x5B3BC9)};
    // Kinds five apart share a body plan, and the index moves on by 16, or 2 of the 7 hues: kind 1
    // takes index 3 and kind 6 index 5. The kind must not be negative.
    return hues[(kind * 3 + kind / 5) % 7];
}

void angryEyes(Painter& p, double y, double spread, double size) {
    cairo_t* cr = p.cr();
    for (int side : {-1, 1}) {
        p.circle(side * spread, y, size);
        p.fill(palette::yellow);
        p.stroke(palette::ink, 1.5);
        p.clearPath();
        p.circle(side * spread, y + size * 0.15, size * 0.5);
        p.fill(palette::crimson);
        p.clearPath();
        // The outer end of each brow is higher than the inner one, which makes the frown. With
        // spread 10 and size 6.5 it runs from x = 18.45 in to 2.85.
        cairo_move_to(cr, side * (spread + size * 1.3), y - size * 1.4);
        cairo_line_to(cr, side * (spread - size * 1.1), y - size * 0.4);
        p.stroke(palette::ink, size * 0.55);
        p.clearPath();
    }
}

void fangs(Painter& p, double y, double spread, double length) {
    cairo_t* cr = p.cr();
    for (int side : {-1, 1}) {
        // Both triangles go into one path, each 5 wide at the top and centred on its side's
        // spread.
        cairo_move_to(cr, side * spread - 2.5, y);
        cairo_line_to(cr, side * spread, y + length);
        cairo_line_to(cr, side * spread + 2.5, y);
        cairo_close_path(cr);
    }
    p.fill(palette::white);
    p.stroke(palette::ink, 1);
    p.clearPath();
}

// An enemy in design units, facing down at the hero; five body plans.
void enemyBody(Painter& p, int kind, const Rgba colour) {
    cairo_t* cr = p.cr();
    // Kinds 1 to 5 give plans 0 to 4 and kind 6 starts again at 0. Above 100 the plan counts from
    // 101 and selects a special.
    const int plan = kind > 100 ? kind - 101 : (kind - 1) % 5;
    if (kind > 100) {
        // Specials: a bomb that clears its line, an armoured wall, a treasure bug.
        const Rgba shell = plan == 0 ? palette::ink : plan == 1 ? palette::slate : palette::gold;
        p.circle(0, 0, 34);
        p.shadow(3);
        glossyFill(p, shell, -34, 34, 3);
        p.clearPath();
        for (int i = 0; i < 8; ++i) {
            // Eight small three-pointed stars stand every 45 degrees on the rim of the shell, each
            // turned along with its angle.
            const double a = i * M_PI / 4;
            p.star(std::cos(a) * 34, std::sin(a) * 34, 9, 4, 3, a + M_PI / 2);
        }
        p.fill(plan == 0 ? palette::yellow : plan == 1 ? palette::grey : palette::orange);
        p.stroke(palette::ink, 1.5);
        p.clearPath();
        angryEyes(p, -4, 12, 7);
        fangs(p, 14, 6, 9);
        return;
    }
    if (plan == 0) {  // crab: claws forward and down
        // Every plan paints its limbs first and then leaves the main body as an unpainted path,
        // which the shared code after the chain fills. A new plan has to do the same.
        for (int side : {-1, 1}) {
            for (int leg = 0; leg < 3; ++leg) {
                cairo_move_to(cr, side * 18, -8 + leg * 8);
                cairo_line_to(cr, side * 38, -16 + leg * 10);
                cairo_line_to(cr, side * 42, -4 + leg * 10);
            }
            p.stroke(darker(colour, 0.3), 3.5);
            p.clearPath();
            cairo_move_to(cr, side * 16, 14);
            cairo_curve_to(cr, side * 34, 22, side * 40, 34, side * 30, 44);
            cairo_line_to(cr, side * 24, 34);
            cairo_line_to(cr, side * 18, 42);
            cairo_curve_to(cr, side * 14, 30, side * 10, 22, side * 16, 14);
            glossyFill(p, lighter(colour, 0.1), 14, 44, 2);
            p.clearPath();
        }
        cairo_save(cr);
        // Flattens the circle to about 20 units half-height; the path outlives the restore.
        cairo_scale(cr, 1, 0.78);
        p.circle(0, 0, 26);
        cairo_restore(cr);
    } else if (plan == 1) {  // squid: dome and tentacles
        // Five tentacles hang from under the dome and spread from 8 units apart at the root to 13
        // at the tip.
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, i * 8, 8);
            cairo_curve_to(cr, i * 10 - 6, 24, i * 12 + 6, 34, i * 13, 46);
        }
        p.stroke(darker(colour, 0.2), 5);
        p.clearPath();
        cairo_move_to(cr, -28, 12);
        cairo_curve_to(cr, -30, -34, 30, -34, 28, 12);
        cairo_close_path(cr);
    } else if (plan == 2) {  // beetle: split shell, mandibles
        for (int side : {-1, 1}) {
            cairo_move_to(cr, side * 8, 26);
            cairo_curve_to(cr, side * 20, 36, side * 12, 46, side * 4, 44);
            p.stroke(palette::ink, 4);
            p.clearPath();
        }
        cairo_save(cr);
        // Narrows the shell to 27.2 units on each side while its half-height stays 32.
        cairo_scale(cr, 0.85, 1);
        p.circle(0, -2, 32);
        cairo_restore(cr);
    } else if (plan == 3) {  // spiked ball
        p.star(0, 0, 44, 28, 10, M_PI / 10);
    } else {  // bat: spread wings, fangs
        const double wing[][2] = {{8, -12}, {44, -26}, {40, -4}, {46, 10}, {30, 6}, {24, 22}, {8, 14}};
        // The wings are painted and cleared before the round body is laid down, so they stay
        // behind it.
        mirrored(cr, wing, 7);
        p.shadow(3);
        glossyFill(p, darker(colour, 0.25), -26, 22, 2);
        p.clearPath();
        p.circle(0, 0, 20);
    }
    // Paints the body path left by the chosen plan; the face goes on top of it.
    p.shadow(3);
    glossyFill(p, colour, -30, 34, 2.5);
    p.clearPath();
    // On the spiked ball the spread is almost zero, so the two eyes fall together into one large
    // eye and the brows cross above its centre.
    angryEyes(p, plan == 3 ? 0 : -2, plan == 3 ? 0.01 : 10, plan == 3 ? 11 : 6.5);
    fangs(p, plan == 1 ? 12 : 12, 6, 8);
}

// The second frame of a strip is the body struck: washed white.
void struck(Painter& p) {
    cairo_save(p.cr());
    cairo_identity_matrix(p.cr());
    // ATOP paints only where the picture already has coverage, so the transparent surround stays
    // clear. An opaque channel of 0.2 becomes 0.2 * 0.4 + 0.6 = 0.68.
    cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(p.cr(), 1, 1, 1, 0.6);
    cairo_paint(p.cr());
    cairo_restore(p.cr());
}

void bossBody(Painter& p, int look) {
    cairo_t* cr = p.cr();
    static const Rgba hues[] = {hex(0x8E1330), hex(0x5B1E8A), hex(0x1F6B3A), hex(0x1C3C8A), hex(0x8A4A12)};
    // Hues repeat every 5 looks and spike counts every 4, so from look 1 on a combination returns
    // after 20. Look 1 has 12 spikes and look 6 has the same hue with 14.
    const Rgba colour = hues[(std::max(1, look) - 1) % 5];
    const int spikes = 5 + look % 4;
    // Spikes round the hull, longest at the front (down).
    for (int i = 0; i < spikes * 2; ++i) {
        // Spaces the spikes evenly round the full turn, with straight down midway between two of
        // them. The reach goes from nearly 50 at the bottom to just over 42 at the top. Their
        // bases lie 30 from the centre, where the hull covers them.
        const double a = M_PI / 2 + (i - spikes + 0.5) * M_PI / spikes;
        const double reach = 46 + 4 * std::cos(a - M_PI / 2);
        cairo_move_to(cr, std::cos(a - 0.12) * 30, std::sin(a - 0.12) * 30);
        cairo_line_to(cr, std::cos(a) * reach, std::sin(a) * reach);
        cairo_line_to(cr, std::cos(a + 0.12) * 30, std::sin(a + 0.12) * 30);
        cairo_close_path(cr);
    }
    glossyFill(p, palette::grey, -48, 48, 1.5);
    p.clearPath();
    // Cannons at the sides.
    for (int side : {-1, 1}) {
        // The barrels span 34 to 46 units from the middle; the hull is drawn later and overlaps
        // their inner edge.
        p.roundedRect(side * 40 - 6, -6, 12, 30, 4);
        glossyFill(p, palette::slate, -6, 24, 1.5);
        p.clearPath();
    }
    // Armoured hull.
    const double hull[][2] = {{14, -40}, {36, -20}, {38, 10}, {20, 34}, {8, 40}};
    mirrored(cr, hull, 5);
    p.shadow(4, 0.4);
    glossyFill(p, colour, -40, 40, 3);
    p.clearPath();
    const double plate[][2] = {{8, -32}, {24, -16}, {22, 4}, {6, 12}};
    mirrored(cr, plate, 4);
    // The plate is slightly transparent, so the shading of the hull shows through.
    p.fill(withAlpha(lighter(colour, 0.25), 0.8));
    p.stroke(darker(colour, 0.6), 1.5);
    p.clearPath();
    // Core, eyes and teeth.
    p.circle(0, -14, 7);
    p.fillRadial(palette::yellow, palette::red, 0, -14, 7);
    p.clearPath();
    angryEyes(p, 8, 13, 7);
    // Seven teeth stand 4 units apart, each 4 wide at the top, so they touch.
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, i * 4 - 2, 24);
        cairo_line_to(cr, i * 4, 32);
        cairo_line_to(cr, i * 4 + 2, 24);
        cairo_close_path(cr);
    }
    p.fill(palette::white);
    p.stroke(palette::ink, 0.8);
    p.clearPath();
}

}  // namespace

void drawHero(Painter& p, const Subject& s) {
    cairo_save(p.cr());
    // The craft sits 4% of the height above the middle, and its 100 units take 98% of the shorter
    // side.
    designBox(p, p.width() / 2.0, p.height() / 2.0 - p.height() * 0.04, std::min(p.width(), p.height()) * 0.98);
    heroCraft(p, s.number(0, 1), s.phase());
    cairo_restore(p.cr());
}

void drawPortrait(Painter& p, const Subject& s) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2 - 3;
    const HeroLook& look = heroLook(s.number(0, 1));
    // A wide card keeps the craft at its left, clear of what the screen puts on its right.
    const bool card = 2 * w >= 3 * h;
    if (card)
        p.roundedRect(3, 3, w - 6, h - 6, h * 0.2);
    else
        p.circle(w / 2, h / 2, r);
    p.fillRadial(lighter(look.body, 0.35), darker(look.body, 0.5), w / 2, h * 0.4, std::max(w, h) * 0.6);
    // The darker stroke is the wider one and goes first: at r = 100 it is 10 wide with a line of 4
    // on top, which leaves dark borders.
    p.stroke(darker(palette::rim, 0.4), std::max(2.0, r * 0.1));
    p.stroke(palette::rim, std::max(1.0, r * 0.04));
    p.clearPath();
    cairo_save(p.cr());
    // On a 300x200 card the craft is centred at x = 140 and its box is 156 wide, from 62 to 218.
    designBox(p, card ? h * 0.7 : w / 2, h / 2, std::min(w, h) * 0.78);
    // A fixed phase makes the portrait a still; at 0.25 the flicker is at its lowest, 0.6.
    heroCraft(p, s.number(0, 1), 0.25);
    cairo_restore(p.cr());
}

void drawEnemy(Painter& p, const Subject& s) {
    const int kind = s.number(0, 1);
    cairo_save(p.cr());
    designBox(p, p.width() / 2.0, p.height() / 2.0, std::min(p.width(), p.height()) * 0.96);
    enemyBody(p, kind, enemyColour(kind));
    cairo_restore(p.cr());
    // Frames count from 0, so 1 is the second. The wash comes last to cover the face as well as
    // the body.
    if (s.frame == 1) struck(p);
}

// A rank badge worn over an enemy's body: chevrons under it, one more each rank.
void drawBadge(Painter& p, const Subject& s) {
    const double w = p.width(), h = p.height();
    const int rank = s.number();
    const Rgba colour = rank % 2 ? palette::yellow : palette::cyan;
    // Draws rank % 4 + 1 chevrons: rank 3 has four yellow ones and rank 4 is back to a single cyan
    // one.
    for (int i = 0; i <= rank % 4; ++i) {
        // Each further chevron sits higher: at h = 100 the points are at 90, 83, 76 and 69.
        const double y = h * 0.9 - i * h * 0.07;
        cairo_move_to(p.cr(), w * 0.4, y - h * 0.05);
        cairo_line_to(p.cr(), w * 0.5, y);
        cairo_line_to(p.cr(), w * 0.6, y - h * 0.05);
        p.stroke(palette::ink, h * 0.06);
        p.stroke(colour, h * 0.03);
        p.clearPath();
    }
}

void drawBoss(Painter& p, const Subject& s) {
    cairo_save(p.cr());
    designBox(p, p.width() / 2.0, p.height() / 2.0, std::min(p.width(), p.height()) * 0.98);
    // The same number sets both the hue and the spikes, so frames of one strip show the same boss.
    bossBody(p, s.number(0, 1));
    cairo_restore(p.cr());
    if (s.frame == 1) struck(p);
}

}  // namespace assets
