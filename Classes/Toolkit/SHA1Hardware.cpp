/*
 * Runs SHA-1 blocks with x86 SHA instructions, four rounds per instruction group and twenty groups
 * per block. available() must have returned true before transform() is called: on x86 the
 * instructions may not exist, and on other processors transform() leaves the state untouched.
 */
#include "SHA1Hardware.h"

#if defined(__x86_64__) || defined(__i386__)

#include <cpuid.h>
#include <immintrin.h>

#include <utility>

namespace sha1hw {

namespace {

// Enables these instructions for the marked functions alone, so the rest of the program can still
// run on processors without them.
#define SHA_TARGET __attribute__((target("sha,sse4.1,ssse3")))

// One group of four rounds. The message schedule runs three groups ahead in a ring of four
// vectors: msg1 starts the words of group g + 3, the xor and msg2 finish them, and each step is
// left out once no later group needs its words.
template <int G>
SHA_TARGET inline void group(__m128i& abcd, __m128i (&e)[2], __m128i (&msg)[4], const unsigned char* data,
                             __m128i byteSwap) {
    // The words for group 4, for example, take shape in slot 0: group 1 applies msg1, group 2 the
    // xor and group 3 msg2.
    __m128i& cur = msg[G % 4];
    if constexpr (G < 4) {
        cur = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * G)), byteSwap);
    }
    __m128i& eCur = e[G % 2];
    if constexpr (G == 0)
        eCur = _mm_add_epi32(eCur, cur);
    else
        eCur = _mm_sha1nexte_epu32(eCur, cur);
    // Saved before the rounds change it, because the next group derives its E from this A, rotated
    // by 30 bits.
    e[(G + 1) % 2] = abcd;
    if constexpr (G >= 3 && G <= 18) msg[(G + 1) % 4] = _mm_sha1msg2_epu32(msg[(G + 1) % 4], cur);
    // The last operand must be a compile-time constant, hence the template; G / 5 switches the
    // round function and constant every 20 rounds.
    abcd = _mm_sha1rnds4_epu32(abcd, eCur, G / 5);
    if constexpr (G >= 1 && G <= 16) msg[(G + 3) % 4] = _mm_sha1msg1_epu32(msg[(G + 3) % 4], cur);
    if constexpr (G >= 2 && G <= 17) msg[(G + 2) % 4] = _mm_xor_si128(msg[(G + 2) % 4], cur);
}

template <int... G>
SHA_TARGET inline void allGroups(__m128i& abcd, __m128i (&e)[2], __m128i (&msg)[4], const unsigned char* data,
                                 __m128i byteSwap, std::integer_sequence<int, G...>) {
    (group<G>(abcd, e, msg, data, byteSwap), ...);
}

}  // namespace

bool available() {
    unsigned a, b, c, d;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    // Taken now, because the next query overwrites c.
    const bool ssse3 = c & (1u << 9), sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return ssse3 && sse41 && (b & (1u << 29));
}

SHA_TARGET void transform(uint32_t state[5], const unsigned char* data, size_t blocks) {
    // Reverses all 16 bytes, which turns big-endian words into native ones and puts the first in
    // the top lane, where the instructions expect it. The 0x1B shuffles reorder the state words to
    // match.
    const __m128i byteSwap = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0x1B);
    __m128i e0 = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abcdSaved = abcd, eSaved = e0;
        __m128i e[2] = {e0, e0};
        __m128i msg[4];
        allGroups(abcd, e, msg, data, byteSwap, std::make_integer_sequence<int, 20>());
        // After group 19, e[0] holds the working state from before the last four rounds; its top
        // word, rotated, is the final E, and the saved E is added in the same instruction.
        e0 = _mm_sha1nexte_epu32(e[0], eSaved);
        abcd = _mm_add_epi32(abcd, abcdSaved);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(abcd, 0x1B));
    state[4] = static_cast<uint32_t>(_mm_extract_epi32(e0, 3));
}

}  // namespace sha1hw

#else

namespace sha1hw {
bool available() { return false; }
void transform(uint32_t*, const unsigned char*, size_t) {}
}  // namespace sha1hw

#endif
