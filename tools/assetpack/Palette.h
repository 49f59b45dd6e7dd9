#pragma once
// The pack's one palette: every drawer takes its colours from here, so the pictures read as
// one hand.
#include <cstdint>

namespace assets {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0xRRGGBB.
constexpr Rgba hex(uint32_t rgb, double alpha = 1) {
    return Rgba{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// t = 0 gives a, t = 1 gives b.
constexpr Rgba mix(Rgba a, Rgba b, double t) {
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
constexpr Rgba lighter(Rgba c, double t = 0.35) { return mix(c, Rgba{1, 1, 1, c.a}, t); }
constexpr Rgba darker(Rgba c, double t = 0.45) { return mix(c, Rgba{0, 0, 0, c.a}, t); }
constexpr Rgba withAlpha(Rgba c, double a) { return Rgba{c.r, c.g, c.b, a}; }

namespace palette {
constexpr Rgba night = hex(0x0E1838), dusk = hex(0x24326E), deep = hex(0x070B1F);
constexpr Rgba ink = hex(0x1A1030), white = hex(0xFFFFFF), cream = hex(0xFFF4D6);
constexpr Rgba gold = hex(0xFFC83D), amber = hex(0xE08A12), brown = hex(0x6B3A0A);
constexpr Rgba orange = hex(0xFF9A2E), red = hex(0xE8383D), crimson = hex(0x8E1330);
constexpr Rgba blue = hex(0x3FA2F6), navy = hex(0x16307A), cyan = hex(0x7FE8FF);
constexpr Rgba green = hex(0x46D160), leaf = hex(0x1E8A3A), yellow = hex(0xFFE84A);
constexpr Rgba purple = hex(0x8C4BE0), violet = hex(0x4B1E8A), pink = hex(0xFF7EC8);
constexpr Rgba grey = hex(0x8A90A6), slate = hex(0x3A4262);
// The page and box panels: deep blue glass with a gold rim.
constexpr Rgba panel = hex(0x1C2C63, 0.94), panelTop = hex(0x2E4A9A, 0.94), rim = hex(0xF2C14E);
}  // namespace palette

}  // namespace assets
