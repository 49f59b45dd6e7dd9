/*
 * Turns a UTF-8 string into an alpha bitmap with FreeType. rasterizeText() picks the face and
 * pixel size, wrapText() splits the decoded text into lines by glyph advance, and drawGlyph()
 * copies each glyph's coverage into place. Measuring and drawing share the same cached glyphs, so
 * a line is drawn with the widths it was wrapped by. The face's size must be set before a glyph is
 * asked for, and nothing here locks, so calls must come from one thread at a time.
 */
#include "engine/render/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/FontRegistry.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// A character as FreeType renders it at one pixel size: its advance and its coverage.
struct Glyph {
    float advance = 0;
    // Offsets in pixels: left from the pen to the bitmap's first column, top from the baseline up
    // to its first row.
    int left = 0, top = 0;
    unsigned width = 0, rows = 0;
    std::vector<unsigned char> coverage;  // rows top to bottom, width bytes each
};

// One FreeType library, one face per font file, and every glyph rendered, for the life of the
// process: lists rebuilt on every tap draw the same few characters again and again.
class FaceCache {
public:
    // Faces belong to the library, so they are released before it.
    ~FaceCache() {
        for (auto& entry : faces_) FT_Done_Face(entry.second);
        if (library_) FT_Done_FreeType(library_);
    }
    // Returns null when the library or the font file cannot be opened; a failure is not
    // remembered, so the next call tries again.
    FT_Face face(const std::string& file) {
        if (!library_ && FT_Init_FreeType(&library_) != 0) return nullptr;
        auto found = faces_.find(file);
        if (found != faces_.end()) return found->second;
        FT_Face face = nullptr;
        if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) return nullptr;
        faces_[file] = face;
        return face;
    }
    // The glyph of the face at the pixel size its FT_Set_Pixel_Sizes set last.
    const Glyph& glyph(FT_Face face, FT_UInt pixelSize, char32_t c) {
        // The size is part of the key because one face serves all sizes of its font.
        const auto key = std::make_tuple(face, pixelSize, c);
        auto found = glyphs_.find(key);
        if (found != glyphs_.end()) return found->second;
        // Stored before loading, so a newline or a character that fails to load stays cached as an
        // empty glyph of zero advance. Map entries do not move, so returned references survive
        // later insertions.
        Glyph& glyph = glyphs_[key];
        if (c == U'\n' || FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return glyph;
        const FT_GlyphSlot slot = face->glyph;
        // FreeType advances count 64ths of a pixel: 640 becomes 10.
        glyph.advance = static_cast<float>(slot->advance.x) / 64.f;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = slot->bitmap.width;
        glyph.rows = slot->bitmap.rows;
        glyph.coverage.resize(std::size_t(glyph.width) * glyph.rows);
        // Copied row by row because FreeType's rows may be padded: the pitch, not the width, leads
        // from one to the next.
        for (unsigned row = 0; row < glyph.rows; ++row)
            std::copy_n(slot->bitmap.buffer + std::ptrdiff_t(row) * slot->bitmap.pitch, glyph.width,
                        glyph.coverage.begin() + std::ptrdiff_t(row) * glyph.width);
        return glyph;
    }

private:
    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
    std::map<std::tuple<FT_Face, FT_UInt, char32_t>, Glyph> glyphs_;
};

FaceCache& faceCache() {
    static FaceCache cache;
    return cache;
}

void drawGlyph(const Glyph& glyph, int penX, int baseline, TextBitmap& out) {
    const int left = penX + glyph.left;
    // Rows count downwards: with the baseline at 20 and a top of 15, the glyph starts at row 5.
    const int top = baseline - glyph.top;
    for (unsigned row = 0; row < glyph.rows; ++row) {
        const int y = top + static_cast<int>(row);
        if (y < 0 || y >= out.height) continue;
        for (unsigned col = 0; col < glyph.width; ++col) {
            const int x = left + static_cast<int>(col);
            if (x < 0 || x >= out.width) continue;
            unsigned char& dst = out.alpha[std::size_t(y) * out.width + x];
            // Keeping the larger coverage stops the empty margin of one glyph from erasing a
            // neighbour it overlaps.
            dst = std::max(dst, glyph.coverage[std::size_t(row) * glyph.width + col]);
        }
    }
}

}  // namespace

