/*
 * Checks SHA-1, MD5 and HMAC-SHA1 against published vectors and against OpenSSL. The two digest
 * helpers feed the same bytes whole or in pieces, so a fault in carrying a partly filled block
 * between updates shows up as a different digest. Random inputs come from generators with fixed
 * seeds, so a failing length fails again on the next run. File hashing, the report formats and the
 * text wrapper in Utility are checked on small known inputs.
 */
#include <gtest/gtest.h>

#include "HMAC_SHA1.h"
#include "MD5.h"
#include "Reference.h"
#include "SHA1.h"
#include "TempDir.h"
#include "Utility.h"

using reference::Bytes;
using reference::fromHex;

namespace {

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A piece of 0 means the whole input in one update. Empty data makes no update at all, so Final
// alone must yield the digest of nothing. Final has to come before GetHash, since it pads and
// closes the message.
std::string sha1Hex(const Bytes& data, size_t piece = 0) {
    CSHA1 sha;
    if (piece == 0) piece = data.size() ? data.size() : 1;
    // The last piece is shortened to what remains: 65 bytes in pieces of 13 give five full
    // updates, while 64 bytes end with a piece of 12.
    for (size_t at = 0; at < data.size(); at += piece) sha.Update(data.data() + at, std::min(piece, data.size() - at));
    sha.Final();
    unsigned char out[20];
    sha.GetHash(out);
    return reference::toHex(out, 20);
}

// Takes pieces the same way as sha1Hex; hexdigest gives text once finalize has run.
std::string md5Hex(const Bytes& data, size_t piece = 0) {
    MD5 md5;
    if (piece == 0) piece = data.size() ? data.size() : 1;
    for (size_t at = 0; at < data.size(); at += piece) md5.update(data.data() + at, std::min(piece, data.size() - at));
    return md5.finalize().hexdigest();
}

TEST(SHA1, StandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& [text, hex] : vectors) EXPECT_EQ(sha1Hex(bytesOf(text)), hex);
}

TEST(MD5, StandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : vectors) {
        EXPECT_EQ(md5Hex(bytesOf(text)), hex);
        // The free function must agree with the class fed through updates.
        EXPECT_EQ(md5(text), hex);
    }
    EXPECT_EQ(MD5().hexdigest(), "");  // nothing before finalize
}

// Random lengths around the block and padding boundaries, fed whole and in odd pieces.
TEST(Hashes, MatchOpenSslOnRandomInputs) {
    std::mt19937 random(7);
    // Padding needs one marker byte and eight length bytes. 55 + 1 + 8 = 64 just fills a block,
    // while 56 spills into a second one; 119 and 120 are the same pair one block later.
    for (size_t length : {1u, 55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u, 65537u}) {
        const Bytes data = reference::randomBytes(random, length);
        const std::string sha = reference::digest(EVP_sha1(), data.data(), data.size());
        const std::string md = reference::digest(EVP_md5(), data.data(), data.size());
        // 0 feeds everything at once, 1 and 13 leave the block buffer partly filled between calls,
        // and 64 keeps to block boundaries.
        for (size_t piece : {size_t(0), size_t(1), size_t(13), size_t(64)}) {
            EXPECT_EQ(sha1Hex(data, piece), sha) << length << "/" << piece;
            EXPECT_EQ(md5Hex(data, piece), md) << length << "/" << piece;
        }
    }
}

TEST(SHA1, ReportsAndHashesFiles) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("abc"), "abc");
    CSHA1 sha;
    // Both failed calls must leave the hash state untouched, because the same object then hashes
    // the real file without a reset.
    EXPECT_FALSE(sha.HashFile(nullptr));
    EXPECT_FALSE(sha.HashFile(dir.file("missing").c_str()));
    ASSERT_TRUE(sha.HashFile(dir.file("abc").c_str()));
    // HashFile just feeds the contents, so the digest is not complete until Final.
    sha.Final();
    std::string hex = "digest: ", digits;
    // The hex report is appended to the text already there, so the prefix survives.
    sha.ReportHash(hex, CSHA1::REPORT_HEX);
    EXPECT_EQ(hex, "digest: A9 99 3E 36 47 06 81 6A BA 3E 25 71 78 50 C2 6C 9C D0 D8 9D");
    sha.ReportHash(digits, CSHA1::REPORT_DIGIT);
    // The report is decimal, byte by byte: A9 is 169, 99 is 153, 3E is 62, and the cut at 12
    // characters falls inside 54 for 36.
    EXPECT_EQ(digits.substr(0, 12), "169 153 62 5");
    sha.ReportHash(digits, 7);
    // An unknown type replaces the earlier text instead of adding to it.
    EXPECT_EQ(digits, "Error: Unknown report type!");
}

// RFC 2202 cases 1 to 7 (6 and 7 use an 80-byte key, which is hashed first).
TEST(HMAC_SHA1, Rfc2202Cases) {
    struct Case {
        Bytes key, text;
        const char* hex;
    };
    const Case cases[] = {
        {Bytes(20, 0x0b), bytesOf("Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00"},
        {bytesOf("Jefe"), bytesOf("what do ya want for nothing?"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {Bytes(20, 0xaa), Bytes(50, 0xdd), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {fromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), Bytes(50, 0xcd),
         "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {Bytes(20, 0x0c), bytesOf("Test With Truncation"), "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {Bytes(80, 0xaa), bytesOf("Test Using Larger Than Block-Size Key - Hash Key First"),
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {Bytes(80, 0xaa), bytesOf("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data"),
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    for (const Case& c : cases) {
        unsigned char out[20];
        // The text comes before the key here, while the reference hmacSha1 takes the key first.
        // Swapped arguments would still compile and give a wrong digest.
        CHMAC_SHA1().HMAC_SHA1(c.text.data(), c.text.size(), c.key.data(), c.key.size(), out);
        EXPECT_EQ(reference::toHex(out, 20), c.hex);
    }
}

// Keys at the block boundary (64 used directly, 65 hashed) and texts past the old 4032-byte
// buffer, against OpenSSL.
TEST(HMAC_SHA1, MatchesOpenSslAtTheBoundaries) {
    std::mt19937 random(11);
    // Length 0 also covers an empty key, whose data pointer may be null.
    for (size_t keyLength : {0u, 1u, 63u, 64u, 65u, 200u}) {
        for (size_t textLength : {0u, 3u, 4032u, 5000u}) {
            const Bytes key = reference::randomBytes(random, keyLength);
            const Bytes text = reference::randomBytes(random, textLength);
            unsigned char out[20];
            CHMAC_SHA1().HMAC_SHA1(text.data(), text.size(), key.data(), key.size(), out);
            EXPECT_EQ(reference::toHex(out, 20), reference::hmacSha1(key, text)) << keyLength << "/" << textLength;
        }
    }
}

TEST(Utility, HmacSha1Text) {
    EXPECT_EQ(Utility::hmac_sha1("abc", ""), "9b4a918f398d74d3e367970aba3cbe54e4d2b5d9");
    // The key is the second argument; this is the second RFC case again, now through the text
    // interface.
    EXPECT_EQ(Utility::hmac_sha1("what do ya want for nothing?", "Jefe"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

}  // namespace
