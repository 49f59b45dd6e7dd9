#pragma once
// The player's save files as they are on disk in a save directory: "user.xml", its enciphered
// copy "user.xml.crypto" and the copy's sidecar "user.xml.crypto.md5".
#include <string>
#include <vector>

#include "BaobaoInfo.h"

namespace testsupport {

// A key of the plain file; -1 (or "") when the file or the key is missing.
int savedNumber(const std::string& dir, const char* key);
std::string savedText(const std::string& dir, const char* key);
// The pet list ("BaoBao") of the plain file in its order; empty when missing or unreadable.
std::vector<BaobaoInfo> savedPets(const std::string& dir);
// The bytes of the plain file, its copy and the sidecar, in that order.
std::vector<std::string> saveFiles(const std::string& dir);
// The copy deciphers to the plain file and its sidecar matches it.
bool saveFilesAgree(const std::string& dir);

}  // namespace testsupport
