/*
 * Hashes a byte stream into five chained 32-bit words, one 64-byte block at a time. Update()
 * completes a partly filled m_buffer first, then takes whole blocks directly from the caller's
 * data, through the processor's instructions or the portable Transform(), and keeps the tail for
 * later. Final() pads by way of Update() and stores the digest, which GetHash() and ReportHash()
 * only read. Until Final() has run they see the zeros set by Reset().
 */
#include "SHA1.h"

#include "SHA1Hardware.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Whole blocks go through the processor's SHA extensions when it has them.
const bool kHardware = sha1hw::available();

inline uint32_t rol(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

inline uint32_t loadBigEndian(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

CSHA1::CSHA1() { Reset(); }

CSHA1::~CSHA1() { Reset(); }

void CSHA1::Reset() {
    m_state[0] = 0x67452301;
    m_state[1] = 0xEFCDAB89;
    m_state[2] = 0x98BADCFE;
    m_state[3] = 0x10325476;
    m_state[4] = 0xC3D2E1F0;
    m_count[0] = m_count[1] = 0;
    std::memset(m_buffer, 0, sizeof m_buffer);
    std::memset(m_digest, 0, sizeof m_digest);
}

void CSHA1::Transform(uint32_t* state, const unsigned char* block) {
    uint32_t w[16];
    for (int i = 0; i < 16; ++i) w[i] = loadBigEndian(block + 4 * i);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];

    // The message schedule is kept in a ring of 16 words.
    auto next = [&w](int i) {
        // The offsets reach back 3, 8, 14 and 16 words modulo 16. For i = 16 that is words 13, 8,
        // 2 and 0, and the result overwrites word 0, which no later step needs.
        w[i & 15] = rol(w[(i + 13) & 15] ^ w[(i + 8) & 15] ^ w[(i + 2) & 15] ^ w[i & 15], 1);
        return w[i & 15];
    };
    auto step = [&](uint32_t f, uint32_t k, uint32_t x) {
        // The new value is computed before the shifting below, which overwrites its inputs.
        const uint32_t t = rol(a, 5) + f + e + k + x;
        e = d;
        d = c;
        c = rol(b, 30);
        b = a;
        a = t;
    };
    // The first 16 steps use the block's own words; from step 16 on, next() must be called once
    // per step in rising order, as each word builds on earlier ones.
    for (int i = 0; i < 16; ++i) step((b & c) | (~b & d), 0x5A827999, w[i]);
    for (int i = 16; i < 20; ++i) step((b & c) | (~b & d), 0x5A827999, next(i));
    for (int i = 20; i < 40; ++i) step(b ^ c ^ d, 0x6ED9EBA1, next(i));
    for (int i = 40; i < 60; ++i) step((b & c) | (d & (b | c)), 0x8F1BBCDC, next(i));
    for (int i = 60; i < 80; ++i) step(b ^ c ^ d, 0xCA62C1D6, next(i));

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

void CSHA1::Update(const unsigned char* data, size_t length) {
    // Bytes waiting in m_buffer, 0 to 63, read before the count is advanced.
    size_t index = (m_count[0] >> 3) & 63;
    const uint64_t bits = (uint64_t(m_count[1]) << 32 | m_count[0]) + uint64_t(length) * 8;
    m_count[0] = static_cast<uint32_t>(bits);
    m_count[1] = static_cast<uint32_t>(bits >> 32);

    size_t i = 0;
    if (index + length >= kBlockSize) {
        i = kBlockSize - index;
        std::memcpy(&m_buffer[index], data, i);
        Transform(m_state, m_buffer);
        const size_t blocks = (length - i) / kBlockSize;
        // The hardware path consumes every remaining whole block, so the loop after it then finds
        // nothing to do.
        if (kHardware) {
            sha1hw::transform(m_state, &data[i], blocks);
            i += blocks * kBlockSize;
        }
        for (; i + kBlockSize <= length; i += kBlockSize) Transform(m_state, &data[i]);
        index = 0;
    }
    if (length > i) std::memcpy(&m_buffer[index], &data[i], length - i);
}

void CSHA1::Final() {
    // Captured before padding, since Update() counts the padding bytes too.
    unsigned char finalCount[8];
    for (int i = 0; i < 8; ++i)  // big-endian bit count
        finalCount[i] = static_cast<unsigned char>(m_count[i >= 4 ? 0 : 1] >> ((3 - (i & 3)) * 8));

    static const unsigned char padding[kBlockSize] = {0x80};
    const size_t index = (m_count[0] >> 3) & 63;
    // Fills up to byte 56 of a block, leaving 8 for the bit count: 53 bytes at index 3, but 64 at
    // index 56, where the count has to go into another block.
    Update(padding, index < 56 ? 56 - index : 120 - index);
    Update(finalCount, 8);

    for (size_t i = 0; i < kDigestSize; ++i)
        m_digest[i] = static_cast<unsigned char>(m_state[i >> 2] >> ((3 - (i & 3)) * 8));

    // Wipe what is left of the input; the digest stays for GetHash.
    std::memset(m_buffer, 0, sizeof m_buffer);
    std::memset(m_state, 0, sizeof m_state);
    m_count[0] = m_count[1] = 0;
    // Mixing the zeroed state and buffer leaves values in m_state that do not depend on the input.
    Transform(m_state, m_buffer);
}

void CSHA1::GetHash(unsigned char* destination) const { std::memcpy(destination, m_digest, kDigestSize); }

// Does not Reset() first, so the file's bytes continue whatever was fed before. An empty file adds
// nothing and still returns true.
bool CSHA1::HashFile(const char* path) {
    if (!path) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    if (!file) return false;
    unsigned char block[8000];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) Update(block, got);
    return true;
}

void CSHA1::ReportHash(std::string& report, int type) const {
    if (type != REPORT_HEX && type != REPORT_DIGIT) {
        report = "Error: Unknown report type!";
        return;
    }
    char part[8];
    for (size_t i = 0; i < kDigestSize; ++i) {
        // The first number has no space before it, so a digest starting 0A FF is appended as "0A
        // FF" or "10 255".
        const char* format = type == REPORT_HEX ? (i ? " %02X" : "%02X") : (i ? " %u" : "%u");
        std::snprintf(part, sizeof part, format, unsigned(m_digest[i]));
        report += part;
    }
}
