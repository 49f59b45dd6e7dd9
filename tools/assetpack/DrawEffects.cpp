// Shots and effects: bolts, orbs and beams; explosions, rings, rays, sparks, flames and the
// other short animations. Effects glow on transparency and change from frame to frame.
#include <algorithm>
#include <cmath>

#include "DrawKit.h"
#include "Drawers.h"

namespace assets {

namespace {

// Tiers below 1 count as 1, and the six colours come round again: tier 6 is purple, tier 7 is cyan
// once more.
Rgba shotColour(int tier) {
    static const Rgba tiers[] = {palette::cyan,   palette::green, palette::yellow,
                                 palette::orange, palette::pink,  palette::purple};
    return tiers[(std::max(1, tier) - 1) % 6];
}

// A glow: the colour at the centre fading to nothing at the radius.
void glow(Painter& p, double cx, double cy, double r, Rgba colour, double alpha = 1) {
    p.circle(cx, cy, r);
    p.fillRadial(withAlpha(lighter(colour, 0.6), alpha), withAlpha(colour, 0), cx, cy, r);
    // The Painter's fills leave the path in place, which the fill-then-stroke pairs below rely on.
    // The circle has to be cleared here, or it would join whatever shape the caller builds next.
    p.clearPath();
}

void explosion(Painter& p, double t, Dice& dice) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2;
    // The square root makes the blast jump open and then slow down, while the squared fade holds
    // on and drops late. At t 0.25 it has 0.625 of its full radius and still 0.94 of its strength;
    // at t 1 it is full size and wholly transparent.
    const double grow = 0.25 + 0.75 * std::sqrt(t), fade = 1 - t * t;
    glow(p, w / 2, h / 2, r * grow, palette::orange, fade);
    p.circle(w / 2, h / 2, r * 0.55 * grow);
    p.fillRadial(withAlpha(palette::white, fade), withAlpha(palette::yellow, 0.6 * fade), w / 2, h / 2,
                 r * 0.55 * grow);
    p.clearPath();
    for (int i = 0; i < 10; ++i) {
        // The dice are rolled the same number of times whatever t is, so with one seed a spark
        // keeps its direction and its share of the radius, and simply flies outwards as the blast
        // grows. It shrinks on the way, from 0.084 of r to 0.014.
        const double a = dice.range(0, 2 * M_PI), d = r * grow * dice.range(0.5, 0.95);
        p.circle(w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, r * 0.07 * (1.2 - t));
        p.fill(withAlpha(i % 2 ? palette::red : palette::yellow, fade));
        p.clearPath();
    }
}

// Two animations share this code. The plain ring widens from 0.35 to 0.95 of r while it fades to
// nothing; the dashed one keeps its size and strength, and its dashes run round it.
void ring(Painter& p, double t, Rgba colour, bool dashed) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2 - 3;
    cairo_t* cr = p.cr();
    if (dashed) {
        const double dash[] = {r * 0.35, r * 0.2};
        // One dash and gap measure 0.55 r, and the offset moves 1.1 r over a cycle, exactly two of
        // them, so the last frame runs into the first without a jump. Change the dash lengths and
        // this factor together.
        cairo_set_dash(cr, dash, 2, -t * r * 1.1);
    }
    p.circle(w / 2, h / 2, r * (dashed ? 0.95 : 0.35 + 0.6 * t));
    p.stroke(withAlpha(colour, dashed ? 0.5 : 0.6 * (1 - t)), std::max(2.0, r * 0.16));
    p.stroke(withAlpha(palette::white, dashed ? 0.8 : 0.9 * (1 - t)), std::max(1.0, r * 0.05));
    // The dash pattern belongs to the cairo context, not to the path, so it must be switched off
    // or later strokes would come out dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    p.clearPath();
}

