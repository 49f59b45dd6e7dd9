/*
 * Runs one SHA-1 object over the inner pad and the text, then over the outer pad and the inner
 * digest. Each run begins with Reset, so an instance can be reused, but two threads must not share
 * it.
 */
#include "HMAC_SHA1.h"

#include <cstring>

void CHMAC_SHA1::HMAC_SHA1(const unsigned char* text, size_t textLength, const unsigned char* key, size_t keyLength,
                           unsigned char* digest) {
    // A key longer than a block is replaced by its digest; a shorter one is padded with zeros.
    unsigned char keyBlock[kBlockSize] = {};
    if (keyLength > kBlockSize) {
        m_sha1.Reset();
        m_sha1.Update(key, keyLength);
        m_sha1.Final();
        // Only the first 20 bytes are filled; the other 44 keep their zeros as padding.
        m_sha1.GetHash(keyBlock);
    } else if (keyLength > 0) {
        std::memcpy(keyBlock, key, keyLength);
    }

    unsigned char pad[kBlockSize];
    for (size_t i = 0; i < kBlockSize; ++i) pad[i] = keyBlock[i] ^ 0x36;
    unsigned char innerDigest[kDigestSize];
    m_sha1.Reset();
    m_sha1.Update(pad, kBlockSize);
    if (textLength > 0) m_sha1.Update(text, textLength);
    m_sha1.Final();
    m_sha1.GetHash(innerDigest);

    for (size_t i = 0; i < kBlockSize; ++i) pad[i] = keyBlock[i] ^ 0x5C;
    m_sha1.Reset();
    m_sha1.Update(pad, kBlockSize);
    m_sha1.Update(innerDigest, kDigestSize);
    m_sha1.Final();
    m_sha1.GetHash(digest);
}
