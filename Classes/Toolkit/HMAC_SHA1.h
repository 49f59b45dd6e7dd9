#pragma once
#include <cstddef>

#include "SHA1.h"

// HMAC-SHA1 as RFC 2104 defines it (block 64 bytes, digest 20). The text is streamed into the
// inner hash, so it has no length limit.
class CHMAC_SHA1 {
public:
    static constexpr size_t kDigestSize = CSHA1::kDigestSize;

    // Writes the 20-byte HMAC of text under key to digest.
    void HMAC_SHA1(const unsigned char* text, size_t textLength, const unsigned char* key, size_t keyLength,
                   unsigned char* digest);

private:
    static constexpr size_t kBlockSize = 64;
    CSHA1 m_sha1;
};
