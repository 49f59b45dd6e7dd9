/*
 * Converts bytes to Base64 and back, through a class that returns strings and through free
 * functions that return malloc blocks. Both ways run the same two group loops, which write into a
 * buffer the caller has already sized and check no bounds of their own on it. The two length
 * formulas must therefore never fall below what the loops write.
 */
#include "ZBase64.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

unsigned sextet(char c) {
    // strchr also matches the terminating zero, so a zero byte is sorted out first; it would
    // otherwise give 64, which does not fit in six bits.
    const char* found = c ? std::strchr(kAlphabet, c) : nullptr;
    return found ? static_cast<unsigned>(found - kAlphabet) : 0;
}

// Four characters for each started group of three bytes: 1 and 3 bytes give 4 characters, 4 bytes
// give 8.
size_t encodedLength(size_t length) { return (length + 2) / 3 * 4; }

void encodeInto(const unsigned char* data, size_t length, char* out) {
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46 and gives "TWFu".
        const unsigned v = (unsigned(data[i]) << 16) | (unsigned(data[i + 1]) << 8) | data[i + 2];
        *out++ = kAlphabet[v >> 18];
        *out++ = kAlphabet[(v >> 12) & 63];
        *out++ = kAlphabet[(v >> 6) & 63];
        *out++ = kAlphabet[v & 63];
    }
    // One or two bytes are left; the missing low bits are zero. "M" alone gives "TQ==".
    if (i < length) {
        const bool two = length - i == 2;
        const unsigned v = (unsigned(data[i]) << 16) | (two ? unsigned(data[i + 1]) << 8 : 0);
        *out++ = kAlphabet[v >> 18];
        *out++ = kAlphabet[(v >> 12) & 63];
        *out++ = two ? kAlphabet[(v >> 6) & 63] : '=';
        *out++ = '=';
    }
}

// Decodes group by group into out (room for length / 4 * 3 + 3 bytes); returns the count.
size_t decodeInto(const char* text, size_t length, bool skipLineBreaks, unsigned char* out) {
    size_t produced = 0, i = 0;
    while (i < length) {
        if (skipLineBreaks && (text[i] == '\r' || text[i] == '\n')) {
            ++i;
            continue;
        }
        const size_t left = length - i;
        if (left < 2) break;  // one character carries no whole byte
        // Places past the end read as padding, so "TWE" decodes to "Ma" just as "TWE=" does.
        const char c2 = left > 2 ? text[i + 2] : '=';
        const char c3 = left > 3 ? text[i + 3] : '=';
        unsigned v = (sextet(text[i]) << 18) | (sextet(text[i + 1]) << 12);
        out[produced++] = static_cast<unsigned char>(v >> 16);
        if (c2 != '=') {
            v |= sextet(c2) << 6;
            out[produced++] = static_cast<unsigned char>(v >> 8);
            if (c3 != '=') {
                v |= sextet(c3);
                out[produced++] = static_cast<unsigned char>(v);
            }
        }
        // Padding closes its own group and not the whole text: "TQ==TQ==" decodes to "MM". After a
        // short last group this step passes length, which ends the loop.
        i += 4;
    }
    return produced;
}

// A whole group yields at most three bytes and a short last one at most two, so the extra 3 covers
// the remainder.
size_t decodedCapacity(size_t length) { return length / 4 * 3 + 3; }

}  // namespace

std::string ZBase64::Encode(const unsigned char* data, size_t length) {
    std::string text(encodedLength(length), '\0');
    encodeInto(data, length, text.data());
    return text;
}

std::string ZBase64::Decode(const char* text, size_t length, int& outCount) {
    std::string bytes(decodedCapacity(length), '\0');
    const size_t produced = decodeInto(text, length, true, reinterpret_cast<unsigned char*>(bytes.data()));
    // The buffer was sized for the largest result, so it is cut to the bytes really produced.
    bytes.resize(produced);
    outCount += static_cast<int>(produced);
    return bytes;
}

char* base64(const void* data, int length, int* outLength) {
    // A negative length counts as empty and gives an empty text, still allocated for the caller to
    // free.
    const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
    char* text = static_cast<char*>(std::malloc(encodedLength(size) + 1));
    if (!text) {
        std::puts("ERROR: base64 could not allocate enough memory.");
        std::puts("I must stop because I could not get enough");
        return nullptr;
    }
    encodeInto(static_cast<const unsigned char*>(data), size, text);
    text[encodedLength(size)] = '\0';
    *outLength = static_cast<int>(encodedLength(size));
    return text;
}

unsigned char* unbase64(const char* text, int length, int* outLength) {
    if (length < 2) {
        std::puts("ERROR: You passed an invalid base64 string (too short). You get NULL back.");
        *outLength = 0;
        return nullptr;
    }
    // Lengths below 2, negative ones included, have already returned, so the cast cannot wrap.
    const size_t size = static_cast<size_t>(length);
    auto* bytes = static_cast<unsigned char*>(std::malloc(decodedCapacity(size)));
    if (!bytes) {
        std::puts("ERROR: unbase64 could not allocate enough memory.");
        std::puts("I must stop because I could not get enough");
        *outLength = 0;
        return nullptr;
    }
    *outLength = static_cast<int>(decodeInto(text, size, false, bytes));
    // No zero byte is appended; the caller must go by outLength.
    return bytes;
}
