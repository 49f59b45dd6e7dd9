/*
 * Tests the Base64 class, the C-style base64 functions and the growth of MutableData. The encoder
 * is compared with RFC vectors and OpenSSL, and its output is decoded again to close the loop.
 * Other cases pin down how decoding treats line breaks, incomplete groups and the running byte
 * count.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "MutableData.h"
#include "Reference.h"
#include "ZBase64.h"

namespace {

std::string encode(const std::string& text) {
    return ZBase64().Encode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string decode(const std::string& text, int& count) { return ZBase64().Decode(text.data(), text.size(), count); }

TEST(ZBase64, Rfc4648Vectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, coded] : vectors) {
        EXPECT_EQ(encode(plain), coded);
        int count = 0;
        EXPECT_EQ(decode(coded, count), plain);
        EXPECT_EQ(count, static_cast<int>(plain.size()));
    }
}

TEST(ZBase64, MatchesOpenSslOnOneLine) {
    std::mt19937 random(3);
    for (size_t length : {1u, 2u, 3u, 57u, 60u, 61u, 1000u}) {
        const auto bytes = reference::randomBytes(random, length);
        // EVP_EncodeBlock writes a terminating zero after the text, hence the extra byte. For 61
        // bytes that is 4 * 21 + 1 = 85, and the resize to the returned length leaves 84.
        std::string expected(4 * ((length + 2) / 3) + 1, '\0');
        expected.resize(static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(expected.data()),
                                                            bytes.data(), static_cast<int>(length))));
        const std::string coded = ZBase64().Encode(bytes.data(), bytes.size());
        EXPECT_EQ(coded, expected);
        // The output must stay on one line even for 1000 bytes.
        EXPECT_EQ(coded.find('\n'), std::string::npos);
        int count = 0;
        const std::string back = decode(coded, count);
        EXPECT_EQ(std::vector<unsigned char>(back.begin(), back.end()), bytes);
    }
}

TEST(ZBase64, DecodeAddsToTheCountAndSkipsLineBreaks) {
    // The count is added to, not set: 10 plus the 3 decoded bytes gives 13. Callers wanting the
    // size of one text must start from 0.
    int count = 10;
    EXPECT_EQ(decode("Zm9v", count), "foo");
    EXPECT_EQ(count, 13);
    count = 0;
    EXPECT_EQ(decode("Zm9v\r\nYmFy\nZg==", count), "foobarf");
    EXPECT_EQ(count, 7);
}

// Whatever the text, nothing past its length is read (the sanitizers watch the copies).
TEST(ZBase64, DecodeStaysInsideShortAndOddTexts) {
    // Each character carries 6 bits and only full bytes come out: "Z" gives none, "Zm" has 12 bits
    // for one byte, "Zm9" has 18 for two. The lone "Y" after a full group is dropped, and four
    // padding signs yield a single zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"Z", ""}, {"Zm", "f"}, {"Zm9", "fo"}, {"Zm9vY", "foo"}, {"====", std::string(1, '\0')},
    };
    for (const auto& [coded, plain] : cases) {
        const std::string exact(coded);  // its own heap block, no spare bytes
        int count = 0;
        EXPECT_EQ(ZBase64().Decode(exact.data(), exact.size(), count), plain) << coded;
    }
}

TEST(ZBase64, FreeFunctions) {
    int length = -1;
    // Both functions return malloc-style memory that the caller releases with std::free, and
    // report the size through the last argument.
    char* text = base64("foobar", 6, &length);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Zm9vYmFy");
    EXPECT_EQ(length, 8);
    unsigned char* bytes = unbase64("Zm9vYg==", 8, &length);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<size_t>(length)), "foob");
    std::free(text);
    std::free(bytes);
    // A single character cannot form a byte; the result is null and the length is reset to 0
    // rather than keeping its earlier value.
    EXPECT_EQ(unbase64("Z", 1, &length), nullptr);
    EXPECT_EQ(length, 0);
}

TEST(MutableData, GrowsInStepsOf256) {
    auto* data = new MutableData();
    const std::string block(300, 'b');
    data->initWithBytes(block.data(), 200);
    EXPECT_EQ(data->getCapacity(), 256);
    data->appendBytes(block.data(), 55);  // 255 < 256: fits
    EXPECT_EQ(data->getCapacity(), 256);
    data->initWithBytes(block.data(), 200);
    data->appendBytes(block.data(), 56);  // 256 is not less than 256: grows
    EXPECT_EQ(data->getCapacity(), 512);
    // 256 + 300 = 556 bytes would fit in 768, yet 1024 is expected, so growth does not stop at the
    // smallest sufficient multiple of 256.
    data->appendBytes(block.data(), 300);
    EXPECT_EQ(data->getLength(), 556);
    EXPECT_EQ(data->getCapacity(), 1024);
    char out[4] = {};
    // The range must end within the length, not the capacity: 552 + 4 = 556 is just inside, and
    // 553 + 4 is one too far.
    EXPECT_TRUE(data->getBytes(out, 552, 4));
    EXPECT_FALSE(data->getBytes(out, 553, 4));
    EXPECT_FALSE(data->getBytes(out, -1, 2));
    data->release();
}

}  // namespace
