// Input: a word list, a 0xFF byte, then a text.
#include <cstring>
#include <string>

#include "KeyWordFilter.h"
#include "ext_toolset.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* split = std::memchr(data, 0xFF, size);
    const size_t listLength = split ? static_cast<size_t>(static_cast<const unsigned char*>(split) - data) : size;
    const std::string text(bytes + listLength, size - listLength);

    KeyWordFilter filter;
    filter.loadWords(bytes, listLength);
    filter.checkWord(text);
    // The pattern is the game's own: patterns never come from outside, and the C library's
    // compiler takes seconds on some 16-byte nestings of repeats, which is no fault of ours.
    filter.isMatch("[0-9]", text);
    filter.close();

    std::vector<ext_toolset::color_string> runs;
    ext_toolset::parse_multi_color_flag(text, runs, 1, 2, 3);
    return 0;
}
