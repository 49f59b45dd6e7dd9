#include "DataTest.h"

#include <filesystem>
#include <map>

#include "DataManager.h"
#include "SaveFailures.h"
#include "UserInfo.h"
#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;

namespace {

class SaveFailuresTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        SaveFailures::reset();
    }
    void TearDown() override {
        SaveFailures::reset();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        DataTest::TearDown();
    }
};

// A folder where "user.xml" is a directory stands for a disk that refuses the write: every
// save fails, a notice for the player is raised once per run, each failure is listed, and the next good
// save clears the list.
TEST_F(SaveFailuresTest, FailedSavesAreListedThePlayerIsToldOnceAndAGoodSaveClears) {
    DataManager& saves = *DataManager::GetInstance();
    fs::remove(dir.file("user.xml"));
    fs::create_directory(dir.file("user.xml"));

    EXPECT_FALSE(saves.achiveUserInfo());
    EXPECT_FALSE(saves.achiveBaobaoInfo());
    ASSERT_EQ(SaveFailures::list().size(), 2u);
    for (const SaveFailure& failure : SaveFailures::list()) {
        EXPECT_EQ(failure.file, "user.xml");
        EXPECT_EQ(failure.error, "Is a directory");
    }
    EXPECT_TRUE(SaveFailures::takeNotice());
    EXPECT_FALSE(SaveFailures::takeNotice());

    fs::remove(dir.file("user.xml"));
    EXPECT_TRUE(saves.achiveUserInfo());
    EXPECT_TRUE(SaveFailures::list().empty());

    fs::remove(dir.file("user.xml.crypto"));
    fs::create_directory(dir.file("user.xml.crypto"));
    EXPECT_FALSE(saves.achiveUserInfo());
    EXPECT_EQ(SaveFailures::list().size(), 1u);
    EXPECT_FALSE(SaveFailures::takeNotice());  // once per run
}

// A folder the game cannot write into (here a path under a plain file, which stops root too):
// the name and rank files fail at start-up with the system's reason, the player file (which
// could not be read) is not overwritten, and the record in memory is kept.
TEST_F(SaveFailuresTest, AnUnwritableFolderListsEachFileWithItsReason) {
    testsupport::writeFile(dir.file("blocker"), "a file, not a folder");
    engine::FileUtils::getInstance()->setWritablePath(dir.file("blocker") + "/saves/");
    start();
    UserInfo::GetInstance()->setMyCoin(77);
    EXPECT_FALSE(DataManager::GetInstance()->achiveUserInfo());

    std::map<std::string, std::string> errors;  // the last failure of each file
    for (const SaveFailure& failure : SaveFailures::list()) errors[failure.file] = failure.error;
    EXPECT_EQ(errors["name.xml"], "Not a directory");
    EXPECT_EQ(errors["rank.xml"], "Not a directory");
    EXPECT_EQ(errors["user.xml"], "the file could not be read or created, so it is not overwritten");
    EXPECT_TRUE(SaveFailures::takeNotice());
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), 77);
}

}  // namespace
