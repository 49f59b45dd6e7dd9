/*
 * Supplies expected values from OpenSSL, so the toolkit's cipher and hashes are not judged by
 * their own code. Digests and MACs come back as lowercase hex text, while cipher output stays as
 * bytes. The small helpers make random bytes from the caller's generator and convert to and from
 * hex.
 */
#pragma once
// OpenSSL as the independent reference of the toolkit's cipher and hashes, and small helpers.
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <random>
#include <string>
#include <vector>

namespace reference {

using Bytes = std::vector<unsigned char>;

// Takes one generator draw per byte and keeps its low 8 bits, so the caller's generator moves on
// and later data depends on the order of calls.
inline Bytes randomBytes(std::mt19937& random, size_t length) {
    Bytes bytes(length);
    for (auto& b : bytes) b = static_cast<unsigned char>(random());
    return bytes;
}

// Reads two digits per byte; an odd last digit is dropped, so "abc" gives the single byte 0xab.
inline Bytes fromHex(const std::string& hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline std::string toHex(const unsigned char* bytes, size_t length) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        // The high half goes first: 0xa9 gives 'a' (10) and then '9'.
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}
inline std::string toHex(const Bytes& bytes) { return toHex(bytes.data(), bytes.size()); }

// AES-128 ECB without padding over the whole blocks; the tail is copied unchanged.
inline Bytes aesEcb(const unsigned char* key, const Bytes& in, bool encrypt) {
    // Starting from a copy puts the tail in place before the whole blocks are overwritten.
    Bytes out(in);
    const int whole = static_cast<int>(in.size() / 16 * 16);
    if (whole == 0) return out;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0);
    // Padding must be off before the update: when decrypting with padding, OpenSSL holds back the
    // last block until a final call, and none is made here.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int written = 0;
    EVP_CipherUpdate(ctx, out.data(), &written, in.data(), whole);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

inline std::string digest(const EVP_MD* md, const unsigned char* data, size_t length) {
    // The buffer fits the largest digest; size then tells how many bytes are real, such as 20 for
    // SHA-1.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(data, length, out, &size, md, nullptr);
    return toHex(out, size);
}

inline std::string hmacSha1(const Bytes& key, const Bytes& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    static const unsigned char none = 0;  // OpenSSL refuses null pointers for empty inputs
    HMAC(EVP_sha1(), key.empty() ? &none : key.data(), static_cast<int>(key.size()), text.empty() ? &none : text.data(),
         text.size(), out, &size);
    return toHex(out, size);
}

}  // namespace reference
