// The enciphered configuration readers of Utility.
#include "AES.h"
#include "CryptoKeys.h"
#include "Utility.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"

namespace {

// The asset's bytes with their whole 16-byte blocks deciphered; false when it cannot be read.
bool readDecipheredAsset(const char* name, std::string& bytes) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = name ? files->fullPathForFilename(name) : std::string();
    if (path.empty()) return false;
    bool ok = false;
    bytes = files->getFileData(path, &ok);
    if (!ok) return false;
    AES(CryptoKey).InvCipher(bytes.data(), bytes.size());
    return true;
}

}  // namespace

engine::Dictionary* Utility::createDictionaryWithCryptoFile(const char* name) {
    std::string bytes;
    if (!readDecipheredAsset(name, bytes)) return nullptr;
    return engine::Dictionary::createWithData(bytes.data(), bytes.size());
}

engine::Array* Utility::createArrayWithCryptoFile(const char* name) {
    std::string bytes;
    if (!readDecipheredAsset(name, bytes)) return nullptr;
    return engine::Array::createWithData(bytes.data(), bytes.size());
}