void rays(Painter& p, double t, Rgba colour) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2;
    cairo_t* cr = p.cr();
    for (int i = 0; i < 12; ++i) {
        // Twelve wedges stand 30 degrees apart and a cycle turns them by 30 degrees, so at t 1
        // each has reached its neighbour's place and the loop closes.
        const double a = i * M_PI / 6 + t * M_PI / 6;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_arc(cr, w / 2, h / 2, r, a - 0.12, a + 0.12);
        cairo_close_path(cr);
    }
    cairo_pattern_t* fade = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(fade, 0.4, colour.r, colour.g, colour.b, 0.6);
    cairo_pattern_add_color_stop_rgba(fade, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, fade);
    // All twelve wedges are one path under one gradient, white at the centre and clear at the rim.
    // Plain cairo_fill drops the path, so the glow that follows starts with an empty one.
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    glow(p, w / 2, h / 2, r * 0.45, colour, 0.8);
}

void sparkle(Painter& p, double t, Rgba colour) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2 - 1;
    // Full size at t 0 and t 1, one fifth at t 0.5. Even then the points reach 0.2 r, just beyond
    // the star's fixed 0.18 r waist, so it keeps its shape.
    const double pulse = 0.6 + 0.4 * std::cos(t * 2 * M_PI);
    glow(p, w / 2, h / 2, r * 0.8, colour, 0.6 * pulse);
    // A quarter turn brings a four-pointed star back onto itself, so that much per cycle is enough
    // for a smooth loop.
    p.star(w / 2, h / 2, r * pulse, r * 0.18, 4, t * M_PI / 2);
    p.fill(withAlpha(palette::white, 0.95));
    p.clearPath();
}

void spinner(Painter& p, double t) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2;
    for (int i = 0; i < 12; ++i) {
        // The dots turn towards growing angles, so dot 11, the whitest with alpha 0.94, leads and
        // the fainter ones trail behind it down to dot 0 at 0.25.
        const double a = i * M_PI / 6 + t * 2 * M_PI, fade = double((i + 12) % 12) / 12;
        p.circle(w / 2 + std::cos(a) * r * 0.7, h / 2 + std::sin(a) * r * 0.7, r * 0.11);
        p.fill(withAlpha(mix(palette::blue, palette::white, fade), 0.25 + 0.75 * fade));
        p.clearPath();
    }
}

void flameTrail(Painter& p, double t, Rgba colour) {
    const double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    // Only the lower control points and the tip take the sway, up to 6% of the width either way.
    // The top edge stays still, so the flame looks fixed to whatever it streams from.
    const double sway = std::sin(t * 2 * M_PI) * w * 0.06;
    cairo_move_to(cr, w * 0.2, 0);
    cairo_curve_to(cr, w * 0.15, h * 0.4, w * 0.4 + sway, h * 0.7, w / 2 + sway, h);
    cairo_curve_to(cr, w * 0.6 + sway, h * 0.7, w * 0.85, h * 0.4, w * 0.8, 0);
    cairo_close_path(cr);
    p.fillVertical(withAlpha(palette::white, 0.95), withAlpha(colour, 0), 0, h);
    p.clearPath();
    // The inner flame ends at 60% of the height and bends by the same sway, which keeps it inside
    // the outer one. It runs from white to cyan whatever colour the style names.
    cairo_move_to(cr, w * 0.35, 0);
    cairo_curve_to(cr, w * 0.35, h * 0.3, w / 2 + sway, h * 0.5, w / 2 + sway, h * 0.6);
    cairo_curve_to(cr, w / 2 + sway, h * 0.5, w * 0.65, h * 0.3, w * 0.65, 0);
    cairo_close_path(cr);
    p.fillVertical(withAlpha(palette::white, 1), withAlpha(palette::cyan, 0), 0, h * 0.6);
    p.clearPath();
}

