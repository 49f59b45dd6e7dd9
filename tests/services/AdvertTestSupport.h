/*
 * Helpers for advert tests: they build ZIP archives, sign data with a throwaway key and record a
 * directory tree. An archive's bytes come back as a string, which can be passed to
 * TestSigner::sign, while publicKeyHex gives the matching key as text. Two snapshots of the same
 * root can be compared with == to show whether anything on disk changed.
 */
#pragma once
#include <openssl/evp.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Writes a ZIP archive of the entries (a name ending in "/" is a directory) and answers its bytes.
inline std::string makeZip(const std::string& path, const ZipEntries& entries) {
    zipFile zip = zipOpen64(path.c_str(), 0);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        // An empty entry, such as a directory, is still opened and closed, so it gets its record
        // in the archive without data.
        if (!content.empty()) zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the central directory, so the file can be read back only after this.
    zipClose(zip, nullptr);
    return testsupport::readFile(path);
}

// A fresh Ed25519 key pair standing in for the advert server's.
class TestSigner {
public:
    TestSigner() {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
        // Key generation must be initialised before the next call can fill key_.
        EVP_PKEY_keygen_init(context.get());
        EVP_PKEY_keygen(context.get(), &key_);
    }
    ~TestSigner() { EVP_PKEY_free(key_); }
    // The destructor frees key_, so a copy would free the same key twice.
    TestSigner(const TestSigner&) = delete;
    TestSigner& operator=(const TestSigner&) = delete;

    std::string publicKeyHex() const {
        unsigned char raw[32];
        size_t length = sizeof raw;
        EVP_PKEY_get_raw_public_key(key_, raw, &length);
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (size_t i = 0; i < length; ++i) {
            // High half first, then the low half: byte 0xAF becomes "af", and 32 bytes become 64
            // digits.
            hex += digits[raw[i] >> 4];
            hex += digits[raw[i] & 15];
        }
        return hex;
    }

    std::string sign(const std::string& data) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        // Ed25519 does its own hashing, so the digest argument stays null and the data is signed
        // in one call.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_);
        // An Ed25519 signature is 64 bytes; length goes in as the room available and comes back as
        // the size written.
        std::string signature(64, '\0');
        size_t length = signature.size();
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size());
        signature.resize(length);
        return signature;
    }

private:
    EVP_PKEY* key_ = nullptr;
};

// Every file and folder below root with the files' contents, to compare the disk before and after.
inline std::map<std::string, std::string> snapshot(const std::string& root) {
    std::map<std::string, std::string> tree;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        std::string relative = std::filesystem::relative(item.path(), root).string();
        // Keys are relative to root, so trees under different roots can be compared too. The
        // marker keeps an empty folder visible in the map.
        tree[relative] = item.is_directory() ? std::string("<dir>") : testsupport::readFile(item.path().string());
    }
    return tree;
}
