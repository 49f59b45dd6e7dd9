/*
 * Checks how advert archives are unpacked and how their signatures are verified. Zips are built in
 * a temporary folder and unpacked into its "out/" subfolder, so an entry that climbs one level
 * would land where the test can look for it. Entry names are also tried one by one against the
 * name rule. The signature test makes its own key pairs and changes one input at a time: the
 * bytes, the signer, the signature or the key.
 */
#include <gtest/gtest.h>

#include "AdvertArchive.h"
#include "AdvertSignature.h"
#include "AdvertTestSupport.h"

namespace {

TEST(AdvertArchiveTest, UnpacksFilesAndFoldersIncludingMissingParents) {
    testsupport::TempDir dir;
    std::string out = dir.file("out/");
    // The target folder is made beforehand and its path ends in a slash, since entry names are
    // appended to it directly.
    std::filesystem::create_directory(out);
    makeZip(
        dir.file("a.zip"),
        {{"img/", ""}, {"img/logo.png", "PNG"}, {"advert.lua", "print(1)"}, {"deep/er/x.txt", "x"}, {"empty.txt", ""}});
    ASSERT_TRUE(AdvertArchive::uncompress(dir.file("a.zip"), out));
    EXPECT_EQ(testsupport::readFile(out + "img/logo.png"), "PNG");
    EXPECT_EQ(testsupport::readFile(out + "advert.lua"), "print(1)");
    EXPECT_EQ(testsupport::readFile(out + "deep/er/x.txt"), "x");
    // Tested for existence, because empty contents would not show that the file was written.
    EXPECT_TRUE(std::filesystem::is_regular_file(out + "empty.txt"));
}

TEST(AdvertArchiveTest, EntryNamesThatCouldLeaveTheFolderAreRefused) {
    // Refused are parent steps, absolute paths, backslashes, control characters, the empty name
    // and lengths from 512 up.
    const std::string refused[] = {
        "../x",
        "a/../../x",
        "..",
        "a/..",
        "/etc/x",
        "\\x",
        "a\\..\\x",
        "a\x01.txt",
        "tab\tname",
        std::string(600, 'n'),
        std::string(512, 'n'),
        "",
    };
    for (const std::string& name : refused)
        EXPECT_FALSE(AdvertArchive::isSafeEntryName(name.data(), name.size())) << "'" << name << "'";
    // Two dots are refused only as a whole path part, so "a..b" and "..a" pass; 511 characters is
    // the longest name accepted.
    const std::string accepted[] = {"advert.lua", "img/a.png", "a..b/c", "..a", "dir/", std::string(511, 'n')};
    for (const std::string& name : accepted)
        EXPECT_TRUE(AdvertArchive::isSafeEntryName(name.data(), name.size())) << "'" << name << "'";
}

TEST(AdvertArchiveTest, HostileOrBrokenArchivesFailWithoutWritingOutsideTheFolder) {
    struct Case {
        const char* what;
        ZipEntries entries;
        // The limit on the unpacked total. In the last case 3000 bytes fit under 5000, but both
        // files together make 6000.
        std::uint64_t cap;
    } cases[] = {
        {"climbing entry", {{"ok.txt", "1"}, {"../escaped.txt", "x"}}, AdvertArchive::kMaxUnpackedBytes},
        {"absolute name", {{"/escaped.txt", "x"}}, AdvertArchive::kMaxUnpackedBytes},
        {"overlong name", {{std::string(600, 'n'), "x"}}, AdvertArchive::kMaxUnpackedBytes},
        {"over the size cap", {{"a.bin", std::string(3000, 'a')}, {"b.bin", std::string(3000, 'b')}}, 5000},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that nothing written by one can affect the next.
        testsupport::TempDir dir;
        std::string out = dir.file("out/");
        std::filesystem::create_directory(out);
        makeZip(dir.file("a.zip"), c.entries);
        EXPECT_FALSE(AdvertArchive::uncompress(dir.file("a.zip"), out, c.cap)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.file("escaped.txt"))) << c.what;
        EXPECT_FALSE(std::filesystem::exists("/escaped.txt")) << c.what;
    }
}

TEST(AdvertArchiveTest, TruncatedOrCorruptArchivesFail) {
    testsupport::TempDir dir;
    std::string out = dir.file("out/");
    std::filesystem::create_directory(out);
    std::string noise(4000, '\0');
    unsigned seed = 7;
    // A fixed seed gives the same bytes on each run. They look random and hardly compress, which
    // keeps the compressed data long enough for the offset damaged below.
    for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    std::string bytes = makeZip(dir.file("a.zip"), {{"advert.lua", noise}});
    // A zip keeps its directory of entries at the end, so the first half has lost it.
    testsupport::writeFile(dir.file("cut.zip"), bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(AdvertArchive::uncompress(dir.file("cut.zip"), out));
    std::string corrupt = bytes;
    // XOR with a nonzero value is sure to change the byte.
    corrupt[200] = static_cast<char>(corrupt[200] ^ 0x55);  // inside the compressed data
    testsupport::writeFile(dir.file("corrupt.zip"), corrupt);
    EXPECT_FALSE(AdvertArchive::uncompress(dir.file("corrupt.zip"), out));
    EXPECT_FALSE(AdvertArchive::uncompress(dir.file("missing.zip"), out));
}

TEST(AdvertSignatureTest, OnlyTheServersSignatureOverTheExactBytesPasses) {
    TestSigner server, stranger;
    const std::string archive = "PK\x03\x04 archive bytes";
    const std::string signature = server.sign(archive);
    EXPECT_TRUE(AdvertSignature::verify(archive, signature, server.publicKeyHex()));
    EXPECT_FALSE(AdvertSignature::verify(archive + "x", signature, server.publicKeyHex()));
    EXPECT_FALSE(AdvertSignature::verify(archive, stranger.sign(archive), server.publicKeyHex()));
    // One character short; a damaged or empty signature and a malformed key must all give false.
    EXPECT_FALSE(AdvertSignature::verify(archive, signature.substr(1), server.publicKeyHex()));
    EXPECT_FALSE(AdvertSignature::verify(archive, "", server.publicKeyHex()));
    EXPECT_FALSE(AdvertSignature::verify(archive, signature, "not hex"));
    // 64 hex digits stand for a key of 32 bytes.
    EXPECT_EQ(std::string(AdvertSignature::defaultPublicKey()).size(), 64u);
}

}  // namespace