// Fills each line greedily and, on overflow, goes back to the latest break. With advances of 10
// and a maximum of 50, "ab cde" overflows at e: "ab" is finished, "cd" moves down with width 20,
// and e joins it. A maximum of 0 or less leaves only the newlines to split the text. Empty text
// still gives one empty line.
std::vector<std::u32string> wrapText(const std::u32string& text, float maxWidth,
                                     const std::function<float(char32_t)>& advance) {
    std::vector<std::u32string> lines;
    std::u32string line;
    float width = 0;
    // Where the current line may break: the length to keep, and where the next line resumes.
    std::size_t breakKeep = 0, breakResume = 0;
    bool canBreak = false;
    auto finishLine = [&](std::u32string content) {
        while (!content.empty() && isSpace(content.back())) content.pop_back();
        lines.push_back(std::move(content));
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            finishLine(line);
            line.clear();
            width = 0;
            canBreak = false;
            continue;
        }
        const float w = advance(c);
        // A blank does not force a wrap, since finishLine() strips it from the end. The check for
        // an empty line lets a character wider than the maximum stand alone instead of wrapping
        // forever into empty lines.
        if (maxWidth > 0 && width + w > maxWidth && !line.empty() && !isSpace(c)) {
            if (canBreak) {
                std::u32string rest = line.substr(breakResume);
                finishLine(line.substr(0, breakKeep));
                line = rest;
            } else {
                // With no break in the line, the word itself is split before this character.
                finishLine(line);
                line.clear();
            }
            // The moved tail is measured afresh, and the old break is dropped because its
            // positions belonged to the finished line.
            width = 0;
            for (char32_t kept : line) width += advance(kept);
            canBreak = false;
        }
        if (isSpace(c) && line.empty() && !lines.empty()) continue;  // no leading blank after a wrap
        // A break may fall before a CJK character, or after a space or CJK character.
        if (isCjkCharacter(c) && !line.empty()) {
            canBreak = true;
            breakKeep = breakResume = line.size();
        }
        line.push_back(c);
        width += w;
        if (isSpace(c) || isCjkCharacter(c)) {
            canBreak = true;
            breakKeep = breakResume = line.size();
        }
    }
    finishLine(line);
    return lines;
}

// Returns false, leaving the bitmap untouched, when the font cannot be opened or sized.
bool rasterizeText(const std::string& utf8, const FontDefinition& font, TextBitmap& out) {
    FT_Face face = faceCache().face(FontRegistry::getInstance()->fileForFont(font.fontName));
    if (!face) return false;
    // Rounded to whole pixels and at least 1: 17.6 becomes 18, and 0.3 becomes 1.
    const FT_UInt pixelSize = static_cast<FT_UInt>(std::max(1.f, std::round(font.fontSize)));
    // The cached face keeps the size of whichever text was drawn last, so it is set on each call,
    // ahead of the metrics and glyphs that depend on it.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return false;
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);

    const std::u32string text = decodeUtf8(utf8);
    FaceCache& cache = faceCache();
    const auto glyph = [&cache, face, pixelSize](char32_t c) -> const Glyph& {
        return cache.glyph(face, pixelSize, c);
    };
    const auto advance = [&glyph](char32_t c) { return glyph(c).advance; };
    const std::vector<std::u32string> lines = wrapText(text, font.dimensions.width, advance);
    std::vector<float> widths;
    float textWidth = 0;
    for (const auto& line : lines) {
        float w = 0;
        for (char32_t c : line) w += advance(c);
        widths.push_back(w);
        textWidth = std::max(textWidth, w);
    }
    // Needed as a special case because wrapText() returns one line even for empty text.
    const int textHeight = text.empty() ? 0 : lineHeight * static_cast<int>(lines.size());
    // A texture side larger than this is refused by GL; longer texts are cut off there.
    constexpr float kMaxSide = 4096;
    // A positive box side wins over the measured one. Fractions round up, so 120.2 gives 121, and
    // the minimum of 1 keeps the bitmap from having an empty side.
    auto side = [&](float box, float measured) {
        return std::max(1, static_cast<int>(std::ceil(std::min(kMaxSide, box > 0 ? box : measured))));
    };
    out.width = side(font.dimensions.width, textWidth);
    out.height = side(font.dimensions.height, static_cast<float>(textHeight));
    out.alpha.assign(std::size_t(out.width) * out.height, 0);
    if (text.empty()) return true;

    // May turn negative when the text is taller than its box: 60 rows centred in 40 start at -10,
    // and drawGlyph() clips both ends.
    int top = 0;
    if (font.vAlignment == TextVAlignment::Center)
        top = (out.height - textHeight) / 2;
    else if (font.vAlignment == TextVAlignment::Bottom)
        top = out.height - textHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float x = 0;
        if (font.hAlignment == TextHAlignment::Center)
            x = (out.width - widths[i]) / 2;
        else if (font.hAlignment == TextHAlignment::Right)
            x = out.width - widths[i];
        // With a top of 0, a line height of 24 and an ascender of 19, the second line's baseline
        // is at 43.
        const int baseline = top + static_cast<int>(i) * lineHeight + ascender;
        for (char32_t c : lines[i]) {
            // Only the drawn position is rounded, while x keeps its fraction so errors do not add
            // up: advances of 7.4 put the pen at 0, 7 and 15.
            drawGlyph(glyph(c), static_cast<int>(std::lround(x)), baseline, out);
            x += advance(c);
        }
    }
    return true;
}

}  // namespace engine
