/*
 * Fixes the exact results of three sets of text helpers, including the unusual ones that callers
 * may depend on. Most checks pass a literal and compare the returned text or number; splitting,
 * parsing lists and numFormat hand results back through reference arguments. Multibyte text gets
 * special care, because some helpers count bytes, some characters and some display width.
 */
#include <gtest/gtest.h>

#include <climits>

#include "StringUtil.h"
#include "StringUtility.h"
#include "Utility.h"

namespace {

using Segments = std::vector<std::string>;

TEST(StringUtility, SplitK) {
    // One leading delimiter is skipped and a trailing one adds no empty segment, but empty
    // segments in between are kept. So ",a,b" gives two segments, while ",,a" gives an empty one
    // and "a".
    const std::tuple<std::string, char, Segments> cases[] = {
        {"a,b,c", ',', {"a", "b", "c"}},
        {"a,,b", ',', {"a", "", "b"}},
        {"a,b,", ',', {"a", "b"}},
        {",a,b", ',', {"a", "b"}},
        {",a", ',', {"a"}},
        {",", ',', {}},
        {",,", ',', {""}},
        {",,a", ',', {"", "a"}},
        {"a", ',', {"a"}},
        {"ab", ',', {"ab"}},
        {"", ',', {}},
        {"0|1|0", '|', {"0", "1", "0"}},
        {"A7-3", '-', {"A7", "3"}},
    };
    for (const auto& [text, delimiter, expected] : cases) {
        Segments segs;
        StringUtility::splitK(text, delimiter, segs);
        EXPECT_EQ(segs, expected) << "'" << text << "'";
    }
}

TEST(StringUtility, JoinAndStrim) {
    // The last argument is the index to start from, so "a" is left out; starting past the end
    // gives an empty string.
    EXPECT_EQ(StringUtility::join({"a", "b", "c"}, '_', 1), "b_c");
    EXPECT_EQ(StringUtility::join({"a"}, '_', 1), "");
    EXPECT_EQ(StringUtility::strim("\t\n\v\f\r a b \r\n"), "a b");
    EXPECT_EQ(StringUtility::strim(" \t "), "");
}

TEST(Utility, IntToString) {
    // Negative numbers get a minus sign with spaces around it. INT_MIN is listed because its
    // positive value does not fit in int32_t.
    const std::pair<int32_t, std::string> cases[] = {
        {0, "0"}, {7, "7"}, {-3, " - 3"}, {-25, " - 25"}, {INT_MAX, "2147483647"}, {INT_MIN, " - 2147483648"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(Utility::intToString(n), text);
}

TEST(Utility, NumFormat) {
    // Splits a number into units of 100000000, units of 10000 and the rest: 234567891 gives 2,
    // 3456 and 7891. Exactly 100000000 still counts as 10000 units of the second kind; the first
    // is used from 100000001 on.
    const std::array<int32_t, 4> cases[] = {
        {9999, 0, 0, 9999},       {-5, 0, 0, -5},       {10000, 0, 1, 0},           {123456, 0, 12, 3456},
        {100000000, 0, 10000, 0}, {100000001, 1, 0, 1}, {234567891, 2, 3456, 7891}, {INT_MAX, 21, 4748, 3647},
    };
    for (const auto& c : cases) {
        // The outputs start at -1, a value no case expects in the first two, so one left unset is
        // noticed.
        int32_t yi = -1, wan = -1, rest = -1;
        Utility::numFormat(c[0], yi, wan, rest);
        EXPECT_EQ((std::array<int32_t, 4>{c[0], yi, wan, rest}), c);
    }
}

TEST(Utility, Utf8Helpers) {
    const std::string zhong = "中";
    EXPECT_EQ(Utility::charCountOfUTF8(zhong.c_str()), 3);
    // A stray continuation byte counts as one byte long, so a scan can still move forward.
    EXPECT_EQ(Utility::charCountOfUTF8("\xbf"), 1);
    // The Chinese character counts as two columns here, giving 1 + 2 = 3, but as one character in
    // UTF8Length.
    EXPECT_EQ(Utility::wideCharLength("a中"), 3);
    EXPECT_EQ(Utility::UTF8Length("a中"), 2);
    EXPECT_EQ(Utility::UTF8Length("a\xe4\xb8"), 1);  // a cut character is not counted
    EXPECT_EQ(Utility::getSubString("a中b", 1, 1), "中");
    // A range that runs past the end gives back the whole text, not the part from the start
    // position: 2 + 5 exceeds 3 characters.
    EXPECT_EQ(Utility::getSubString("a中b", 2, 5), "a中b");
    std::string text = "a中b";
    EXPECT_EQ(Utility::getSubString(text, 2), "a中");
    // Start and length are columns here: one for "a", then two that cover the wide character.
    EXPECT_EQ(Utility::getWideSubString("a中b", 1, 2), "中");
    EXPECT_EQ(Utility::getWideSubString("ab", 1, 5), "ab");
    std::string xml = "<item name='sword' level='3'/>";
    EXPECT_EQ(Utility::getPropertyFromXML(xml, "level"), "3");
    EXPECT_EQ(Utility::getPropertyFromXML(xml, "colour"), "");
}

TEST(StringUtil, Conversions) {
    EXPECT_EQ(StringUtil::toString<int>(-42), "-42");
    // Leading spaces are skipped and parsing stops at the first character that cannot belong to
    // the number; text without a number gives 0.
    EXPECT_EQ(StringUtil::parseString<int>("  17 apples"), 17);
    EXPECT_EQ(StringUtil::parseString<int>("apples"), 0);
    EXPECT_FLOAT_EQ(StringUtil::parseString<float>("2.5"), 2.5f);
    // The 9 is there to show that old contents are cleared. Each character of ", " separates by
    // itself, and the empty piece in ",," is skipped.
    std::vector<int> ints{9};
    StringUtil::spit2Int("1,,2 3", ints, ", ");
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(StringUtil::toVecs("1.5,2"), engine::Vec2(1.5f, 2));
    EXPECT_EQ(StringUtil::toRect("1,2,3,4"), engine::Rect(1, 2, 3, 4));
}

TEST(StringUtil, TokenizerAndSplit) {
    // Runs of delimiters count as one, unlike in splitK, so no empty segments appear.
    EXPECT_EQ(StringUtil::split("  a  b ", " "), (Segments{"a", "b"}));
    StringUtil::Tokenizer tokens("x;y", ";");
    EXPECT_TRUE(tokens.nextToken());
    EXPECT_EQ(tokens.getToken(), "x");
    EXPECT_TRUE(tokens.nextToken());
    EXPECT_EQ(tokens.getToken(), "y");
    EXPECT_FALSE(tokens.nextToken());
    // Reset goes back to the start even after the tokens have run out.
    tokens.reset();
    EXPECT_TRUE(tokens.nextToken());
    EXPECT_EQ(tokens.getToken(), "x");
    StringUtil::Tokenizer spaced("one two");
    EXPECT_TRUE(spaced.nextToken());
    EXPECT_EQ(spaced.getToken(), "one");
}

TEST(StringUtil, TextHelpers) {
    EXPECT_EQ(StringUtil::trim(" \t a b\r\n"), "a b");
    EXPECT_EQ(StringUtil::trimLeft("  a "), "a ");
    EXPECT_EQ(StringUtil::trimRight("  a "), "  a");
    EXPECT_EQ(StringUtil::toUpper("aBc"), "ABC");
    EXPECT_TRUE(StringUtil::startsWith("abc", "ab"));
    EXPECT_FALSE(StringUtil::startsWith("abc", "bc"));
    EXPECT_TRUE(StringUtil::endsWith("abc", "bc"));
    EXPECT_FALSE(StringUtil::endsWith("c", "bc"));
    EXPECT_TRUE(StringUtil::equalsIgnoreCase("AbC", "aBc"));
    std::string s = "aaa";
    EXPECT_EQ(StringUtil::replaceAll(s, "a", "aa"), "aaaaaa");  // goes on after each insert
    EXPECT_EQ(StringUtil::replaceAll(s, "", "x"), "aaa");
    EXPECT_EQ(s, "aaa");
    // Counting stops at the zero byte, so the "b" behind it is not included.
    EXPECT_EQ(StringUtil::getNumChars(std::string("a中\0b", 6)), 2);
    // The limit is in bytes and does not include the two dots, so the result may be longer than
    // the limit.
    EXPECT_EQ(StringUtil::getFitString("abcdef", 3), "abc..");
    EXPECT_EQ(StringUtil::getFitString("abc", 3), "abc");
    // Two bytes would cut the three-byte character, so it is dropped whole; four bytes have room
    // for "a" and it.
    EXPECT_EQ(StringUtil::getFitString("a中b", 2), "a..");  // no half character
    EXPECT_EQ(StringUtil::getFitString("a中b", 4), "a中..");
}

}  // namespace
