// UTF-8 decoding, line wrapping, the font aliases and text rasterising.
#include <gtest/gtest.h>

#include "engine/render/FontRegistry.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Utf8.h"

using namespace engine;

namespace {

// Each character outside ASCII becomes one '#', so the expected lines can be written, and counted,
// one mark per character.
std::string narrow(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += c < 0x80 ? static_cast<char>(c) : '#';
    return out;
}

// Every character one unit wide.
std::vector<std::string> wrap(const std::string& utf8, float width) {
    // With a constant character width the limit is simply the number of characters a line may
    // hold, and a width of 0 means no limit.
    std::vector<std::string> lines;
    for (const auto& line : wrapText(decodeUtf8(utf8), width, [](char32_t) { return 1.f; }))
        lines.push_back(narrow(line));
    return lines;
}

// Sums the alpha of columns x0 up to but not including x1 over every row; the bitmap is stored row
// by row, one value per pixel. A sum of 0 means nothing was drawn in those columns.
int coverage(const TextBitmap& bitmap, int x0, int x1) {
    int sum = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = x0; x < x1; ++x) sum += bitmap.alpha[std::size_t(y) * bitmap.width + x];
    return sum;
}

}  // namespace

TEST(Utf8Test, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // Each byte that cannot be decoded gives a replacement character of its own, so a three-byte
    // surrogate gives three. The literal holding \x80 is split because a hex escape runs on
    // through following hex digits and would swallow the "b".
    const Case cases[] = {
        {"abc", U"abc"},
        {"\xe4\xbd\xa0\xe5\xa5\xbd", U"\u4f60\u597d"},
        {"a\x80"
         "b",
         U"a\uFFFD"
         "b"},                                              // stray continuation byte
        {"\xe4\xbd", U"\uFFFD\uFFFD"},                      // truncated at the end
        {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xff", U"\uFFFD"},
        {"\xf0\x9f\x98\x80", U"\U0001F600"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.bytes;
}

TEST(TextWrapTest, LatinBreaksBetweenWordsChineseBetweenCharacters) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // The space at a break is dropped, and a line may fill the width exactly: "one two" is 7
    // characters in a width of 7. Latin and Chinese can share a line, so "ab" still takes one
    // Chinese character at width 3. Empty text gives one empty line, not an empty list.
    const Case cases[] = {
        {"hello world", 0, {"hello world"}},
        {"hello world", 8, {"hello", "world"}},
        {"one two three", 7, {"one two", "three"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word longer than the line is cut
        {"\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c", 3, {"###", "#"}},
        {"ab\xe4\xbd\xa0\xe5\xa5\xbd", 3, {"ab#", "#"}},
        {"line\nnext", 0, {"line", "next"}},
        {"a\n\nb", 10, {"a", "", "b"}},
        {"", 5, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrap(c.text, c.width), c.lines) << c.text;
}

TEST(FontRegistryTest, ArialMapsToACjkFont) {
    const std::string file = FontRegistry::getInstance()->fileForFont("Arial");
    EXPECT_NE(file.find("wqy"), std::string::npos) << file;
    // An unknown name falls back to the same file as Arial instead of giving an empty path.
    EXPECT_EQ(FontRegistry::getInstance()->fileForFont("No Such Font"), file);
}

TEST(TextRasterizerTest, DrawsChineseAndHonoursTheBox) {
    FontDefinition font;
    font.fontSize = 24;
    TextBitmap line;
    ASSERT_TRUE(rasterizeText("\xe4\xbd\xa0\xe5\xa5\xbd", font, line));
    EXPECT_GE(line.width, 40);
    EXPECT_GE(line.height, 24);
    EXPECT_GT(coverage(line, 0, line.width), 0);

    // A height of 0 leaves the height to the text while the width stays fixed at 100, so
    // right-aligned "ab" must leave the left 50 columns blank.
    font.dimensions = Size(100, 0);
    font.hAlignment = TextHAlignment::Right;
    TextBitmap right;
    ASSERT_TRUE(rasterizeText("ab", font, right));
    EXPECT_EQ(right.width, 100);
    EXPECT_EQ(coverage(right, 0, 50), 0);
    EXPECT_GT(coverage(right, 50, 100), 0);

    // A box 30 wide has room for one character of size 24 but not two, so the four characters need
    // four lines. The 4 pixels taken off below allow for a little difference in line spacing.
    font.dimensions = Size(30, 0);
    TextBitmap wrapped;
    ASSERT_TRUE(rasterizeText("\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c", font, wrapped));
    EXPECT_GE(wrapped.height, 4 * line.height - 4);  // one character per line
}

TEST(TextRasterizerTest, InvalidUtf8AndEmptyTextAreSafe) {
    FontDefinition font;
    font.fontSize = 20;
    TextBitmap bitmap;
    EXPECT_TRUE(rasterizeText(std::string("\xff\xfe\x80 ok \xe4", 7), font, bitmap));
    EXPECT_GT(bitmap.width, 1);
    font.dimensions = Size(1e9f, 1e9f);  // a box no texture can hold
    // An oversized box is cut down to 4096 pixels across instead of making the call fail.
    EXPECT_TRUE(rasterizeText("big", font, bitmap));
    EXPECT_EQ(bitmap.width, 4096);
    font.dimensions = Size();
    // Empty text still succeeds and gives a bitmap one pixel wide with nothing drawn in it.
    EXPECT_TRUE(rasterizeText("", font, bitmap));
    EXPECT_EQ(bitmap.width, 1);
    EXPECT_EQ(coverage(bitmap, 0, 1), 0);
}

// Glyphs are kept once rendered: a text drawn again, at another size in between, comes out the
// same, and each size keeps its own glyphs.
TEST(TextRasterizerTest, ATextDrawnAgainIsTheSameAtEachSize) {
    FontDefinition small, large;
    small.fontSize = 18;
    large.fontSize = 30;
    const std::string text = "\xe6\x94\xbb\xe5\x87\xbb\xe5\x8a\x9b: 10 Ag";
    TextBitmap first, other, again;
    ASSERT_TRUE(rasterizeText(text, small, first));
    ASSERT_TRUE(rasterizeText(text, large, other));
    ASSERT_TRUE(rasterizeText(text, small, again));
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
    EXPECT_EQ(again.alpha, first.alpha);
    // The equalities above would also hold if the font size were ignored, so the larger size has
    // to come out larger in both directions.
    EXPECT_GT(other.width, first.width);
    EXPECT_GT(other.height, first.height);
}
