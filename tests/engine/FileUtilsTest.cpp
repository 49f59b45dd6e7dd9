/*
 * Checks how file names are resolved against an assets root and a list of search paths, and how
 * file contents and the writable path are reported. FileUtils is one shared object, so the fixture
 * saves its three settings, points it at a temporary folder and restores them afterwards. The test
 * files hold the name of the folder they lie in, so reading a found file tells which search path
 * won.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/platform/FileUtils.h"

namespace {

using engine::FileUtils;

// Puts the shared file utilities back as they were after each test.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = files->getAssetsRoot();
        paths_ = files->getSearchPaths();
        writable_ = files->getWritablePath();
        files->setAssetsRoot(assets.path());
        // both.txt lies in the root and in hd, the other names in one place each. This lets a test
        // tell the order of the search from a plain hit or miss.
        for (const char* name : {"both.txt", "root.txt"}) testsupport::writeFile(assets.file(name), "root");
        std::filesystem::create_directories(assets.file("hd"));
        for (const char* name : {"both.txt", "hd.txt"}) testsupport::writeFile(assets.file("hd/") + name, "hd");
        // A folder that is no file, for the cases where a name exists but must not count as found.
        std::filesystem::create_directories(assets.file("folder"));
    }
    void TearDown() override {
        files->setAssetsRoot(root_);
        files->setSearchPaths(paths_);
        files->setWritablePath(writable_);
    }

    FileUtils* files = FileUtils::getInstance();
    testsupport::TempDir assets;

private:
    std::string root_, writable_;
    std::vector<std::string> paths_;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    struct Case {
        std::vector<std::string> paths;
        const char* name;
        const char* foundIn;  // "" when missing
    };
    // An empty search path stands for the assets root itself. The first and third rows ask for the
    // same name and differ only in order, so they give "root" and "hd".
    const Case cases[] = {
        {{""}, "both.txt", "root"},     {{"", "hd"}, "both.txt", "root"},
        {{"hd", ""}, "both.txt", "hd"}, {{"", "hd"}, "hd.txt", "hd"},
        {{"hd"}, "root.txt", ""},       {{""}, "missing.txt", ""},
        {{""}, "folder", ""},           {{""}, "", ""},
    };
    for (const Case& c : cases) {
        files->setSearchPaths(c.paths);
        const std::string full = files->fullPathForFilename(c.name);
        // Nothing is read for a missing file, so there the check below passes by itself and the
        // one on full.empty() does the work.
        const std::string expected = *c.foundIn ? testsupport::readFile(full) : "";
        EXPECT_EQ(expected, c.foundIn) << c.name << " via " << c.paths.front();
        EXPECT_EQ(files->isFileExist(c.name), *c.foundIn != 0) << c.name;
        EXPECT_EQ(full.empty(), !*c.foundIn) << c.name;
    }
}

TEST_F(FileUtilsTest, AddedPathsGoLastUnlessPutInFront) {
    files->setSearchPaths({""});
    files->addSearchPath("hd");
    // hd comes after the root, so the copy in the root still wins.
    EXPECT_EQ(files->fullPathForFilename("both.txt"), assets.file("both.txt"));
    files->addSearchPath(assets.file("hd"), true);  // absolute: the assets root does not apply
    EXPECT_EQ(files->fullPathForFilename("both.txt"), assets.file("hd/both.txt"));
    // An absolute name skips the search paths, but the file has to exist: the next line gets an
    // empty result.
    EXPECT_EQ(files->fullPathForFilename(assets.file("root.txt")), assets.file("root.txt"));
    EXPECT_EQ(files->fullPathForFilename(assets.file("gone.txt")), "");
}

TEST_F(FileUtilsTest, ARelativeRootFindsAbsolutePathsThatFindThemselvesAgain) {
    // The root is now given relative to the working directory, yet the result has to be absolute.
    // A relative result would be joined to the root a second time when looked up again.
    files->setAssetsRoot(std::filesystem::relative(assets.path()).string());
    files->setSearchPaths({"", "hd"});
    const std::string found = files->fullPathForFilename("hd.txt");
    EXPECT_EQ(found, assets.file("hd/hd.txt"));
    EXPECT_EQ(files->fullPathForFilename(found), found);
}

TEST_F(FileUtilsTest, FileDataIsEveryByteOrAFailure) {
    // The length is given because the text has a zero byte inside, where a plain literal would be
    // cut to "a".
    const std::string binary("a\0b\xff\n", 5);
    testsupport::writeFile(assets.file("bin"), binary);
    testsupport::writeFile(assets.file("empty"), "");
    struct Case {
        std::string path;
        std::string bytes;
        bool ok;
    };
    // An empty and a missing file both give no bytes; only the flag tells them apart. A folder
    // counts as a failure.
    const Case cases[] = {
        {assets.file("bin"), binary, true},
        {assets.file("empty"), "", true},
        {assets.file("missing"), "", false},
        {assets.file("folder"), "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of what is expected, so the check fails if getFileData leaves the
        // flag untouched.
        bool ok = !c.ok;
        EXPECT_EQ(files->getFileData(c.path, &ok), c.bytes) << c.path;
        EXPECT_EQ(ok, c.ok) << c.path;
    }
}

TEST_F(FileUtilsTest, WritablePathAlwaysEndsWithASeparator) {
    files->setWritablePath("/tmp/data");
    EXPECT_EQ(files->getWritablePath(), "/tmp/data/");
    // A separator that is already there is not doubled.
    files->setWritablePath("/tmp/data/");
    EXPECT_EQ(files->getWritablePath(), "/tmp/data/");
    // An empty path means the current working directory.
    files->setWritablePath("");
    EXPECT_EQ(files->getWritablePath(), std::filesystem::current_path().string() + "/");
}

}  // namespace
