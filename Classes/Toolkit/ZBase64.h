#pragma once
#include <cstddef>
#include <string>

// Base64 with the RFC 4648 alphabet and "=" padding, on one unbroken line.
class ZBase64 {
public:
    std::string Encode(const unsigned char* data, size_t length);
    // Decodes length characters of text and adds the number of bytes produced to outCount,
    // which the caller sets beforehand. A line break at the start of a group is skipped, a
    // character outside the alphabet counts as zero, "=" ends its group's output, and a short
    // last group counts as padded; nothing past length is read.
    std::string Decode(const char* text, size_t length, int& outCount);
};

// Standard Base64 of the bytes as a new zero-terminated text (release with free()); outLength
// receives its length. Null when memory runs out.
char* base64(const void* data, int length, int* outLength);
// Decodes the text into a new block (release with free()); outLength receives its size. Null
// for a text shorter than 2 characters or when memory runs out. Line breaks are not skipped.
unsigned char* unbase64(const char* text, int length, int* outLength);