void bow(Painter& p, double t) {
    const double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    cairo_move_to(cr, w * 0.08, h * 0.75);
    // The ends stay put while the control points rise from 0.1 h to 0.05 h. A curve covers three
    // quarters of that, so its crown lifts by just under 4% of the height.
    cairo_curve_to(cr, w * 0.2, h * (0.1 - 0.05 * t), w * 0.8, h * (0.1 - 0.05 * t), w * 0.92, h * 0.75);
    // The wide cyan stroke goes first and the narrow white one over it on the same path, leaving a
    // coloured fringe on both sides of a bright core.
    p.stroke(withAlpha(palette::cyan, 0.5), h * 0.12);
    p.stroke(withAlpha(palette::white, 0.9), h * 0.04);
    p.clearPath();
}

void stone(Painter& p, double t, Dice& dice) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) * 0.32;
    cairo_t* cr = p.cr();
    // It falls: the flames stream up behind it.
    cairo_move_to(cr, w / 2 - r * 0.8, h * 0.62);
    cairo_curve_to(cr, w / 2 - r * 0.7, h * 0.3, w / 2 - r * 0.1 * std::sin(t * 6 * M_PI), h * 0.1, w / 2, 0);
    cairo_curve_to(cr, w / 2 + r * 0.1, h * 0.1, w / 2 + r * 0.7, h * 0.3, w / 2 + r * 0.8, h * 0.62);
    cairo_close_path(cr);
    p.fillVertical(withAlpha(palette::red, 0), withAlpha(palette::orange, 0.9), 0, h * 0.62);
    p.clearPath();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.64);
    // The rock is drawn about the origin of turned axes, so its outline, shading and pits all spin
    // together. With one seed the dice give the same rock at any t, and one cycle is one full
    // turn.
    cairo_rotate(cr, t * 2 * M_PI);
    cairo_new_sub_path(cr);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9, d = r * dice.range(0.8, 1.05);
        cairo_line_to(cr, std::cos(a) * d, std::sin(a) * d);
    }
    cairo_close_path(cr);
    p.shadow(2);
    p.fillRadial(hex(0xA08868), hex(0x4A3A2E), -r * 0.3, -r * 0.3, r * 1.3);
    p.stroke(hex(0x2A1E16), 2);
    p.clearPath();
    for (int i = 0; i < 3; ++i) {
        p.circle(dice.range(-r, r) * 0.5, dice.range(-r, r) * 0.5, r * 0.14);
        p.fill(hex(0x3A2E24));
        p.clearPath();
    }
    cairo_restore(cr);
}

void warning(Painter& p, double t) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2 - 3;
    // Five whole blinks fit in a cycle, so it loops. The strength swings between 0.1 and 1, so the
    // sign dims without going out.
    const double on = 0.55 + 0.45 * std::cos(t * 5 * 2 * M_PI + 0.3);
    cairo_t* cr = p.cr();
    cairo_move_to(cr, w / 2, h / 2 - r);
    cairo_line_to(cr, w / 2 + r, h / 2 + r * 0.8);
    cairo_line_to(cr, w / 2 - r, h / 2 + r * 0.8);
    cairo_close_path(cr);
    p.fill(withAlpha(palette::red, on));
    p.stroke(withAlpha(palette::yellow, on), 3);
    p.clearPath();
    // The triangle reaches r above the middle and 0.8 r below it, which puts its centre of gravity
    // 0.2 r down; the mark sits there to look centred. Its outline colour is fully transparent.
    p.text("!", w / 2, h / 2 + r * 0.2, r, r * 0.9, withAlpha(palette::white, on), Rgba{0, 0, 0, 0});
}

