/*
 * Damages the three files of a saved game one at a time and checks what the next start makes of
 * them. The fixture saves a known player and keeps the bytes of each file in before, from which
 * the tests rebuild a valid set as often as they need. The plain file can be restored from its
 * enciphered copy, whereas a copy or sidecar that does not check out leads to a new player with
 * the old files kept as backups. The last two tests cover values out of range and the numbering of
 * those backups.
 */
#include "DataTest.h"

#include <filesystem>

#include "DataManager.h"
#include "SaveFileSet.h"
#include "UserInfo.h"

namespace fs = std::filesystem;

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// The trace of a failing row prints this as a number, counted from Missing = 0 to Tampered = 5, so
// a change of order changes what the traces mean.
enum class Damage { Missing, Truncated, BitFlipped, Emptied, Directory, Tampered };
enum class Outcome {
    Loaded,     // the saved record, the set valid again
    Reset,      // a new player; the old files kept as .bak.1
    Unchecked,  // the record read from the plain file, nothing reset or overwritten
};

// One case of the table: the file to harm, how, and what start() must then produce.
struct Row {
    const char* file;
    Damage damage;
    Outcome outcome;
    int coins;  // what the running game holds afterwards
};

// The plain record, its enciphered copy and the digest sidecar. The names also serve as keys of
// before.
const char* const kSaveFiles[] = {"user.xml", "user.xml.crypto", "user.xml.crypto.md5"};

class SaveCorruption : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        UserInfo& user = *UserInfo::GetInstance();
        user.setMyCoin(4321);
        user.BB_addBaobao(206);
        ASSERT_TRUE(DataManager::GetInstance()->achiveUserInfo());
        // The snapshot is taken after the full save, when the three files agree with each other.
        // Tampered relies on the 4321 coins being in it.
        for (const char* name : kSaveFiles) before[name] = readFile(dir.file(name));
    }

    // Works from the snapshot, not from the file on disk, and overwrites that file with the harmed
    // bytes. Missing and Directory return early because they leave no bytes to write.
    void damage(const std::string& name, Damage how) {
        const std::string path = dir.file(name);
        std::string bytes = before[name];
        switch (how) {
            case Damage::Missing: fs::remove(path); return;
            case Damage::Directory:
                // The file has to go first, since a directory cannot be created under a name that
                // is in use.
                fs::remove(path);
                fs::create_directory(path);
                return;
            case Damage::Truncated: bytes.resize(bytes.size() / 2); break;
            case Damage::Emptied: bytes.clear(); break;
            case Damage::BitFlipped: {
                // In the plain file, flip the opener of "<user_coin>" so that it is no longer XML; in the
                // copy and the sidecar the first byte (the sidecar's digest skips bytes after a NUL
                // within a line, so a flip there could go unseen).
                const size_t at = name == "user.xml" ? bytes.find("<user_coin>") : 0;
                // Flipping the lowest bit turns '<' (0x3C) into '=' (0x3D).
                bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
                break;
            }
            case Damage::Tampered: {
                // The search text and its replacement are both 16 bytes long, so the file keeps
                // its size and stays well-formed XML with another amount.
                const size_t at = bytes.find("<user_coin>4321<");
                bytes.replace(at, 16, "<user_coin>9999<");
                break;
            }
        }
        writeFile(path, bytes);
    }

    std::map<std::string, std::string> before;
};

