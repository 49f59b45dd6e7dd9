/*
 * Finds colour tags in a text and cuts the text into coloured runs, beside helpers for hexadecimal
 * numbers, splitting and integer powers. One check decides what counts as a tag, and the search,
 * the single-tag parser and the run parser all rest on it, so a tag that the search finds also
 * parses. Views need not end in a zero byte, so bounds come from their sizes.
 */
#include "ext_toolset.h"

#include <cstdint>

namespace ext_toolset {

namespace {

// "[#", six digits and "]": 2 + 6 + 1.
constexpr size_t kTagLength = 9;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// at must not exceed the size of text, or the subtraction wraps. The length is tested first so
// that the indexes after it stay inside the view.
bool isTagAt(std::string_view text, size_t at) {
    if (text.size() - at < kTagLength || text[at] != '[' || text[at + 1] != '#' || text[at + kTagLength - 1] != ']')
        return false;
    for (size_t i = at + 2; i < at + kTagLength - 1; ++i)
        if (hexDigit(text[i]) < 0) return false;
    return true;
}

size_t findTag(std::string_view text, size_t from) {
    // A bracket that opens no tag is passed by one character, so "[[#FF0000]" still finds the tag
    // at 1.
    for (size_t at = text.find('[', from); at != std::string_view::npos; at = text.find('[', at + 1))
        if (isTagAt(text, at)) return at;
    return std::string_view::npos;
}

}  // namespace

bool is_null_or_empty(const char* text) { return !text || !*text; }

int pow_int(int a, unsigned n) {
    if (a == 0) return 0;
    // Signed overflow would be undefined, so the product is kept unsigned. Negative bases still
    // work: -2 to the power 3 comes back as -8.
    uint32_t product = 1;
    for (unsigned i = 0; i < n; ++i) product *= static_cast<uint32_t>(a);
    return static_cast<int>(product);
}

int hex_to_int(std::string_view text, unsigned pos, unsigned len) {
    // A pos at or past the end must return here, since the next line subtracts it from the size.
    if (text.size() < size_t(pos) + 1) return -1;
    if (len > text.size() - pos) len = static_cast<unsigned>(text.size() - pos);
    if (len == 0 || hexDigit(text[pos]) < 0) return -1;
    size_t at = pos;
    const size_t end = size_t(pos) + len;
    if (len > 1 && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) at += 2;
    uint32_t value = 0;  // digit x 16^(places to the end), accumulated left to right
    for (; at < end && text[at] != '\0'; ++at) {
        const int digit = hexDigit(text[at]);
        // "1G2" gives 0x102, that is 258: the G adds nothing but still shifts. Beyond eight digits
        // only the low 32 bits remain.
        value = value * 16 + static_cast<uint32_t>(digit < 0 ? 0 : digit);
    }
    // A zero byte ends the scan: the places after it are still counted.
    for (; at < end; ++at) value *= 16;
    return static_cast<int>(value);
}

int hex_to_int(std::string_view text) { return hex_to_int(text, 0, static_cast<unsigned>(text.size())); }

size_t split(std::string_view text, std::string_view delimiter, std::vector<std::string>& out, bool skipEmpty) {
    if (text.empty()) return 0;
    std::string_view rest = text;
    while (true) {
        // An empty delimiter makes the whole text one piece. A delimiter at the very end leaves a
        // last empty piece: "a,b," gives "a", "b" and "".
        const size_t at = delimiter.empty() ? std::string_view::npos : rest.find(delimiter);
        const std::string_view piece = rest.substr(0, at);
        if (!(skipEmpty && piece.empty())) out.emplace_back(piece);
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);  // a longer delimiter leaves its other characters
    }
    return out.size();
}

int parse_color_flag(std::string_view tag, unsigned char& r, unsigned char& g, unsigned char& b) {
    if (tag.size() != kTagLength || !isTagAt(tag, 0)) return -1;
    const int value = hex_to_int(tag, 2, 6);
    // The casts keep the low byte: 0x12ABFF gives 0x12, 0xAB and 0xFF.
    r = static_cast<unsigned char>(value >> 16);
    g = static_cast<unsigned char>(value >> 8);
    b = static_cast<unsigned char>(value);
    return 0;
}

const char* find_first_color_flag(std::string_view text) {
    const size_t at = findTag(text, 0);
    // The result points into the caller's text and is valid only as long as that text is.
    return at == std::string_view::npos ? nullptr : text.data() + at;
}

int parse_multi_color_flag(std::string_view text, std::vector<color_string>& out, unsigned char r, unsigned char g,
                           unsigned char b) {
    if (text.empty()) return -1;
    size_t tag = findTag(text, 0);
    if (tag == std::string_view::npos) {
        out.push_back({r, g, b, std::string(text)});
        return 0;
    }
    // In "hi[#FF0000]red[#00FF00]" the tags stand at 2 and 14. "hi" is dropped, the first run
    // takes 14 - 2 - 9 = 3 characters, "red", and the last tag still adds a run with an empty
    // text.
    while (tag != std::string_view::npos) {
        const size_t next = findTag(text, tag + kTagLength);
        color_string run;
        parse_color_flag(text.substr(tag, kTagLength), run.red, run.green, run.blue);
        run.text = std::string(text.substr(
            tag + kTagLength, next == std::string_view::npos ? std::string_view::npos : next - tag - kTagLength));
        out.push_back(std::move(run));
        tag = next;
    }
    return 0;
}

}  // namespace ext_toolset
