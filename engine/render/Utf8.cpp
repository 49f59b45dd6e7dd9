/*
 * Converts between UTF-8 and code points and cuts UTF-8 text at character borders. decodeUtf8
 * checks every sequence and replaces bad bytes one at a time, while lastCharacterStart and
 * utf8Prefix only look for continuation bytes (10xxxxxx) and trust the rest, so on malformed text
 * their characters may differ from the decoded ones.
 */
#include "engine/render/Utf8.h"

namespace engine {

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        int extra = 0;
        char32_t value = 0, minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The lead byte gives the length and the top bits, each following byte six more. E4 B8 AD:
        // 4, then 4 << 6 | 38 = 138, then 138 << 6 | 2D = U+4E2D (all hex).
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            value = lead & 0x07;
            minimum = 0x10000;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The last byte of the sequence must lie inside the text; the loop below relies on this to
        // index without a check.
        bool valid = i + static_cast<std::size_t>(extra) < size;
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char next = bytes[i + k];
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                value = (value << 6) | (next & 0x3F);
        }
        // The minimum catches overlong forms: C0 80 decodes to 0, which is below 0x80 and belongs
        // in one byte.
        if (valid && (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) valid = false;
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Only the lead is skipped, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(value);
        i += extra + 1;
    }
    return out;
}

std::string encodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 gives C0 | 3 = C3 and 80 | 29 = A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        if (c >= 0xD800 && c <= 0xDFFF) return out;
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t lastCharacterStart(const std::string& text) {
    if (text.empty()) return 0;
    // Steps back over continuation bytes to the lead; the stop at 0 also ends a text made of
    // nothing else.
    std::size_t start = text.size() - 1;
    while (start > 0 && isContinuation(text[start])) --start;
    return start;
}

std::string utf8Prefix(const std::string& text, std::size_t characters) {
    std::size_t bytes = 0;
    for (std::size_t kept = 0; kept < characters && bytes < text.size(); ++kept) {
        // Takes one byte whatever it is, then its continuation bytes, so the cut never splits a
        // character and the loop always moves on.
        ++bytes;
        while (bytes < text.size() && isContinuation(text[bytes])) ++bytes;
    }
    return text.substr(0, bytes);
}

bool isCjkCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace engine
