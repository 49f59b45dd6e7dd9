/*
 * Checks the AES class against published vectors, against OpenSSL and against its own inverse.
 * Buffers are enciphered in place, block by block with no chaining, and a tail shorter than 16
 * bytes is expected to stay as it was. The last tests fix which part of the two application keys
 * takes part.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "AES.h"
#include "CryptoKeys.h"
#include "Reference.h"

using reference::Bytes;
using reference::fromHex;
using reference::toHex;

namespace {

// One known answer in lower-case hex; the comparisons are between hex strings, so the case
// matters. The plain text may span several 16-byte blocks.
struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// FIPS-197 appendices B and C.1, and the four ECB blocks of SP 800-38A F.1.1.
const Vector kVectors[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
    {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
     "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
     "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
};

TEST(AES, StandardVectorsBothWays) {
    for (const Vector& v : kVectors) {
        const Bytes key = fromHex(v.key);
        Bytes buffer = fromHex(v.plain);
        AES(key.data()).Cipher(buffer.data(), buffer.size());
        EXPECT_EQ(toHex(buffer), v.cipher);
        // A fresh object deciphers, so the result cannot depend on state left by enciphering.
        AES(key.data()).InvCipher(buffer.data(), buffer.size());
        EXPECT_EQ(toHex(buffer), v.plain);
    }
}

TEST(AES, SingleBlockFormMatchesBufferForm) {
    const Bytes key = fromHex(kVectors[1].key);
    Bytes block = fromHex(kVectors[1].plain);
    AES aes(key.data());
    // The single-block form works in place and returns the pointer it was given.
    EXPECT_EQ(aes.Cipher(block.data()), block.data());
    EXPECT_EQ(toHex(block), kVectors[1].cipher);
    aes.InvCipher(block.data());
    EXPECT_EQ(toHex(block), kVectors[1].plain);
}

// Random keys and buffers of every tail length against OpenSSL (ECB, no padding, tail plain).
TEST(AES, MatchesOpenSslAndLeavesTheTailPlain) {
    // The fixed seed makes every run use the same keys and buffers, so a failing length can be
    // reproduced.
    std::mt19937 random(2026);
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 35u, 48u, 255u, 1000u, 4099u}) {
        const Bytes key = reference::randomBytes(random, 16);
        const Bytes plain = reference::randomBytes(random, length);
        Bytes buffer = plain;
        AES(key.data()).Cipher(buffer.data(), buffer.size());
        ASSERT_EQ(buffer, reference::aesEcb(key.data(), plain, true)) << "length " << length;
        // Rounds down to whole blocks: 35 gives 32, so the last 3 bytes must equal the plain text.
        // For 15 it gives 0 and the entire buffer is tail.
        const size_t whole = length / 16 * 16;
        EXPECT_TRUE(std::equal(plain.begin() + whole, plain.end(), buffer.begin() + whole));
        AES(key.data()).InvCipher(buffer.data(), buffer.size());
        EXPECT_EQ(buffer, plain) << "length " << length;
    }
}

TEST(AES, ZeroLengthAndShortBuffersAreLeftAlone) {
    // Fifteen characters and the terminating zero fill the array exactly. A length of 15 holds no
    // whole block, so nothing may change.
    unsigned char text[16] = "fifteen chars!!";
    const Bytes before(text, text + 16);
    AES aes(CryptoKey);
    aes.Cipher(text, 0);
    aes.InvCipher(text, 0);
    aes.Cipher(text, 15);
    EXPECT_EQ(Bytes(text, text + 16), before);
}

TEST(AES, EqualBlocksGiveEqualCipherBlocks) {
    Bytes buffer(32, 0x5A);
    AES(SaveCryptoKey).Cipher(buffer.data(), buffer.size());
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 16, buffer.begin() + 16));
    // Without this check, a cipher that did nothing would pass, since the two halves start out
    // equal.
    EXPECT_NE(buffer[0], 0x5A);
}

TEST(AES, OnlyTheFirstSixteenKeyCharactersCount) {
    EXPECT_EQ(std::strlen(CryptoKey), 23u);
    EXPECT_EQ(std::strlen(SaveCryptoKey), 23u);
    EXPECT_EQ(std::memcmp(CryptoKey, SaveCryptoKey, 16), 0);
    EXPECT_NE(std::strcmp(CryptoKey, SaveCryptoKey), 0);
    // Forty bytes cover two whole blocks and an 8-byte tail. The keys differ only after their 16th
    // character, so equal output shows that the rest is ignored.
    Bytes a(40, 7), b(40, 7);
    AES(CryptoKey).Cipher(a.data(), a.size());
    AES(SaveCryptoKey).Cipher(b.data(), b.size());
    EXPECT_EQ(a, b);
}

}  // namespace
