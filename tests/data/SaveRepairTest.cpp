/*
 * Checks that SaveFileSet keeps its plain file, enciphered copy and MD5 sidecar together as one
 * set. The first test builds each half-done save by hand and lets repair() finish it or drop it.
 * The second blocks one target path and expects save() to fail without touching the old save.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AES.h"
#include "CryptoKeys.h"
#include "FileOperation.h"
#include "SaveFileSet.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// Each state a kill can leave between the staging of a save and its last rename, built by
// hand, and what a start must make of it.
TEST(SaveRepair, EveryInterruptedSaveEndsAsTheOldOrTheNewSet) {
    const std::string oldBytes = "<Root><k>old save, long enough for two blocks</k></Root>\n";
    const std::string newBytes = "<Root><k>the new save, also longer than a block or two</k></Root>\n";
    // The order matters: the test compares steps with >=, so each step from StagedAll on also has
    // the staged sidecar.
    enum Step { StagedPlain, StagedCopy, StagedAll, CopyRenamed, SidecarRenamed, CopyAside };
    struct Case {
        Step step;
        bool becomesNew;
    };
    // The staged sidecar is the turning point. Before it the new save is incomplete and the old
    // one wins; from then on the new one can be completed.
    const Case cases[] = {{StagedPlain, false}, {StagedCopy, false},    {StagedAll, true},
                          {CopyRenamed, true},  {SidecarRenamed, true}, {CopyAside, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        testsupport::TempDir dir;
        SaveFileSet files(dir.file("user.xml"), dir.file("user.xml.crypto"));
        ASSERT_TRUE(files.save(oldBytes));

        const std::string plainNew = files.plainPath() + ".new", copyNew = files.copyPath() + ".new";
        writeFile(plainNew, newBytes);
        if (c.step != StagedPlain) {
            std::string copy = newBytes;
            AES(SaveCryptoKey).Cipher(copy.data(), copy.size());
            writeFile(copyNew, copy);
        }
        if (c.step >= StagedAll) {
            // Writes the checksum beside the staged copy as copyNew + ".md5", the name the rename
            // below relies on.
            ASSERT_EQ(FileOperation::md5_file(copyNew), FileOperation::kSidecarOk);
        }
        if (c.step == CopyRenamed || c.step == SidecarRenamed) fs::rename(copyNew, files.copyPath());
        if (c.step == SidecarRenamed) fs::rename(copyNew + ".md5", files.sidecarPath());
        // The old copy is gone and the new one is still under its staged name, so repair() has to
        // bring it in.
        if (c.step == CopyAside) fs::remove(files.copyPath());

        files.repair();
        EXPECT_EQ(files.check(), SaveFileSet::State::Valid);
        const std::string& expected = c.becomesNew ? newBytes : oldBytes;
        EXPECT_EQ(readFile(files.plainPath()), expected);
        std::string fromCopy;
        ASSERT_TRUE(files.decipherCopy(fromCopy));
        EXPECT_EQ(fromCopy, expected);
        // Three entries: plain file, copy and sidecar.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 3) << "no staged file is left";
    }
}

TEST(SaveRepair, ASaveRefusesWhenAFileIsInTheWay) {
    testsupport::TempDir dir;
    SaveFileSet files(dir.file("user.xml"), dir.file("user.xml.crypto"));
    ASSERT_TRUE(files.save("<Root/>\n"));
    fs::remove(files.sidecarPath());
    // A file cannot be renamed over a directory, so the new sidecar can never take its place.
    fs::create_directory(files.sidecarPath());
    EXPECT_FALSE(files.save("<Root><a>1</a></Root>\n"));
    EXPECT_EQ(readFile(files.plainPath()), "<Root/>\n");
    // Something unreadable in the sidecar's place is reported as Unavailable, not as a valid set.
    EXPECT_EQ(files.check(), SaveFileSet::State::Unavailable);
    // The directory counts as one of the three, so the refused save left no staged file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 3);
}

}  // namespace
