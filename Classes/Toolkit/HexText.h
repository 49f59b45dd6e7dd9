#pragma once
#include <cstddef>
#include <string>

// Bytes as lowercase hexadecimal, two characters per byte ("%02x" each).
inline std::string hexLower(const unsigned char* bytes, size_t length) {
    static const char digits[] = "0123456789abcdef";
    std::string text(2 * length, '0');
    for (size_t i = 0; i < length; ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 15];
    }
    return text;
}
