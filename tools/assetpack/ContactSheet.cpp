/*
 * Lays out everything in a manifest as a grid of captioned thumbnails. The manifest is first
 * flattened into entries that hold a size and a drawing callback, which gives the number of rows
 * and so the page height. Each entry is then drawn at its own size on a separate painter and
 * scaled onto the page. The callbacks refer to the manifest and the artist, so they must not
 * outlive the call.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "Painter.h"

namespace assets {

namespace {

// A grid step is 112 across and 112 + 22 = 134 down.
constexpr int kCell = 112, kPicture = 96, kCaption = 22, kColumns = 16;

struct Entry {
    std::string caption;
    int width, height;
    std::function<void(Painter&)> draw;
};

void checkerboard(Painter& page, double x, double y, double w, double h) {
    // Squares at the right and bottom are cut to the area: a width of 20 gives columns of 8, 8 and
    // 4.
    for (int row = 0; row * 8 < h; ++row)
        for (int col = 0; col * 8 < w; ++col) {
            cairo_rectangle(page.cr(), x + col * 8, y + row * 8, std::min(8.0, w - col * 8),
                            std::min(8.0, h - row * 8));
            page.setColour((row + col) % 2 ? hex(0x9A9A9A) : hex(0xD0D0D0));
            cairo_fill(page.cr());
        }
}

void place(Painter& page, const Entry& entry, int index) {
    const double left = (index % kColumns) * kCell, top = (index / kColumns) * (kCell + kCaption);
    Painter picture(entry.width, entry.height);
    entry.draw(picture);
    // Fits the picture into 96 by 96 but enlarges it at most twice: 32x32 becomes 64x64, and
    // 192x96 becomes 96x48. Neither side may be zero.
    const double scale = std::min({2.0, double(kPicture) / entry.width, double(kPicture) / entry.height});
    const double w = entry.width * scale, h = entry.height * scale;
    const double x = left + (kCell - w) / 2, y = top + 4 + (kPicture - h) / 2;
    checkerboard(page, x, y, w, h);
    cairo_save(page.cr());
    cairo_translate(page.cr(), x, y);
    cairo_scale(page.cr(), scale, scale);
    // Cairo fixes the source to the matrix in force now, so the translation and scale have to come
    // first.
    cairo_set_source_surface(page.cr(), picture.surface(), 0, 0);
    cairo_paint(page.cr());
    cairo_restore(page.cr());
    page.text(entry.caption, left + kCell / 2.0, top + kPicture + 12, kCell - 6, 11, palette::white, Rgba{0, 0, 0, 0});
}

}  // namespace

bool drawContactSheet(const Manifest& manifest, const Artist& artist, const std::string& path) {
    std::vector<Entry> entries;
    for (const Picture& picture : manifest.pictures) {
        const std::string name = picture.key.empty() ? picture.file : picture.key;
        // The name is a loop local and is captured by copy; the artist is captured by reference.
        entries.push_back({name, picture.width, picture.height, [&artist, name](Painter& p) { artist.draw(p, name); }});
    }
    for (const DigitStrip& strip : manifest.digits)
        entries.push_back({strip.key, strip.glyphWidth * strip.glyphCount(), strip.glyphHeight,
                           [&artist, &strip](Painter& p) { artist.drawStrip(p, strip); }});
    for (const Sheet& sheet : manifest.sheets)
        for (const Frame& frame : sheet.frames) {
            // Counts the frames of this sheet that share the strip name: "crab_1_0000" and
            // "crab_1_0001" both get 2.
            const int frames = int(std::count_if(sheet.frames.begin(), sheet.frames.end(), [&](const Frame& f) {
                return frameOf(f.name).strip == frameOf(frame.name).strip;
            }));
            entries.push_back({frame.name, frame.width, frame.height,
                               [&artist, &frame, frames](Painter& p) { artist.draw(p, frame.name, frames); }});
        }
    // Rounds up, so 33 entries take 3 rows; an empty manifest still gives a page one row high.
    const int rows = std::max<int>(1, (int(entries.size()) + kColumns - 1) / kColumns);
    Painter page(kColumns * kCell, rows * (kCell + kCaption));
    page.setColour(hex(0x20242E));
    cairo_paint(page.cr());
    for (std::size_t i = 0; i < entries.size(); ++i) place(page, entries[i], int(i));
    return page.save(path);
}

}  // namespace assets
