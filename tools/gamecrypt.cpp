// gamecrypt: the game's file cipher and sidecar on the command line.
//   gamecrypt encrypt|decrypt --key config|save IN OUT
//   gamecrypt sidecar write|check FILE
// Exit 0 on success, 1 on a failed check, 2 on bad usage or I/O; failures print one line.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AES.h"
#include "CryptoKeys.h"
#include "FileOperation.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kOk = 0, kCheckFailed = 1, kBadUsageOrIo = 2;

// Hands the code back, so a caller can report and leave in a single return statement.
int fail(int code, const std::string& message) {
    std::fprintf(stderr, "gamecrypt: %s\n", message.c_str());
    return code;
}

int usage() {
    return fail(kBadUsageOrIo, "usage: gamecrypt encrypt|decrypt --key config|save IN OUT | sidecar write|check FILE");
}

int cipherFile(bool encrypt, const std::string& keyName, const std::string& in, const std::string& out) {
    // An unknown key name gives null and ends in the usage message before any file is touched.
    const char* key = keyName == "config" ? CryptoKey : keyName == "save" ? SaveCryptoKey : nullptr;
    if (!key) return usage();
    bool read = false;
    // The whole input is held in memory before the output is written, so IN and OUT may name the
    // same file.
    std::string bytes = engine::FileUtils::getInstance()->getFileData(in, &read);
    if (!read) return fail(kBadUsageOrIo, "cannot read " + in);
    // Both directions work in place and add no padding or header, so the output has as many bytes
    // as the input.
    AES aes(key);
    if (encrypt)
        aes.Cipher(bytes.data(), bytes.size());
    else
        aes.InvCipher(bytes.data(), bytes.size());
    if (!FileOperation::writeFileAtomic(out, bytes.data(), bytes.size()))
        return fail(kBadUsageOrIo, "cannot write " + out);
    return kOk;
}

int sidecar(const std::string& action, const std::string& file) {
    if (action == "write") {
        switch (FileOperation::md5_file(file)) {
            case FileOperation::kSidecarOk: return kOk;
            case FileOperation::kFileUnreadable: return fail(kBadUsageOrIo, "cannot read " + file);
            // Any result other than success or an unreadable file counts as a failure to write the
            // sidecar.
            default: return fail(kBadUsageOrIo, "cannot write " + file + ".md5");
        }
    }
    if (action == "check") {
        switch (FileOperation::md5_checkFile(file)) {
            case FileOperation::kSidecarOk: return kOk;
            // The one case that exits with 1: both files could be read but disagree. Scripts can
            // thus tell a changed file from an I/O problem, which exits with 2.
            case FileOperation::kSidecarMismatch: return fail(kCheckFailed, file + ": sidecar does not match");
            case FileOperation::kFileUnreadable: return fail(kBadUsageOrIo, "cannot read " + file);
            default: return fail(kBadUsageOrIo, "cannot read " + file + ".md5");
        }
    }
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    // Drops the program name, so args[0] is the command.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && (args[0] == "encrypt" || args[0] == "decrypt") && args[1] == "--key")
        return cipherFile(args[0] == "encrypt", args[2], args[3], args[4]);
    if (args.size() == 3 && args[0] == "sidecar") return sidecar(args[1], args[2]);
    return usage();
}