void sweep(Painter& p, double t, bool vertical) {
    const double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    if (vertical) {  // a band of light across the whole width, pulsing
        // The band starts and ends a cycle at nothing and peaks halfway, so it can repeat without
        // a jump.
        const double on = std::sin(t * M_PI);
        cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 0.8, on);
        cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 1, 0);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, band);
        cairo_fill(cr);
        cairo_pattern_destroy(band);
        return;
    }
    // A slanted shine crossing from left to right.
    const double x = w * (0.02 + 0.96 * t);
    // The strip is 0.18 w wide at top and bottom and leans by 0.13 w. At t 0.5 it covers 0.5 to
    // 0.68 of the width at the top and 0.37 to 0.55 at the bottom; near t 0 and t 1 the picture's
    // edge cuts it.
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + w * 0.18, 0);
    cairo_line_to(cr, x + w * 0.05, h);
    cairo_line_to(cr, x - w * 0.13, h);
    cairo_close_path(cr);
    p.fill(Rgba{1, 1, 1, 0.55});
    p.clearPath();
}

void flash(Painter& p, Rgba colour, double alpha) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    // The rim keeps 0.3 of the centre's strength, so the whole picture lights up: an alpha of 0.7
    // falls to 0.21, and the faint 0.35 to about 0.1.
    p.fillRadial(withAlpha(colour, alpha), withAlpha(colour, alpha * 0.3), w / 2, h / 2, std::max(w, h) * 0.7);
    p.clearPath();
}

void beam(Painter& p, Rgba colour) {
    const double w = p.width(), h = p.height();
    // The colours change only across the width, so every row is the same and the beam can be
    // stretched or repeated along its length.
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(across, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.3, colour.r, colour.g, colour.b, 0.55);
    cairo_pattern_add_color_stop_rgba(across, 0.5, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(across, 0.7, colour.r, colour.g, colour.b, 0.55);
    cairo_pattern_add_color_stop_rgba(across, 1, colour.r, colour.g, colour.b, 0);
    cairo_rectangle(p.cr(), 0, 0, w, h);
    cairo_set_source(p.cr(), across);
    cairo_fill(p.cr());
    cairo_pattern_destroy(across);
}

// A wave front: a bright band round the picture's edge, its middle clear. The game flies the
// picture up and blows it up twenty times, and leaves it there, so the middle must stay clear.
void wave(Painter& p, Rgba colour) {
    const double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // In these axes the picture runs from -1 to 1 both ways, so the unit circle becomes an ellipse
    // that fits it. The gradient has to be set as source before the restore, since cairo fixes it
    // to the axes in force at that moment.
    cairo_scale(cr, w / 2, h / 2);
    // Below 0.55 the first stop's zero alpha carries on inwards and keeps the middle clear. The
    // bright line lies at 0.55 + 0.7 * 0.43, about 0.85 of the way out.
    cairo_pattern_t* band = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 0.98);
    cairo_pattern_add_color_stop_rgba(band, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.7, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(band, 1, colour.r, colour.g, colour.b, 0);
    cairo_arc(cr, 0, 0, 0.98, 0, 2 * M_PI);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
}

void pulseGlow(Painter& p, double t, Rgba colour) {
    const double w = p.width(), h = p.height();
    const double on = 0.6 + 0.4 * std::sin(t * 2 * M_PI);
    // The outline sits 2 in from the edge and the widest stroke is 4, so its outer half just fits
    // in the picture.
    p.roundedRect(2, 2, w - 4, h - 4, h * 0.38);
    p.stroke(withAlpha(colour, 0.5 * on), 4);
    p.stroke(withAlpha(palette::white, 0.8 * on), 1.5);
    p.clearPath();
}

void petEffect(Painter& p, double t, Rgba colour, Dice& dice) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2;
    glow(p, w / 2, h / 2, r * (0.7 + 0.3 * std::sin(t * 2 * M_PI)), colour, 0.7);
    for (int i = 0; i < 4; ++i) {
        // Each star takes one roll for its starting angle, then all four circle the centre
        // together, one turn a cycle. Their tips reach 0.83 r, inside the picture.
        const double a = dice.range(0, 2 * M_PI) + t * 2 * M_PI;
        p.star(w / 2 + std::cos(a) * r * 0.55, h / 2 + std::sin(a) * r * 0.55, r * 0.28, r * 0.08, 4);
        p.fill(withAlpha(palette::white, 0.9));
        p.clearPath();
    }
}

}  // namespace

