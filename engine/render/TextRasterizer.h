#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// How a text is drawn: font, size in points (= pixels), and a box. A box width of 0 means
// one line per paragraph; a height of 0 means the height of the text.
struct FontDefinition {
    std::string fontName = "Arial";
    float fontSize = 12;
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
};

// A rendered text: coverage per pixel (0 to 255), rows top to bottom.
struct TextBitmap {
    int width = 0, height = 0;
    std::vector<unsigned char> alpha;
};

// Splits a text into lines that fit the width: Chinese breaks between any two characters,
// Latin between words (a word longer than the line is cut). "\n" always breaks.
// advance(c) gives the width of one character.
std::vector<std::u32string> wrapText(const std::u32string& text, float maxWidth,
                                     const std::function<float(char32_t)>& advance);

// Lays out and rasterises a UTF-8 text with FreeType. Empty text gives an empty bitmap of
// the box size (at least 1 × 1 pixel). False when no font can be loaded.
bool rasterizeText(const std::string& utf8, const FontDefinition& font, TextBitmap& out);

}  // namespace engine
