/*
 * Enciphers and deciphers 16-byte blocks, mostly by table lookup. The tables of both directions
 * are computed at compile time from the S-box. The constructor expands the key into two schedules,
 * one per direction, which the block methods then only read. A block is loaded as four big-endian
 * column words, passes nine table rounds and a last round of plain S-box lookups, and is written
 * back in place. The buffer methods repeat this for each whole block.
 */
#include "AES.h"

#include <array>

namespace {

// The FIPS-197 substitution table; its inverse and the round tables are derived from it.
constexpr unsigned char kSbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76, 0xca, 0x82, 0xc9,
    0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0, 0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f,
    0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15, 0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07,
    0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75, 0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3,
    0x29, 0xe3, 0x2f, 0x84, 0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58,
    0xcf, 0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8, 0x51, 0xa3,
    0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2, 0xcd, 0x0c, 0x13, 0xec, 0x5f,
    0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73, 0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88,
    0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb, 0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac,
    0x62, 0x91, 0x95, 0xe4, 0x79, 0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a,
    0xae, 0x08, 0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a, 0x70,
    0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e, 0xe1, 0xf8, 0x98, 0x11,
    0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf, 0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42,
    0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// Each argument must be below 256: nothing is masked, so a larger value would spill into the byte
// to its left.
constexpr uint32_t word(unsigned a, unsigned b, unsigned c, unsigned d) {
    return (uint32_t(a) << 24) | (uint32_t(b) << 16) | (uint32_t(c) << 8) | uint32_t(d);
}
constexpr uint32_t rotr8(uint32_t w) { return (w >> 8) | (w << 24); }

// A round's SubBytes, ShiftRows and MixColumns (or their inverses) fused into four lookups per
// column: enc[k][x] is the MixColumns image (coefficients 02 03 01 01) of S[x] placed at row k,
// dec[k][x] the InvMixColumns image (0E 0B 0D 09) of S^-1[x].
struct RoundTables {
    std::array<unsigned char, 256> invSbox{};
    std::array<std::array<uint32_t, 256>, 4> enc{};
    std::array<std::array<uint32_t, 256>, 4> dec{};
};

constexpr RoundTables makeRoundTables() {
    RoundTables t;
    // The whole inverse must exist before the next loop reads invSbox[x]. For example, S[0] = 0x63
    // sets invSbox[0x63] to 0.
    for (unsigned x = 0; x < 256; ++x) t.invSbox[kSbox[x]] = static_cast<unsigned char>(x);
    for (unsigned x = 0; x < 256; ++x) {
        const unsigned char s = kSbox[x], i = t.invSbox[x];
        // The bytes run from row 0 down, so this is the first column of the MixColumns matrix
        // times s. For x = 0, s is 0x63, its double 0xC6 and its triple 0xA5, which gives
        // 0xC66363A5.
        uint32_t e = word(AES::FFmul(s, 2), s, s, AES::FFmul(s, 3));
        // Same layout with the inverse coefficients: for x = 0, i is 0x52 and the word becomes
        // 0x51F4A750.
        uint32_t d = word(AES::FFmul(i, 0x0E), AES::FFmul(i, 0x09), AES::FFmul(i, 0x0D), AES::FFmul(i, 0x0B));
        for (int k = 0; k < 4; ++k) {
            t.enc[k][x] = e;
            t.dec[k][x] = d;
            // Turning the word by one byte gives the matrix column for the next row, so enc[1][0]
            // is 0xA5C66363.
            e = rotr8(e);
            d = rotr8(d);
        }
    }
    return t;
}

constexpr RoundTables kTables = makeRoundTables();
// Powers of two in GF(2^8): doubling 0x80 overflows the byte and is reduced to 0x1B, and doubling
// that gives 0x36.
constexpr unsigned char kRcon[10] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1B, 0x36};

// Reads big-endian whatever the host's byte order: bytes 01 02 03 04 become 0x01020304. The
// function store is its exact mirror, so both must change together.
inline uint32_t load(const unsigned char* p) { return word(p[0], p[1], p[2], p[3]); }
inline void store(unsigned char* p, uint32_t w) {
    p[0] = static_cast<unsigned char>(w >> 24);
    p[1] = static_cast<unsigned char>(w >> 16);
    p[2] = static_cast<unsigned char>(w >> 8);
    p[3] = static_cast<unsigned char>(w);
}
inline unsigned b0(uint32_t w) { return w >> 24; }
inline unsigned b1(uint32_t w) { return (w >> 16) & 0xFF; }
inline unsigned b2(uint32_t w) { return (w >> 8) & 0xFF; }
inline unsigned b3(uint32_t w) { return w & 0xFF; }

uint32_t subWord(uint32_t w) { return word(kSbox[b0(w)], kSbox[b1(w)], kSbox[b2(w)], kSbox[b3(w)]); }

// InvMixColumns of one column word: dec[] undoes the S-box first, so feed it S[x].
uint32_t invMixColumn(uint32_t w) {
    const auto& d = kTables.dec;
    return d[0][kSbox[b0(w)]] ^ d[1][kSbox[b1(w)]] ^ d[2][kSbox[b2(w)]] ^ d[3][kSbox[b3(w)]];
}

}  // namespace

AES::AES(const void* key) { KeyExpansion(static_cast<const unsigned char*>(key)); }

