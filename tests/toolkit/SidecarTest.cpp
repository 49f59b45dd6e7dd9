/*
 * Pins down the .md5 sidecar that the file code writes beside a file and later compares with it. A
 * separate model recomputes the digest from the raw bytes, so the chunking and salting rules are
 * checked without the code under test. The fixture supplies a path and its sidecar name but
 * creates neither file, which lets tests start from a missing file. The result codes must tell an
 * unreadable file, an unavailable sidecar and a real mismatch apart. Plain file and directory
 * helpers are tested at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "CryptoKeys.h"
#include "FileOperation.h"
#include "Reference.h"
#include "TempDir.h"

using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Independent model of the sidecar digest: chunks end after a line feed or after 1023 bytes,
// each is cut at its first zero byte and preceded by the salt; all go into one MD5.
std::string modelDigest(const std::string& data) {
    std::string hashed;
    for (size_t at = 0; at < data.size();) {
        // A chunk takes up to 1023 bytes unless a line feed comes sooner, and the line feed
        // belongs to the chunk it ends.
        size_t end = std::min(at + 1023, data.size());
        const size_t lineFeed = data.find('\n', at);
        if (lineFeed != std::string::npos && lineFeed < end) end = lineFeed + 1;
        const std::string chunk = data.substr(at, end - at);
        // The salt is added even if a zero byte leaves nothing of the chunk. Without a zero byte
        // find returns npos, and substr then keeps the whole chunk. "abc\ndef" becomes salt,
        // "abc\n", salt, "def".
        hashed += SidecarSalt + chunk.substr(0, chunk.find('\0'));
        at = end;
    }
    return reference::digest(EVP_md5(), reinterpret_cast<const unsigned char*>(hashed.data()), hashed.size());
}

class Sidecar : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Both paths are built from members declared above them, so the order of the three must stay.
    std::string path = dir.file("user.xml.crypto");
    std::string sidecar = path + ".md5";
};

TEST_F(Sidecar, DigestFollowsTheChunkingModel) {
    std::string noBreaks(2100, 'x');
    // Cycling letters make chunks differ: 1023 % 26 = 9, so the second chunk starts with 'j'. A
    // repeated or swapped chunk would change the digest.
    for (size_t i = 0; i < noBreaks.size(); ++i) noBreaks[i] = char('a' + i % 26);
    // The long line is cut into 1023 bytes and then 477 plus the line feed; "short\n" is the third
    // chunk.
    const std::string longLine = std::string(1500, 'q') + "\nshort\n";
    // In the case of "\0\0\n\0" both chunks start with a zero byte, so just the salt, twice, is
    // hashed.
    const std::string cases[] = {
        "",                            // no chunk, no salt: MD5 of nothing
        "abc\n",                       // salt + "abc\n"
        "abc\ndef",                    // a line feed starts a new salted chunk
        noBreaks,                      // 1023 + 1023 + 54
        longLine,                      // a line over 1023 bytes is cut
        std::string("ab\0cd\nef", 8),  // bytes after a zero byte count for nothing
        std::string("\0\0\n\0", 4),
        std::string(1023, 'z') + "\n",  // the line feed falls into its own chunk
    };
    for (const std::string& data : cases) {
        writeFile(path, data);
        ASSERT_EQ(FileOperation::md5_file(path), FileOperation::kSidecarOk);
        // Comparing with the model comes before the check call, because writer and checker could
        // share a mistake and still agree.
        EXPECT_EQ(readFile(sidecar), modelDigest(data)) << data.size() << " bytes";
        EXPECT_EQ(FileOperation::md5_checkFile(path), FileOperation::kSidecarOk);
    }
    writeFile(path, "");
    FileOperation::md5_file(path);
    // With no chunks there is no salt, so this value is the plain MD5 of empty input.
    EXPECT_EQ(readFile(sidecar), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(Sidecar, RandomBinaryFilesMatchTheModel) {
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        // The length, 0 to 4999, is drawn before the contents from the same generator.
        const auto bytes = reference::randomBytes(random, random() % 5000);
        std::string data(bytes.begin(), bytes.end());
        // Bytes 1 and 2 are turned into line feeds and zeros, which doubles their expected share
        // to about one in 128 each.
        for (char& c : data)  // plenty of line feeds and zero bytes
            if (c == '\x01')
                c = '\n';
            else if (c == '\x02')
                c = '\0';
        writeFile(path, data);
        ASSERT_EQ(FileOperation::md5_file(path), FileOperation::kSidecarOk);
        EXPECT_EQ(readFile(sidecar), modelDigest(data));
    }
}

TEST_F(Sidecar, ChangesAfterAZeroByteGoUnnoticedButOthersDoNot) {
    // The explicit length of 11 keeps the bytes behind the zero. What gets hashed is salt, "abc",
    // salt, "xyz".
    writeFile(path, std::string("abc\0def\nxyz", 11));
    FileOperation::md5_file(path);
    writeFile(path, std::string("abc\0DEF\nxyz", 11));
    EXPECT_EQ(FileOperation::md5_checkFile(path), FileOperation::kSidecarOk);
    // This change lies in the second chunk, where no zero byte hides it.
    writeFile(path, std::string("abc\0def\nxyZ", 11));
    EXPECT_EQ(FileOperation::md5_checkFile(path), FileOperation::kSidecarMismatch);
}

TEST_F(Sidecar, CheckResultCodes) {
    EXPECT_EQ(FileOperation::md5_checkFile(path), FileOperation::kFileUnreadable);
    // The failed open must leave errno as it was, so that a caller can still learn the cause.
    EXPECT_EQ(errno, ENOENT);
    writeFile(path, "data\n");
    EXPECT_EQ(FileOperation::md5_checkFile(path), FileOperation::kSidecarUnavailable);
    const std::string digest = modelDigest("data\n");
    // The stored digest must have its full 32 characters; 31 correct ones or an empty sidecar
    // count as a mismatch, not as an unavailable sidecar.
    const std::pair<std::string, int> sidecars[] = {
        {digest, FileOperation::kSidecarOk},
        {digest + "\n", FileOperation::kSidecarOk},  // bytes after the first 32 are ignored
        {digest.substr(0, 31), FileOperation::kSidecarMismatch},
        {"", FileOperation::kSidecarMismatch},
        {std::string(32, '0'), FileOperation::kSidecarMismatch},
    };
    for (const auto& [contents, expected] : sidecars) {
        writeFile(sidecar, contents);
        EXPECT_EQ(FileOperation::md5_checkFile(path), expected) << contents;
    }
}

TEST_F(Sidecar, UnreadableFilesAreNotMismatches) {
    ASSERT_TRUE(FileOperation::createDirectory(path));  // opens, but every read fails
    EXPECT_EQ(FileOperation::md5_file(path), FileOperation::kFileUnreadable);
    // The sidecar is present but wrong, so treating the failed read as the end of an empty file
    // would give a mismatch instead of the expected code.
    writeFile(sidecar, std::string(32, '0'));
    EXPECT_EQ(FileOperation::md5_checkFile(path), FileOperation::kFileUnreadable);
    const std::string file = dir.file("copy");
    writeFile(file, "data");
    // Here the roles are reversed: the file reads well and its sidecar is the directory.
    ASSERT_TRUE(FileOperation::createDirectory(file + ".md5"));
    EXPECT_EQ(FileOperation::md5_checkFile(file), FileOperation::kSidecarUnavailable);
}

TEST_F(Sidecar, WriteOnAMissingFileKeepsTheOldSidecar) {
    writeFile(sidecar, "old");
    EXPECT_EQ(FileOperation::md5_file(path), FileOperation::kFileUnreadable);
    // The old text proves that the source was found unreadable before the sidecar was touched.
    EXPECT_EQ(readFile(sidecar), "old");
}

TEST_F(Sidecar, UnwritableSidecarIsReported) {
    writeFile(path, "data");
    ASSERT_TRUE(FileOperation::createDirectory(sidecar));  // a directory where the sidecar goes
    EXPECT_EQ(FileOperation::md5_file(path), FileOperation::kSidecarUnavailable);
    // A failed write must not leave its temporary file behind.
    EXPECT_FALSE(FileOperation::checkFile(sidecar + ".tmp"));
}

TEST(FileOperationTest, FilesAndDirectories) {
    testsupport::TempDir dir;
    const std::string folder = dir.file("advert/");
    EXPECT_FALSE(FileOperation::checkDirectory(folder));
    EXPECT_TRUE(FileOperation::createDirectory(folder));
    EXPECT_TRUE(FileOperation::createDirectory(folder));  // already there
    EXPECT_TRUE(FileOperation::checkDirectory(folder));
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // The mode has to be exact. A plain mkdir is narrowed by the umask, for instance to 0755 under
    // 022.
    EXPECT_EQ(info.st_mode & 0777, 0777u);
    // Just the last path level is created; missing parents make the call fail.
    EXPECT_FALSE(FileOperation::createDirectory(dir.file("no/such/parent")));

    // The byte count decides how much is saved, so the zero byte inside does not end the data.
    EXPECT_TRUE(FileOperation::saveFile("ab\0c", 4, folder, "update.zip"));
    EXPECT_EQ(readFile(folder + "update.zip"), std::string("ab\0c", 4));
    EXPECT_TRUE(FileOperation::saveFile("x", 1, folder, "update.zip"));  // replaces the file
    EXPECT_EQ(readFile(folder + "update.zip"), "x");
    EXPECT_TRUE(FileOperation::checkFile(folder + "update.zip"));
    EXPECT_FALSE(FileOperation::saveFile("x", 1, dir.file("missing/"), "f"));

    EXPECT_EQ(FileOperation::removeFile(folder + "update.zip"), 0);
    EXPECT_FALSE(FileOperation::checkFile(folder + "update.zip"));
    EXPECT_EQ(FileOperation::removeFile(folder + "update.zip"), 0);  // absent is fine
    // Repeated calls hand out the same pointer.
    EXPECT_EQ(FileOperation::shareManager(), FileOperation::shareManager());
}

}  // namespace
