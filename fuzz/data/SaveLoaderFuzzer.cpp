// The start-up load of the player save from arbitrary plain, copy and sidecar bytes. The input
// is split at its first two bytes; an odd first byte makes the copy and sidecar match the plain
// file, so that the plain file's contents are read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AES.h"
#include "CryptoKeys.h"
#include "DataManager.h"
#include "FileOperation.h"
#include "FuzzFiles.h"
#include "SaveFuzzing.h"
#include "UserInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& directory = saveFuzzingDirectory();
    if (size < 2) return 0;
    const bool matching = data[0] & 1;
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const size_t plainLength = rest.size() * data[1] / 255;
    const std::string plain = rest.substr(0, plainLength);
    const std::string other = rest.substr(plainLength);
    const std::string copyPath = directory + "user.xml.crypto";
    writeBytes(directory + "user.xml", plain);
    if (matching) {
        std::string copy = plain;
        AES(SaveCryptoKey).Cipher(copy.data(), copy.size());
        writeBytes(copyPath, copy);
        FileOperation::md5_file(copyPath);
        writeBytes(directory + "user.xml.new", other);
    } else {
        writeBytes(copyPath, other.substr(0, other.size() / 2));
        writeBytes(copyPath + ".md5", other.substr(other.size() / 2));
    }
    DataManager::GetInstance()->init();
    UserInfo& user = *UserInfo::GetInstance();
    user.getChuzhanBBId();
    user.isCompleteRecNow();
    user.getHadCompleteNum(2);
    return 0;
}
