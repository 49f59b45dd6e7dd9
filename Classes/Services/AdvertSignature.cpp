/*
 * Checks an Ed25519 signature over a byte string with OpenSSL. The hex key is decoded to raw
 * bytes, wrapped in a key object and used for one verification; malformed input and library
 * failures give the same false as a wrong signature. Nothing is kept between calls.
 */
#include "AdvertSignature.h"

#include <openssl/evp.h>

#include <memory>

#ifndef ADVERT_PUBLIC_KEY
#error "ADVERT_PUBLIC_KEY (the advert server's Ed25519 public key, 64 hex digits) must be defined"
#endif

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;

// Takes exactly two digits per byte, so a prefix or a space is refused; "1f" gives 1 * 16 + 15 =
// 31. After a bad digit the earlier bytes are already written, so out counts only on true.
bool decodeHex(const std::string& hex, unsigned char* out, std::size_t length) {
    if (hex.size() != length * 2) return false;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < length; ++i) {
        int high = digit(hex[2 * i]), low = digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

}  // namespace

const char* AdvertSignature::defaultPublicKey() { return ADVERT_PUBLIC_KEY; }

bool AdvertSignature::verify(const std::string& data, const std::string& signature, const std::string& publicKeyHex) {
    unsigned char key[kKeyBytes];
    if (signature.size() != kSignatureBytes || !decodeHex(publicKeyHex, key, kKeyBytes)) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key, kKeyBytes), &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!publicKey || !context) return false;
    // The digest stays null because Ed25519 does its own hashing and takes the message in one
    // call.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1) return false;
    // Errors may be negative, hence the comparison with 1 instead of a truth test.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}
