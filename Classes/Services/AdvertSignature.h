#pragma once
#include <string>

// The origin check of the advert archive: an Ed25519 signature over the archive's bytes,
// made by the advert server with its private key. Only the public key ships with the game.
class AdvertSignature {
public:
    // The public key the game trusts, as 64 hexadecimal digits (a build setting).
    static const char* defaultPublicKey();

    // True when signature (64 raw bytes) is a valid signature of data under the key.
    static bool verify(const std::string& data, const std::string& signature, const std::string& publicKeyHex);
};
