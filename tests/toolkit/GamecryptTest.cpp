/*
 * Runs the gamecrypt program as a child process and judges it by its exit code and the files it
 * leaves. Encryption is compared with the openssl command line, then undone and compared with the
 * input. The sidecar commands are checked against the library's own MD5 check, which ties the tool
 * and the library to one format. Exit code 0 means success, 1 a sidecar mismatch and 2 bad usage
 * or failed file access.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "AES.h"
#include "CryptoKeys.h"
#include "FileOperation.h"
#include "Reference.h"
#include "TempDir.h"

using testsupport::readFile;
using testsupport::writeFile;

namespace {

// The arguments pass through the shell unquoted, so paths must not hold spaces or shell
// characters. A child that did not exit normally gives -1, which no expected code equals.
int run(const std::string& arguments) {
    const int status = std::system((std::string(GAMECRYPT) + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads exactly 16 bytes, whatever they are, so the key must be at least that long.
std::string keyHex(const char* key) { return reference::toHex(reinterpret_cast<const unsigned char*>(key), 16); }

class Gamecrypt : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Members are initialised in declaration order, so dir must stay above these paths.
    std::string in = dir.file("in"), out = dir.file("out"), back = dir.file("back");
};

// The whole blocks equal `openssl enc -aes-128-ecb -nopad`; the tail stays as it was.
TEST_F(Gamecrypt, MatchesTheOpensslCommandLine) {
    std::mt19937 random(17);
    for (size_t length : {0u, 5u, 16u, 35u, 4096u + 7u}) {
        const auto bytes = reference::randomBytes(random, length);
        const std::string plain(bytes.begin(), bytes.end());
        writeFile(in, plain);
        // Integer division rounds down to whole blocks: 35 / 16 * 16 = 32, which leaves a tail of
        // 3 bytes.
        const size_t whole = length / 16 * 16;
        // With -nopad openssl rejects a partial block, so it is given the whole blocks without the
        // tail.
        writeFile(dir.file("blocks"), plain.substr(0, whole));
        for (const auto& [name, key] : {std::pair{"config", CryptoKey}, std::pair{"save", SaveCryptoKey}}) {
            ASSERT_EQ(run(std::string("encrypt --key ") + name + " " + in + " " + out), 0);
            ASSERT_EQ(std::system(("openssl enc -aes-128-ecb -nopad -K " + keyHex(key) + " -in " + dir.file("blocks") +
                                   " -out " + dir.file("expected"))
                                      .c_str()),
                      0);
            const std::string ciphered = readFile(out);
            ASSERT_EQ(ciphered.size(), length);
            EXPECT_EQ(ciphered.substr(0, whole), readFile(dir.file("expected"))) << length;
            EXPECT_EQ(ciphered.substr(whole), plain.substr(whole));
            ASSERT_EQ(run(std::string("decrypt --key ") + name + " " + out + " " + back), 0);
            EXPECT_EQ(readFile(back), plain);
        }
    }
}

TEST_F(Gamecrypt, SidecarWriteAndCheck) {
    writeFile(in, "abc\n");
    EXPECT_EQ(run("sidecar write " + in), 0);
    EXPECT_EQ(FileOperation::md5_checkFile(in), FileOperation::kSidecarOk);
    EXPECT_EQ(run("sidecar check " + in), 0);
    // One byte differs and the length stays the same, so the digest has to notice the change.
    writeFile(in, "abd\n");
    EXPECT_EQ(run("sidecar check " + in), 1);
    EXPECT_EQ(run("sidecar check " + dir.file("missing")), 2);
    EXPECT_EQ(run("sidecar write " + dir.file("missing")), 2);
}

TEST_F(Gamecrypt, BadUsageAndIo) {
    writeFile(in, "x");
    // Covers a missing command, a missing or unknown key name, an unreadable input, an unwritable
    // output and unknown subcommands.
    const std::string cases[] = {
        "",
        "encrypt " + in + " " + out,
        "encrypt --key other " + in + " " + out,
        "encrypt --key config " + dir.file("missing") + " " + out,
        "encrypt --key config " + in + " " + dir.file("no/such/dir/out"),
        "sidecar verify " + in,
        "shuffle --key config " + in + " " + out,
    };
    for (const std::string& arguments : cases) EXPECT_EQ(run(arguments), 2) << arguments;
}

}  // namespace