// Main-gun bolts by tier (a brighter colour and a wider bolt each six), pets' bolts by
// element, the boss's spiked orbs.
void drawBullet(Painter& p, const Subject& s) {
    const double w = p.width(), h = p.height();
    if (hasWord(s.style, "orb")) {
        const double r = std::min(w, h) / 2 - 2;
        p.star(w / 2, h / 2, r, r * 0.6, 8);
        p.fill(withAlpha(palette::crimson, 0.85));
        p.clearPath();
        glow(p, w / 2, h / 2, r * 0.85, palette::red);
        p.circle(w / 2, h / 2, r * 0.3);
        p.fill(palette::white);
        p.clearPath();
        return;
    }
    static const Rgba elements[] = {hex(0x9BE7FF), hex(0x2F80ED), hex(0xFF5A1F), hex(0xFFD21F), hex(0x3CCF4E)};
    const int tier = s.number(0, 1);
    const Rgba colour = hasWord(s.style, "pet") ? elements[(tier - 1) % 5] : shotColour(tier);
    // Tiers 1 to 6 give 0.34 of the width, 7 to 12 give 0.44, and so on to 0.84 for 31 to 36; tier
    // 37 is back at 0.34. The step falls where the gun colours start again, so tier 7 is cyan like
    // tier 1 but wider.
    const double bolt = std::min(w * 0.9, w * (0.34 + 0.1 * ((tier - 1) / 6 % 6)));
    cairo_save(p.cr());
    cairo_translate(p.cr(), w / 2, h / 2);
    // Squeezing or stretching the height by h / w turns a round glow of radius w / 2 into an
    // ellipse that fills the picture.
    cairo_scale(p.cr(), 1, h / w);
    glow(p, 0, 0, w / 2, colour);
    cairo_restore(p.cr());
    p.roundedRect((w - bolt) / 2, h * 0.08, bolt, h * 0.84, bolt / 2);
    p.fillVertical(palette::white, withAlpha(colour, 0.9), 0, h);
    p.clearPath();
}

void drawEffect(Painter& p, const Subject& s) {
    const double t = s.phase();
    Dice dice(s.seed());
    const Rgba colour = styleColour(s.style, palette::gold);
    const std::string& style = s.style;
    // The first word that matches decides, so the order counts when a style holds two of these:
    // "rays pulse" draws rays. Whole words are compared, and "dashed", "across" and "faint" merely
    // vary a shape chosen by another word. A style with none of the shape words becomes a sparkle.
    if (hasWord(style, "explosion"))
        explosion(p, t, dice);
    else if (hasWord(style, "ring"))
        ring(p, t, colour, hasWord(style, "dashed"));
    else if (hasWord(style, "rays"))
        rays(p, t, colour);
    else if (hasWord(style, "spinner"))
        spinner(p, t);
    else if (hasWord(style, "trail"))
        flameTrail(p, t, colour);
    else if (hasWord(style, "bow"))
        bow(p, t);
    else if (hasWord(style, "stone"))
        stone(p, t, dice);
    else if (hasWord(style, "warning"))
        warning(p, t);
    else if (hasWord(style, "sweep"))
        sweep(p, t, hasWord(style, "across"));
    else if (hasWord(style, "flash"))
        flash(p, colour, hasWord(style, "faint") ? 0.35 : 0.7);
    else if (hasWord(style, "beam"))
        beam(p, colour);
    else if (hasWord(style, "wave"))
        wave(p, colour);
    else if (hasWord(style, "pulse"))
        pulseGlow(p, t, colour);
    else if (hasWord(style, "aura"))
        petEffect(p, t, colour, dice);
    else if (hasWord(style, "halo"))
        glow(p, p.width() / 2.0, p.height() / 2.0, std::min(p.width(), p.height()) / 2.0, colour, 0.8);
    else
        sparkle(p, t, colour);
}

}  // namespace assets