TEST_F(SaveCorruption, EachFileEachDamage) {
    // Harm to the plain file loses nothing, because the copy stands in for it; one that still
    // parses is read as it is, hence 9999. Harm to the copy or the sidecar resets the player even
    // though the plain file is intact. A directory in place of either is different: the set cannot
    // be checked, so the plain record is used and nothing is replaced.
    const Row rows[] = {
        {"user.xml", Damage::Missing, Outcome::Loaded, 4321},
        {"user.xml", Damage::Truncated, Outcome::Loaded, 4321},
        {"user.xml", Damage::BitFlipped, Outcome::Loaded, 4321},
        {"user.xml", Damage::Emptied, Outcome::Loaded, 4321},
        {"user.xml", Damage::Directory, Outcome::Loaded, 4321},
        {"user.xml", Damage::Tampered, Outcome::Loaded, 9999},
        {"user.xml.crypto", Damage::Missing, Outcome::Reset, 0},
        {"user.xml.crypto", Damage::Truncated, Outcome::Reset, 0},
        {"user.xml.crypto", Damage::BitFlipped, Outcome::Reset, 0},
        {"user.xml.crypto", Damage::Emptied, Outcome::Reset, 0},
        {"user.xml.crypto", Damage::Directory, Outcome::Unchecked, 4321},
        {"user.xml.crypto.md5", Damage::Missing, Outcome::Reset, 0},
        {"user.xml.crypto.md5", Damage::Truncated, Outcome::Reset, 0},
        {"user.xml.crypto.md5", Damage::BitFlipped, Outcome::Reset, 0},
        {"user.xml.crypto.md5", Damage::Emptied, Outcome::Reset, 0},
        {"user.xml.crypto.md5", Damage::Directory, Outcome::Unchecked, 4321},
    };
    DataManager& data = *DataManager::GetInstance();
    UserInfo& user = *UserInfo::GetInstance();
    for (const Row& row : rows) {
        const std::string what = std::string(row.file) + " damage " + std::to_string(static_cast<int>(row.damage));
        SCOPED_TRACE(what);
        // Each row needs a fresh set. remove_all also clears a directory left by an earlier row,
        // and the old backups must go so that a .bak.1 found later belongs to this row.
        for (const char* name : kSaveFiles) {
            fs::remove_all(dir.file(name));
            for (int n = 1; n <= SaveFileSet::kBackups; ++n) fs::remove_all(SaveFileSet::backupPath(dir.file(name), n));
            writeFile(dir.file(name), before[name]);
        }
        damage(row.file, row.damage);
        // Read before start(), which may move or rebuild the files; the backups are compared with
        // these bytes.
        std::map<std::string, std::string> damaged;
        for (const char* name : kSaveFiles) damaged[name] = readFile(dir.file(name));

        start();
        EXPECT_EQ(user.getMyCoin(), row.coins);
        switch (row.outcome) {
            case Outcome::Loaded:
                EXPECT_EQ(data.uploadAllowed, 1);
                EXPECT_EQ(user.newerPending, 0);
                ASSERT_EQ(user.pets.size(), 1u);
                EXPECT_EQ(user.pets.at(0).type, 206);
                // Two cases cannot match the snapshot: a directory has no bytes to compare, and a
                // tampered file keeps its 9999.
                if (row.damage != Damage::Directory && row.damage != Damage::Tampered) {
                    EXPECT_EQ(readFile(dir.file("user.xml")), before["user.xml"]) << "rebuilt from the copy";
                }
                break;
            case Outcome::Reset:
                EXPECT_EQ(data.uploadAllowed, 0);
                EXPECT_EQ(user.newerPending, 1);
                EXPECT_EQ(user.gems, 25);
                EXPECT_TRUE(user.pets.empty());
                for (const char* name : kSaveFiles) {
                    // A missing file leaves nothing to back up, so only its .bak.1 must be absent.
                    // The std::string makes the comparison go by characters; two plain pointers
                    // would be compared by address.
                    const bool existed = !(name == std::string(row.file) && row.damage == Damage::Missing);
                    EXPECT_EQ(fs::exists(dir.file(name) + ".bak.1"), existed) << name;
                    EXPECT_TRUE(readFile(dir.file(name) + ".bak.1") == damaged[name]) << name << " kept as .bak.1";
                }
                break;
            case Outcome::Unchecked:
                EXPECT_EQ(data.uploadAllowed, 0);
                EXPECT_EQ(user.newerPending, 0);
                EXPECT_EQ(user.pets.size(), 1u);
                EXPECT_FALSE(data.achiveUserInfo()) << "a save does not write over what it cannot check";
                for (const char* name : kSaveFiles) {
                    // The harmed file is now a directory and is checked separately below; the
                    // other two must still hold their saved bytes.
                    if (name != std::string(row.file)) {
                        EXPECT_EQ(readFile(dir.file(name)), before[name]) << name;
                    }
                }
                EXPECT_TRUE(fs::is_directory(dir.file(row.file)));
                break;
        }
        // Saving again is tried only where it can work: an unchecked set refuses saves, and a
        // directory named user.xml would be in the way of the file.
        if (row.outcome != Outcome::Unchecked && row.damage != Damage::Directory) {
            // The game goes on saving, and the next start finds a valid set.
            user.setMyCoin(777);
            EXPECT_TRUE(data.achiveUserInfo());
            start();
            EXPECT_EQ(data.uploadAllowed, 1);
            EXPECT_EQ(user.getMyCoin(), 777);
        }
    }
}