void AES::KeyExpansion(const unsigned char* key) {
    uint32_t* w = m_roundKeys;
    for (int i = 0; i < 4; ++i) w[i] = load(key + 4 * i);
    for (int i = 4; i < 44; ++i) {
        uint32_t t = w[i - 1];
        // The first word of each round key mixes in the previous word, rotated left by one byte
        // and substituted, plus a round constant in the high byte. At i = 4 that constant is
        // kRcon[0], at i = 40 it is kRcon[9], the last entry.
        if (i % 4 == 0) t = subWord((t << 8) | (t >> 24)) ^ (uint32_t(kRcon[i / 4 - 1]) << 24);
        w[i] = w[i - 4] ^ t;
    }
    // Equivalent inverse cipher: round keys in reverse order, the inner ones through InvMixColumns.
    for (int r = 0; r <= 10; ++r) {
        for (int c = 0; c < 4; ++c) {
            const uint32_t k = m_roundKeys[4 * (10 - r) + c];
            // InvCipher's table rounds apply InvMixColumns before the key is added. The step is
            // linear, so an inner key must go through it too for the sum to come out right. The
            // first and last keys are added outside such a round and stay plain.
            m_invRoundKeys[4 * r + c] = (r == 0 || r == 10) ? k : invMixColumn(k);
        }
    }
}

unsigned char* AES::Cipher(unsigned char* block) {
    const auto& T = kTables.enc;
    const uint32_t* rk = m_roundKeys;
    uint32_t s0 = load(block) ^ rk[0], s1 = load(block + 4) ^ rk[1];
    uint32_t s2 = load(block + 8) ^ rk[2], s3 = load(block + 12) ^ rk[3];
    for (int round = 1; round < 10; ++round) {
        rk += 4;
        // ShiftRows is hidden in the choice of words: row r of new column c comes from old column
        // (c + r) mod 4, so t1 takes its row 3 from s0.
        const uint32_t t0 = T[0][b0(s0)] ^ T[1][b1(s1)] ^ T[2][b2(s2)] ^ T[3][b3(s3)] ^ rk[0];
        const uint32_t t1 = T[0][b0(s1)] ^ T[1][b1(s2)] ^ T[2][b2(s3)] ^ T[3][b3(s0)] ^ rk[1];
        const uint32_t t2 = T[0][b0(s2)] ^ T[1][b1(s3)] ^ T[2][b2(s0)] ^ T[3][b3(s1)] ^ rk[2];
        const uint32_t t3 = T[0][b0(s3)] ^ T[1][b1(s0)] ^ T[2][b2(s1)] ^ T[3][b3(s2)] ^ rk[3];
        // The state is replaced only now, because each of the four new columns reads all four old
        // ones.
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    rk += 4;  // the last round has no MixColumns
    const auto* S = kSbox;
    // The state lives entirely in s0 to s3 by now, so writing over the input block loses nothing.
    store(block, word(S[b0(s0)], S[b1(s1)], S[b2(s2)], S[b3(s3)]) ^ rk[0]);
    store(block + 4, word(S[b0(s1)], S[b1(s2)], S[b2(s3)], S[b3(s0)]) ^ rk[1]);
    store(block + 8, word(S[b0(s2)], S[b1(s3)], S[b2(s0)], S[b3(s1)]) ^ rk[2]);
    store(block + 12, word(S[b0(s3)], S[b1(s0)], S[b2(s1)], S[b3(s2)]) ^ rk[3]);
    return block;
}

unsigned char* AES::InvCipher(unsigned char* block) {
    const auto& T = kTables.dec;
    const uint32_t* rk = m_invRoundKeys;
    uint32_t s0 = load(block) ^ rk[0], s1 = load(block + 4) ^ rk[1];
    uint32_t s2 = load(block + 8) ^ rk[2], s3 = load(block + 12) ^ rk[3];
    for (int round = 1; round < 10; ++round) {
        rk += 4;
        // The rows shift the other way here: row r of new column c comes from old column (c - r)
        // mod 4, so t0 takes its row 1 from s3.
        const uint32_t t0 = T[0][b0(s0)] ^ T[1][b1(s3)] ^ T[2][b2(s2)] ^ T[3][b3(s1)] ^ rk[0];
        const uint32_t t1 = T[0][b0(s1)] ^ T[1][b1(s0)] ^ T[2][b2(s3)] ^ T[3][b3(s2)] ^ rk[1];
        const uint32_t t2 = T[0][b0(s2)] ^ T[1][b1(s1)] ^ T[2][b2(s0)] ^ T[3][b3(s3)] ^ rk[2];
        const uint32_t t3 = T[0][b0(s3)] ^ T[1][b1(s2)] ^ T[2][b2(s1)] ^ T[3][b3(s0)] ^ rk[3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    rk += 4;
    const auto& S = kTables.invSbox;
    store(block, word(S[b0(s0)], S[b1(s3)], S[b2(s2)], S[b3(s1)]) ^ rk[0]);
    store(block + 4, word(S[b0(s1)], S[b1(s0)], S[b2(s3)], S[b3(s2)]) ^ rk[1]);
    store(block + 8, word(S[b0(s2)], S[b1(s1)], S[b2(s0)], S[b3(s3)]) ^ rk[2]);
    store(block + 12, word(S[b0(s3)], S[b1(s2)], S[b2(s1)], S[b3(s0)]) ^ rk[3]);
    return block;
}

void* AES::Cipher(void* buffer, size_t length) {
    auto* p = static_cast<unsigned char*>(buffer);
    // Adding to i, rather than subtracting from length, keeps the unsigned arithmetic from
    // wrapping when length is below 16. With a length of 37, blocks start at 0 and 16 and the last
    // 5 bytes stay as they are.
    for (size_t i = 0; i + kBlockSize <= length; i += kBlockSize) Cipher(p + i);
    return buffer;
}

void* AES::InvCipher(void* buffer, size_t length) {
    auto* p = static_cast<unsigned char*>(buffer);
    for (size_t i = 0; i + kBlockSize <= length; i += kBlockSize) InvCipher(p + i);
    return buffer;
}
