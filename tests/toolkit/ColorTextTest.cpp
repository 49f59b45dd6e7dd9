/*
 * Pins down the parsing of "[#RRGGBB]" colour tags in text, with the hex, power and split helpers.
 * Many cases fix lenient behaviour on malformed input, which callers may see as part of the
 * contract.
 */
#include <gtest/gtest.h>

#include "ext_toolset.h"

namespace {

using namespace ext_toolset;

TEST(ColorText, MultiColorRuns) {
    std::vector<color_string> runs;
    ASSERT_EQ(parse_multi_color_flag("[#FF0000]ab[#00ff00]c", runs, 1, 2, 3), 0);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ((std::tuple(runs[0].red, runs[0].green, runs[0].blue, runs[0].text)), std::tuple(255, 0, 0, "ab"));
    EXPECT_EQ((std::tuple(runs[1].red, runs[1].green, runs[1].blue, runs[1].text)), std::tuple(0, 255, 0, "c"));

    runs.clear();
    parse_multi_color_flag("lead[#0000FF]", runs, 1, 2, 3);  // text before a tag is dropped
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].blue, 255);
    EXPECT_EQ(runs[0].text, "");

    runs.clear();
    // Five digits do not make a tag, so the whole text becomes one run in the default colour
    // passed as the last three arguments.
    parse_multi_color_flag("plain [#12345] text", runs, 1, 2, 3);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ((std::tuple(runs[0].red, runs[0].green, runs[0].blue, runs[0].text)),
              std::tuple(1, 2, 3, "plain [#12345] text"));
    EXPECT_EQ(parse_multi_color_flag("", runs, 0, 0, 0), -1);
}

TEST(ColorText, Tags) {
    unsigned char r = 9, g = 9, b = 9;
    EXPECT_EQ(parse_color_flag("[#102030]", r, g, b), 0);
    EXPECT_EQ((std::tuple(r, g, b)), std::tuple(0x10, 0x20, 0x30));
    for (const char* bad : {"[#10203]", "[#1020300]", "(#102030]", "[#10G030]"}) {
        EXPECT_EQ(parse_color_flag(bad, r, g, b), -1) << bad;
        // A rejected tag must leave the outputs as the last good one set them.
        EXPECT_EQ((std::tuple(r, g, b)), std::tuple(0x10, 0x20, 0x30));
    }
    const char* text = "x[#12][#abcdef]y";
    // The search passes over the malformed "[#12]" at offset 1 and stops at the complete tag at
    // offset 6.
    EXPECT_EQ(find_first_color_flag(text), text + 6);
    EXPECT_EQ(find_first_color_flag("[#abcdef"), nullptr);  // cut short at the end
    EXPECT_EQ(find_first_color_flag(""), nullptr);
}

TEST(ColorText, Numbers) {
    const std::pair<const char*, int> cases[] = {
        {"FF", 255}, {"ZZ", -1}, {"0x1F", 31}, {"1G2", 258}, {"", -1}, {"0", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(hex_to_int(text), value) << text;
    EXPECT_EQ(hex_to_int("xxFFxx", 2, 2), 255);
    EXPECT_EQ(hex_to_int("AB", 1, 10), 11);  // len is cut to what is left
    EXPECT_EQ(hex_to_int("AB", 2, 1), -1);
    // The literal is split because "\02" would be read as one octal escape. The 1 keeps the weight
    // of its place among three characters, giving 256.
    EXPECT_EQ(hex_to_int(std::string_view("1\0"
                                          "2",
                                          3)),
              256);  // a zero byte ends the scan
    // Differs from std::pow, which returns 1 for zero to the power zero.
    EXPECT_EQ(pow_int(0, 0), 0);
    EXPECT_EQ(pow_int(5, 0), 1);
    EXPECT_EQ(pow_int(3, 4), 81);
    EXPECT_TRUE(is_null_or_empty(nullptr));
    EXPECT_TRUE(is_null_or_empty(""));
    EXPECT_FALSE(is_null_or_empty("a"));
}

TEST(ColorText, Split) {
    using Pieces = std::vector<std::string>;
    Pieces out;
    EXPECT_EQ(split("a,,b", ",", out, false), 3u);
    EXPECT_EQ(out, (Pieces{"a", "", "b"}));
    out.clear();
    EXPECT_EQ(split("a,,b", ",", out, true), 2u);
    EXPECT_EQ(out, (Pieces{"a", "b"}));
    out.clear();
    split("a::b", "::", out, false);  // the second ':' stays with the next piece
    EXPECT_EQ(out, (Pieces{"a", ":b"}));
    // Split appends to the vector without clearing it, which is why the earlier cases clear it
    // themselves; empty text adds nothing.
    out = {"kept"};
    EXPECT_EQ(split("", ",", out, false), 0u);
    EXPECT_EQ(out, (Pieces{"kept"}));
}

}  // namespace
