#pragma once
#include <string>
#include <string_view>
#include <vector>

// Texts with colour tags: "[#RRGGBB]" (nine characters) colours the text that follows it, up to
// the next tag. Texts are taken as views, so they carry their length; none may be null.
namespace ext_toolset {

struct color_string {
    unsigned char red = 0, green = 0, blue = 0;
    std::string text;
};

// True for a null pointer or an empty text.
bool is_null_or_empty(const char* text);
// a to the power n by repeated multiplication (wrapping as unsigned).
int pow_int(int a, unsigned n);
// The hexadecimal number of len characters from pos ("0x" allowed); characters that are no
// digits keep their place but add nothing, a zero byte ends the scan. -1 for an empty range or
// a first character that is no digit.
int hex_to_int(std::string_view text, unsigned pos, unsigned len);
int hex_to_int(std::string_view text);
// Appends the pieces between delimiters to out (empty ones unless skipEmpty); returns out's size.
size_t split(std::string_view text, std::string_view delimiter, std::vector<std::string>& out, bool skipEmpty);
// 0 and the colour of a nine-character tag, else -1 with the outputs unchanged.
int parse_color_flag(std::string_view tag, unsigned char& r, unsigned char& g, unsigned char& b);
// The first tag in text, or null.
const char* find_first_color_flag(std::string_view text);
// Appends the coloured runs of text to out; a text without tags is one run in the given colour,
// text before the first tag belongs to no run. 0, or -1 for an empty text.
int parse_multi_color_flag(std::string_view text, std::vector<color_string>& out, unsigned char r, unsigned char g,
                           unsigned char b);

}  // namespace ext_toolset
