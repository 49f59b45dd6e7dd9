/*
 * Turns numbers, clock readings and digests into text, and measures or cuts UTF-8 strings. The
 * UTF-8 operations share one pass that lists the byte length of each character; counting, display
 * width and cutting work from that list, so they agree on where characters begin. A cut that asks
 * for more than the string holds gives the string back whole.
 */
#include "Utility.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "HMAC_SHA1.h"
#include "HexText.h"
#include "TimeManager.h"

namespace {

// Byte lengths of the characters of s, stopping before one that runs past the end.
std::vector<int> characterLengths(const std::string& s) {
    std::vector<int> lengths;
    for (size_t at = 0; at < s.size();) {
        const int length = Utility::charCountOfUTF8(s.c_str() + at);
        // A lead byte can promise more bytes than remain. For "a" followed by 0xE5 0xBE the list
        // is just {1}: 0xE5 announces three bytes, and 1 + 3 exceeds the size of 3.
        if (at + static_cast<size_t>(length) > s.size()) break;
        lengths.push_back(length);
        at += static_cast<size_t>(length);
    }
    return lengths;
}

int widthOf(int byteLength) { return byteLength == 1 ? 1 : 2; }

}  // namespace

std::string Utility::intToString(int32_t n) {
    if (n == 0) return "0";
    // Widened before the sign is turned, since the magnitude of the lowest int32_t does not fit in
    // 32 bits.
    const int64_t magnitude = n < 0 ? -static_cast<int64_t>(n) : n;
    return (n < 0 ? " - " : "") + std::to_string(magnitude);
}

// For 123456789 the parts are yi 1, wan 2345 and rest 6789.
void Utility::numFormat(int32_t n, int32_t& yi, int32_t& wan, int32_t& rest) {
    yi = 0;
    wan = 0;
    if (n > 100000000) {
        yi = n / 100000000;
        wan = n % 100000000 / 10000;
    } else if (n >= 10000) {
        wan = n / 10000;
    }
    rest = n - 100000000 * yi - 10000 * wan;
}

std::string Utility::getNewOid() {
    std::ostringstream out;
    // With the default six digits the count would be rounded to exponent form, and readings far
    // apart would give the same text.
    out.precision(20);
    out << Singleton<TimeManager>::GetInstance()->getCurrentTimeInMs();
    return out.str();
}

std::string Utility::hmac_sha1(const char* text, const char* key) {
    unsigned char digest[CHMAC_SHA1::kDigestSize];
    // Both texts must be non-null and end in a zero byte; strlen sets how much of each is used.
    CHMAC_SHA1().HMAC_SHA1(reinterpret_cast<const unsigned char*>(text), std::strlen(text),
                           reinterpret_cast<const unsigned char*>(key), std::strlen(key), digest);
    return hexLower(digest, sizeof digest);
}

int Utility::charCountOfUTF8(const char* p) {
    const auto lead = static_cast<unsigned char>(*p);
    // Each mask keeps the leading one bits and the zero after them: 0xE5 & 0xF0 is 0xE0, so three
    // bytes. The result is at least 1, which keeps the scans moving forward.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    if ((lead & 0xFC) == 0xF8) return 5;
    if ((lead & 0xFE) == 0xFC) return 6;
    return 1;
}

int Utility::UTF8Length(std::string s) { return static_cast<int>(characterLengths(s).size()); }

int Utility::wideCharLength(const std::string& s) {
    int width = 0;
    for (int length : characterLengths(s)) width += widthOf(length);
    return width;
}

std::string Utility::getSubString(const std::string& s, int start, int count) {
    const std::vector<int> lengths = characterLengths(s);
    // The 64-bit sum cannot overflow, and passing this test keeps both loops below inside the
    // list.
    if (start < 0 || count < 0 || static_cast<int64_t>(lengths.size()) < int64_t(start) + count) return s;
    size_t from = 0, size = 0;
    for (int i = 0; i < start; ++i) from += static_cast<size_t>(lengths[i]);
    for (int i = start; i < start + count; ++i) size += static_cast<size_t>(lengths[i]);
    return s.substr(from, size);
}

std::string Utility::getSubString(std::string& s, int count) {
    return getSubString(static_cast<const std::string&>(s), 0, count);
}

std::string Utility::getWideSubString(const std::string& s, int start, int width) {
    if (wideCharLength(s) < int64_t(start) + width) return s;
    const std::vector<int> lengths = characterLengths(s);
    size_t i = 0, from = 0, size = 0;
    // Characters are skipped and taken whole. With widths 2, 1, 2, a start of 1 skips the first
    // character, and a width of 2 then takes the other two, three columns in all.
    for (int skipped = 0; i < lengths.size() && skipped < start; ++i) {
        skipped += widthOf(lengths[i]);
        from += static_cast<size_t>(lengths[i]);
    }
    for (int taken = 0; i < lengths.size() && taken < width; ++i) {
        taken += widthOf(lengths[i]);
        size += static_cast<size_t>(lengths[i]);
    }
    return s.substr(from, size);
}

std::string Utility::getPropertyFromXML(std::string& text, const char* name) {
    const std::string opening = std::string(name) + "='";
    const size_t at = text.find(opening);
    if (at == std::string::npos) return "";
    const size_t from = at + opening.size();
    const size_t end = text.find('\'', from);
    // A value without a closing quote runs to the end of the text.
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}