TEST_F(SaveCorruption, OutOfRangeValuesAreClampedInMemoryOnly) {
    std::string bytes = before["user.xml"];
    // Replaces the text between a key's tags. Adding key.size() + 2 steps over the name and its
    // two brackets, 14 characters for "<chuzhan_keng>". The key must be present, as a failed find
    // is not caught. Edits add up because bytes is captured by reference.
    auto set = [&bytes](const std::string& key, const std::string& value) {
        const size_t open = bytes.find("<" + key + ">") + key.size() + 2;
        bytes.replace(open, bytes.find("</" + key + ">") - open, value);
    };
    set("chuzhan_keng", "12");
    set("chuzhanList", "1908x27");
    set("user_RecodeLevel", "0");
    set("user_fightBB_21", "5");
    set("user_fightBB_22", "-9");
    set("user_st_now", "42");
    set("user_st_3_bulletlevel", "-4");
    // Only the plain file changes. The copy and sidecar still match each other, so the record
    // loads instead of being reset.
    writeFile(dir.file("user.xml"), bytes);
    start();
    UserInfo& user = *UserInfo::GetInstance();
    EXPECT_EQ(user.chuzhanKeng, 7);
    // Only digits from 1 to 7 name heroes, so 9, 0, 8 and x drop out of "1908x27".
    EXPECT_EQ(user.chuzhanList, "127");
    EXPECT_EQ(user.recodeLevel, 1);
    // Slots are limited to -1 to 1, so 5 becomes 1 and -9 becomes -1.
    EXPECT_EQ(user.petSlot[1][0], 1);
    EXPECT_EQ(user.petSlot[1][1], -1);
    // An impossible hero number falls back to 0 and is not pulled to the nearest hero.
    EXPECT_EQ(user.currentHero, 0);
    EXPECT_EQ(user.atkLevel[2], 0);
    EXPECT_EQ(readFile(dir.file("user.xml")), bytes) << "the file is not rewritten";
}

// Each reset keeps its own files: ".bak.1" the newest, up to ".bak.5", for the plain file, its
// copy and the sidecar alike; a sixth reset drops the oldest.
TEST_F(SaveCorruption, ResetsKeepNumberedBackupsNewestFirstUpToFive) {
    for (int reset = 1; reset <= 6; ++reset) {
        // A reset moves the files away and leaves others behind, so each round puts the saved set
        // back first. The sidecar text then fails the check, which forces the reset, and its
        // number shows later which round a backup came from.
        for (const char* name : kSaveFiles) writeFile(dir.file(name), before[name]);
        writeFile(dir.file("user.xml.crypto.md5"), "reset " + std::to_string(reset));
        start();
        ASSERT_EQ(UserInfo::GetInstance()->newerPending, 1) << "reset " << reset;
    }
    // Backup n comes from reset 7 - n: .bak.1 holds reset 6 and .bak.5 holds reset 2, while reset
    // 1 has been dropped.
    for (int n = 1; n <= SaveFileSet::kBackups; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(readFile(SaveFileSet::backupPath(dir.file("user.xml.crypto.md5"), n)),
                  "reset " + std::to_string(7 - n));
        EXPECT_TRUE(readFile(SaveFileSet::backupPath(dir.file("user.xml"), n)) == before["user.xml"]);
        EXPECT_TRUE(readFile(SaveFileSet::backupPath(dir.file("user.xml.crypto"), n)) == before["user.xml.crypto"]);
    }
    // The sixth reset must push the oldest set out and not open a sixth place.
    for (const char* name : kSaveFiles) EXPECT_FALSE(fs::exists(SaveFileSet::backupPath(dir.file(name), 6))) << name;
}

}  // namespace
