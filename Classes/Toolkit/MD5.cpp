/*
 * Reduces a byte stream to a 16-byte digest by mixing it, 64 bytes at a time, into four chained
 * 32-bit words. update() gathers partial blocks in buffer and passes full ones to transform(),
 * which unpacks them with decode() and adds the outcome to state. finalize() pads the remainder to
 * a block boundary, through update() itself, and writes state out with encode(). The fill level of
 * buffer is never stored but derived from count, so the two must change together. A finished
 * object needs init() before it takes another message.
 */
#include "MD5.h"

#include "HexText.h"

#include <cstring>
#include <ostream>

namespace {

// A bitwise choice: where a bit of x is 1 the result takes the bit of y, elsewhere that of z. G
// chooses in the same way, with z as the selector between x and y.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }
// n must lie between 1 and 31, because shifting a 32-bit value by 32 is undefined.
inline uint32_t rotate_left(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Only a is written, through the reference, so the argument order at the call decides which
// working word a step replaces. Sums wrap modulo 2^32, which the algorithm relies on.
inline void FF(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t ac) {
    a = rotate_left(a + F(b, c, d) + x + ac, s) + b;
}
inline void GG(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t ac) {
    a = rotate_left(a + G(b, c, d) + x + ac, s) + b;
}
inline void HH(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t ac) {
    a = rotate_left(a + H(b, c, d) + x + ac, s) + b;
}
inline void II(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t ac) {
    a = rotate_left(a + I(b, c, d) + x + ac, s) + b;
}

}  // namespace

MD5::MD5() { init(); }

MD5::MD5(const std::string& text) {
    init();
    update(text.data(), text.size());
    finalize();
}

void MD5::init() {
    finalized = false;
    count[0] = count[1] = 0;
    state[0] = 0x67452301;
    state[1] = 0xefcdab89;
    state[2] = 0x98badcfe;
    state[3] = 0x10325476;
    std::memset(buffer, 0, sizeof buffer);
    std::memset(digest, 0, sizeof digest);
}

// Builds words low byte first whatever the byte order of the machine: 78 56 34 12 becomes
// 0x12345678. length counts input bytes and must be a multiple of 4.
void MD5::decode(uint32_t* output, const unsigned char* input, size_type length) {
    for (size_type i = 0, j = 0; j < length; ++i, j += 4)
        output[i] = uint32_t(input[j]) | (uint32_t(input[j + 1]) << 8) | (uint32_t(input[j + 2]) << 16) |
                    (uint32_t(input[j + 3]) << 24);
}

void MD5::encode(unsigned char* output, const uint32_t* input, size_type length) {
    for (size_type i = 0, j = 0; j < length; ++i, j += 4) {
        output[j] = static_cast<unsigned char>(input[i]);
        output[j + 1] = static_cast<unsigned char>(input[i] >> 8);
        output[j + 2] = static_cast<unsigned char>(input[i] >> 16);
        output[j + 3] = static_cast<unsigned char>(input[i] >> 24);
    }
}

// Works on copies of the state words, since the old values are still needed for the additions at
// the end.
void MD5::transform(const unsigned char block[kBlockSize]) {
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], x[16];
    decode(x, block, kBlockSize);

    // The roles of the four words rotate by one place per step instead of their values being
    // moved, so each word is replaced four times in a round of 16 steps.
    FF(a, b, c, d, x[0], 7, 0xd76aa478);
    FF(d, a, b, c, x[1], 12, 0xe8c7b756);
    FF(c, d, a, b, x[2], 17, 0x242070db);
    FF(b, c, d, a, x[3], 22, 0xc1bdceee);
    FF(a, b, c, d, x[4], 7, 0xf57c0faf);
    FF(d, a, b, c, x[5], 12, 0x4787c62a);
    FF(c, d, a, b, x[6], 17, 0xa8304613);
    FF(b, c, d, a, x[7], 22, 0xfd469501);
    FF(a, b, c, d, x[8], 7, 0x698098d8);
    FF(d, a, b, c, x[9], 12, 0x8b44f7af);
    FF(c, d, a, b, x[10], 17, 0xffff5bb1);
    FF(b, c, d, a, x[11], 22, 0x895cd7be);
    FF(a, b, c, d, x[12], 7, 0x6b901122);
    FF(d, a, b, c, x[13], 12, 0xfd987193);
    FF(c, d, a, b, x[14], 17, 0xa679438e);
    FF(b, c, d, a, x[15], 22, 0x49b40821);

    // Each round reads all 16 words in its own order. Step k, counted from 0, takes word (5k + 1)
    // % 16 here, which gives 1, 6, 11, 0; the next round uses (3k + 5) % 16 and the last 7k % 16.
    GG(a, b, c, d, x[1], 5, 0xf61e2562);
    GG(d, a, b, c, x[6], 9, 0xc040b340);
    GG(c, d, a, b, x[11], 14, 0x265e5a51);
    GG(b, c, d, a, x[0], 20, 0xe9b6c7aa);
    GG(a, b, c, d, x[5], 5, 0xd62f105d);
    GG(d, a, b, c, x[10], 9, 0x02441453);
    GG(c, d, a, b, x[15], 14, 0xd8a1e681);
    GG(b, c, d, a, x[4], 20, 0xe7d3fbc8);
    GG(a, b, c, d, x[9], 5, 0x21e1cde6);
    GG(d, a, b, c, x[14], 9, 0xc33707d6);
    GG(c, d, a, b, x[3], 14, 0xf4d50d87);
    GG(b, c, d, a, x[8], 20, 0x455a14ed);
    GG(a, b, c, d, x[13], 5, 0xa9e3e905);
    GG(d, a, b, c, x[2], 9, 0xfcefa3f8);
    GG(c, d, a, b, x[7], 14, 0x676f02d9);
    GG(b, c, d, a, x[12], 20, 0x8d2a4c8a);

    HH(a, b, c, d, x[5], 4, 0xfffa3942);
    HH(d, a, b, c, x[8], 11, 0x8771f681);
    HH(c, d, a, b, x[11], 16, 0x6d9d6122);
    HH(b, c, d, a, x[14], 23, 0xfde5380c);
    HH(a, b, c, d, x[1], 4, 0xa4beea44);
    HH(d, a, b, c, x[4], 11, 0x4bdecfa9);
    HH(c, d, a, b, x[7], 16, 0xf6bb4b60);
    HH(b, c, d, a, x[10], 23, 0xbebfbc70);
    HH(a, b, c, d, x[13], 4, 0x289b7ec6);
    HH(d, a, b, c, x[0], 11, 0xeaa127fa);
    HH(c, d, a, b, x[3], 16, 0xd4ef3085);
    HH(b, c, d, a, x[6], 23, 0x04881d05);
    HH(a, b, c, d, x[9], 4, 0xd9d4d039);
    HH(d, a, b, c, x[12], 11, 0xe6db99e5);
    HH(c, d, a, b, x[15], 16, 0x1fa27cf8);
    HH(b, c, d, a, x[2], 23, 0xc4ac5665);

    II(a, b, c, d, x[0], 6, 0xf4292244);
    II(d, a, b, c, x[7], 10, 0x432aff97);
    II(c, d, a, b, x[14], 15, 0xab9423a7);
    II(b, c, d, a, x[5], 21, 0xfc93a039);
    II(a, b, c, d, x[12], 6, 0x655b59c3);
    II(d, a, b, c, x[3], 10, 0x8f0ccc92);
    II(c, d, a, b, x[10], 15, 0xffeff47d);
    II(b, c, d, a, x[1], 21, 0x85845dd1);
    II(a, b, c, d, x[8], 6, 0x6fa87e4f);
    II(d, a, b, c, x[15], 10, 0xfe2ce6e0);
    II(c, d, a, b, x[6], 15, 0xa3014314);
    II(b, c, d, a, x[13], 21, 0x4e0811a1);
    II(a, b, c, d, x[4], 6, 0xf7537e82);
    II(d, a, b, c, x[11], 10, 0xbd3af235);
    II(c, d, a, b, x[2], 15, 0x2ad7d2bb);
    II(b, c, d, a, x[9], 21, 0xeb86d391);

    // Adding the earlier state chains the blocks: each result depends on all the blocks before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5::update(const unsigned char* input, size_type length) {
    // Bytes already waiting in buffer, 0 to 63; this must be read before count moves on. The low
    // word alone is enough, because a block's 512 bits divide 2^32 evenly.
    size_type index = count[0] / 8 % kBlockSize;
    // Both halves are joined so that a carry out of the low word reaches the high one.
    const uint64_t bits = (uint64_t(count[1]) << 32 | count[0]) + uint64_t(length) * 8;
    count[0] = static_cast<uint32_t>(bits);
    count[1] = static_cast<uint32_t>(bits >> 32);

    size_type i = 0;
    const size_type firstpart = kBlockSize - index;
    // With 60 bytes waiting and 100 arriving, 4 complete the buffered block, 64 are transformed
    // straight from input, and the last 32 start the buffer again.
    if (length >= firstpart) {
        std::memcpy(&buffer[index], input, firstpart);
        transform(buffer);
        for (i = firstpart; i + kBlockSize <= length; i += kBlockSize) transform(&input[i]);
        index = 0;
    }
    if (length > i) std::memcpy(&buffer[index], &input[i], length - i);
}

void MD5::update(const char* input, size_type length) { update(reinterpret_cast<const unsigned char*>(input), length); }

MD5& MD5::finalize() {
    static const unsigned char padding[kBlockSize] = {0x80};
    // A second call must not pad and hash again, so the digest stays as it is.
    if (finalized) return *this;
    unsigned char bits[8];
    // The length is saved before padding, because the update() calls below add to count as well.
    encode(bits, count, 8);
    const size_type index = count[0] / 8 % kBlockSize;
    // Padding is one 0x80 byte and then zeros, up to 8 bytes short of a block end. A 3-byte
    // message gets 53 bytes; with 60 bytes in the block there is no room for the length, so 60
    // more run into the next block. It is 1 to 64 bytes long, which the array just covers.
    update(padding, index < 56 ? 56 - index : 120 - index);
    update(bits, 8);
    encode(digest, state, 16);
    std::memset(buffer, 0, sizeof buffer);
    count[0] = count[1] = 0;
    finalized = true;
    return *this;
}

std::string MD5::hexdigest() const { return finalized ? hexLower(digest, sizeof digest) : std::string(); }

std::ostream& operator<<(std::ostream& out, const MD5& md5) { return out << md5.hexdigest(); }

std::string md5(const std::string& text) { return MD5(text).hexdigest(); }
