/*
 * Exercises the save store through the DataManager and UserInfo singletons, checking both what is
 * in memory and what is on disk. A typical test changes the user, calls one of the achive methods,
 * and reads the written file back with a parser of its own. It then calls start() to play a
 * restart and checks what was loaded. uploadAllowed tells the two outcomes of a start apart: 1
 * after a valid save was loaded, 0 after a new player was made.
 */
#include "DataTest.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "DataManager.h"
#include "UserInfo.h"
#include "XmlFile.h"
#include "ZBase64.h"

namespace {

using testsupport::readFile;

// The expected files come from the source tree, not the build directory, and are compared byte for
// byte. A change in key order, spacing or defaults therefore fails the test.
std::string golden(const std::string& name) {
    return readFile(std::string(GAME_SOURCE_DIR) + "/tests/data/golden/" + name);
}

// Only exit status 0 counts as accepted, so a machine without xmllint fails here just as a
// malformed file does. The single quotes let the path contain spaces, but not a quote.
bool xmllintAccepts(const std::string& path) {
    return std::system(("xmllint --noout --nonet '" + path + "' 2>/dev/null").c_str()) == 0;
}

// Parses the file afresh, so it sees what was written and not what DataManager still holds. The
// default "<missing>" keeps an absent key apart from one stored with empty text.
std::string storedValue(const std::string& path, const char* key) {
    XmlFile doc;
    doc.readXmlFile(path);
    return doc.getStringForKey(key, "<missing>");
}

// The references bind to process-wide singletons, so a value set through user or data is the one
// the store itself works on.
class SaveManager : public DataTest {
protected:
    DataManager& data = *DataManager::GetInstance();
    UserInfo& user = *UserInfo::GetInstance();
};

TEST_F(SaveManager, FirstStartWritesTheNewPlayer) {
    EXPECT_EQ(readFile(dir.file("user.xml")), golden("new_player_user.xml"));
    EXPECT_EQ(readFile(dir.file("name.xml")), golden("new_player_name.xml"));
    EXPECT_EQ(readFile(dir.file("rank.xml")), golden("new_player_rank.xml"));
    EXPECT_TRUE(std::filesystem::exists(dir.file("user.xml.crypto")));
    // The sidecar holds the bare MD5 in hex: 16 bytes make 32 characters, with no file name or
    // newline after them.
    EXPECT_EQ(readFile(dir.file("user.xml.crypto.md5")).size(), 32u);
    EXPECT_EQ(data.uploadAllowed, 0);
    EXPECT_EQ(data.needsServerData, 0);
    // A new player has newerPending at 1, while a start that loads a save leaves it at 0.
    EXPECT_EQ(user.newerPending, 1);
    EXPECT_EQ(user.guestName, "游客01234567");
    EXPECT_EQ(user.gems, 25);
    // Nothing but the three files and the copy's pair: no staged leftovers, no backups.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 5);
}

TEST_F(SaveManager, EveryFileTheStoreWritesIsWellFormed) {
    user.BB_addBaobao(101);
    user.playerName = "名字 & <more>";
    data.achiveName();
    auto rank = std::make_shared<RankStruct>();
    // Written unescaped, this name would close the root element early. The "&amp;" in it has to be
    // escaped again, or it would read back as a plain "&".
    rank->rankName = "</Root>&amp;";
    RankInfo::GetInstance()->globalRank[0] = rank;
    data.achiveRankGlobal();
    for (const char* name : {"user.xml", "name.xml", "rank.xml"}) {
        EXPECT_TRUE(xmllintAccepts(dir.file(name))) << name << ":\n" << readFile(dir.file(name));
    }
}

TEST_F(SaveManager, SecondStartLoadsTheSave) {
    user.userId = 7;
    user.setMyCoin(1234);
    user.gems = 56;
    // The indexes count from 0, so these are heroes 2, 3 and 4. Only index 3 survives the restart
    // below.
    user.heroOwned[1] = user.heroOwned[2] = user.heroOwned[3] = 1;
    user.chuzhanList = "41";
    user.tiliTime = "1699999999";
    user.awardRec[2] = 1;
    ASSERT_TRUE(data.achiveUserInfo());
    start();
    EXPECT_EQ(data.uploadAllowed, 1);
    EXPECT_EQ(user.newerPending, 0);
    EXPECT_EQ(user.getMyCoin(), 1234);
    EXPECT_EQ(user.gems, 56);
    EXPECT_EQ(user.heroOwned[1], 0) << "heroes 2 and 3 are un-owned at each load";
    EXPECT_EQ(user.heroOwned[2], 0);
    EXPECT_EQ(user.heroOwned[3], 1);
    EXPECT_EQ(user.chuzhanList, "41");
    EXPECT_EQ(user.tiliTime, "1699999999");
    // Only entry 2 was set, yet the load leaves all three keys present, with 0 for the others.
    EXPECT_EQ(user.awardRec, (std::map<int32_t, int32_t>{{1, 0}, {2, 1}, {3, 0}}));
    // The name was never set, so the load builds one from the id: userId 7 gives "Vontu7".
    EXPECT_EQ(user.playerName, "Vontu7") << "an id with an empty stored name";
}

TEST_F(SaveManager, NameFileKeepsTheName) {
    user.playerName = "飞行员";
    ASSERT_TRUE(data.achiveName());
    start();
    EXPECT_EQ(user.playerName, "飞行员");
    // A reset leaves the name file as it is; the running game has no name.
    std::filesystem::remove(dir.file("user.xml.crypto"));
    // Without the enciphered copy the set no longer counts as a valid save, so this start makes a
    // new player although user.xml is still there.
    start();
    EXPECT_EQ(user.playerName, "");
    EXPECT_EQ(storedValue(dir.file("name.xml"), "user_nameNew"), "飞行员");
}

TEST_F(SaveManager, WeekDistanceIsCappedWhenSaved) {
    // Each pair is the value before and after the save. 1000000 is the largest value kept as it
    // is; 1000001 comes out as 994729.
    const int cases[][2] = {{1000001, 994729}, {1000000, 1000000}, {5, 5}};
    for (const auto& c : cases) {
        user.weekDis2 = c[0];
        data.achiveUserInfo();
        // The save corrects the field in memory too, so the running game and the file agree
        // afterwards.
        EXPECT_EQ(user.weekDis2, c[1]);
        EXPECT_EQ(storedValue(dir.file("user.xml"), "week_dis2"), std::to_string(c[1]));
    }
}

TEST_F(SaveManager, CoinAndGemChangesWriteTheirKeyAlone) {
    user.setMyCoin(300);
    user.gems = 99;  // in memory only
    // 300 - 500 would be -200; the balance stops at 0. The second argument, true, writes the new
    // balance to the file at once.
    data.local_coinAdd(-500, true);
    EXPECT_EQ(user.getMyCoin(), 0);
    EXPECT_EQ(storedValue(dir.file("user.xml"), "user_coin"), "0");
    // Still the new player's 25 and not the 99 in memory, which shows that the coin change did not
    // write the whole record.
    EXPECT_EQ(storedValue(dir.file("user.xml"), "user_newGold"), "25");
    data.local_goldAdd(-100, true);
    EXPECT_EQ(user.gems, 0);
    EXPECT_EQ(storedValue(dir.file("user.xml"), "user_newGold"), "0");
    // With false only memory changes: the balance becomes 70 while the file keeps the "0" written
    // above.
    data.local_coinAdd(70, false);
    EXPECT_EQ(user.getMyCoin(), 70);
    EXPECT_EQ(storedValue(dir.file("user.xml"), "user_coin"), "0");
    // Saturating, not wrapping: a rich player stays rich.
    user.setMyCoin(INT32_MAX - 5);
    // INT32_MAX - 5 + 100 does not fit in 32 bits, so the sum has to be limited before it is
    // stored.
    data.local_coinAdd(100, false);
    EXPECT_EQ(user.getMyCoin(), INT32_MAX);
    start();
    EXPECT_EQ(data.uploadAllowed, 1) << "single-key saves keep the set valid";
}

TEST_F(SaveManager, TheRecordAndThePetListGoTogether) {
    user.setMyCoin(1234);
    BaobaoInfo pet;
    pet.type = 203;
    pet.isGo = 1;
    pet.isGoSt = 1;
    user.pets[0] = pet;
    // The pet and the slot table both say that pet 0 is out. The slot index counts from 0 but the
    // stored key from 1, so petSlot[0][0] is read back as user_fightBB_1.
    user.petSlot[0][0] = 1;
    ASSERT_TRUE(data.achiveUserInfoAndPets());
    EXPECT_EQ(storedValue(dir.file("user.xml"), "user_coin"), "1234");
    EXPECT_EQ(storedValue(dir.file("user.xml"), "user_fightBB_1"), "1");
    // Searches for one member only, so this test does not depend on the full JSON layout, which
    // the pet list test pins down.
    EXPECT_NE(storedValue(dir.file("user.xml"), "BaoBao").find("\"type\":203"), std::string::npos);
    start();
    EXPECT_EQ(data.uploadAllowed, 1);
    EXPECT_EQ(user.getMyCoin(), 1234);
    ASSERT_EQ(user.pets.size(), 1u);
    EXPECT_EQ(user.pets.at(0).isGo, 1);
}

TEST_F(SaveManager, CounterRefreshIsPostedOutsideTheBattleAndHall) {
    // Scene id, then whether the counters are refreshed. Scenes 3 and 5 stay silent.
    const int cases[][2] = {{0, 1}, {3, 0}, {5, 0}, {7, 1}, {13, 1}};
    for (const auto& c : cases) {
        // The host records calls cumulatively, so each case has to start from an empty list.
        host.calls.clear();
        host.sceneId = c[0];
        user.setMyCoin(10);
        user.gems = 10;
        data.local_coinAdd(5, false);
        data.local_goldAdd(5, false);
        // Both balances go from 10 to 15, and the coin message comes first because the coins are
        // changed first.
        const std::vector<std::string> expected =
            c[1] ? std::vector<std::string>{"coins 15", "gems 15"} : std::vector<std::string>{};
        EXPECT_EQ(host.calls, expected) << "scene " << c[0];
    }
}

TEST_F(SaveManager, PetListIsCompactJsonInKeyOrder) {
    data.achiveBaobaoInfo();
    // An empty list is stored as JSON null, not as [], and the newline belongs to the stored text.
    EXPECT_EQ(storedValue(dir.file("user.xml"), "BaoBao"), "null\n");
    // Pets get the keys 0, 1 and 2 in the order they are added, and the array follows those keys
    // rather than the types. Inside each object the members are in alphabetical order.
    user.BB_addBaobao(303);
    user.BB_addBaobao(2002);
    user.BB_addBaobao(1001);
    user.pets[1].exp = 4000;
    user.pets[2].isGo = 2;
    user.pets[2].isGoSt = 6;
    data.achiveBaobaoInfo();
    EXPECT_EQ(storedValue(dir.file("user.xml"), "BaoBao"),
              "[{\"atk\":1,\"atkSpeed\":1,\"exp\":0,\"isGo\":0,\"isGoSt\":0,\"skillLevel\":1,\"skilltype\":303,"
              "\"type\":303},{\"atk\":1,\"atkSpeed\":1,\"exp\":4000,\"isGo\":0,\"isGoSt\":0,\"skillLevel\":1,"
              "\"skilltype\":2002,\"type\":2002},{\"atk\":1,\"atkSpeed\":1,\"exp\":0,\"isGo\":2,\"isGoSt\":6,"
              "\"skillLevel\":1,\"skilltype\":1001,\"type\":1001}]\n");
    start();
    ASSERT_EQ(user.pets.size(), 3u);
    EXPECT_EQ(user.pets[0].type, 303);
    EXPECT_EQ(user.pets[1].exp, 4000);
    EXPECT_EQ(user.pets[2].isGoSt, 6);
}

TEST_F(SaveManager, PetListMembersAreTypeChecked) {
    XmlFile doc;
    ASSERT_TRUE(doc.readXmlFile(dir.file("user.xml")));
    // Naming the enciphered copy makes flush() renew it along with the plain file. Otherwise the
    // copy would still hold the old pet list.
    doc.setFileProP(dir.file("user.xml.crypto"));
    doc.setStringForKey("BaoBao",
                        "[{\"type\":\"101\",\"exp\":5.5,\"isGo\":1,\"isGoSt\":3},7,[1],{\"type\":202,\"exp\":1e20,"
                        "\"isGo\":9,\"isGoSt\":3},{\"type\":303,\"isGo\":2,\"isGoSt\":12,\"exp\":-4}]");
    ASSERT_TRUE(doc.flush());
    start();
    // Of the five elements, 7 and [1] are dropped without leaving gaps, so the third object
    // becomes pet 2.
    ASSERT_EQ(user.pets.size(), 3u) << "non-object elements are skipped";
    EXPECT_EQ(user.pets[0].type, 0) << "a string where a number belongs reads as 0";
    EXPECT_EQ(user.pets[0].exp, 0);
    EXPECT_EQ(user.pets[0].isGo, 1);
    EXPECT_EQ(user.pets[1].exp, 0) << "out of range reads as 0";
    // An invalid slot clears the hero number as well, since a pet that is not out has no hero.
    EXPECT_EQ(user.pets[1].isGo, 0) << "slot 9 is no slot";
    EXPECT_EQ(user.pets[1].isGoSt, 0);
    EXPECT_EQ(user.pets[2].isGoSt, 0) << "hero 12 is no hero";
    EXPECT_EQ(user.pets[2].exp, 0);
}

TEST_F(SaveManager, RankListsRoundTripAndTheZoneListWaits) {
    RankInfo& ranks = *RankInfo::GetInstance();
    for (int i = 0; i < 3; ++i) {
        auto rank = std::make_shared<RankStruct>();
        *rank = {i + 1, 100 + i, 200 + i, 5000 - i, i, "玩家" + std::to_string(i), 101, 0, 3 * i};
        ranks.globalRank[i] = rank;
    }
    ranks.zoneRank = ranks.globalRank;
    ranks.myRankGlobal = 4;
    ranks.m_zone = 2;
    ASSERT_TRUE(data.achiveRankGlobal());
    ASSERT_TRUE(data.achiveRankZQ());
    ASSERT_TRUE(data.achiveRankI());
    // The expected text is built by hand with its keys in alphabetical order. For i = 1 it holds
    // rankAv 1, rankCont 4999, rankId 2, uid 101, uuid 201 and zan 3.
    std::string expected = "[";
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        expected += (i ? ",{" : "{") + std::string("\"pet1\":101,\"pet2\":0,\"rankAv\":") + n +
                    ",\"rankCont\":" + std::to_string(5000 - i) + ",\"rankId\":" + std::to_string(i + 1) +
                    ",\"rankName\":\"玩家" + n + "\",\"uid\":" + std::to_string(100 + i) +
                    ",\"uuid\":" + std::to_string(200 + i) + ",\"zan\":" + std::to_string(3 * i) + "}";
    }
    EXPECT_EQ(storedValue(dir.file("rank.xml"), "rankGlobal"), expected + "]\n");
    data.achiveRankFriend();
    EXPECT_EQ(storedValue(dir.file("rank.xml"), "rankFriend"), "null\n");
    start();
    EXPECT_EQ(ranks.myRankGlobal, 4);
    EXPECT_EQ(ranks.m_zone, 2);
    EXPECT_TRUE(ranks.zoneRank.empty()) << "the zone list is not read at start";
    ASSERT_EQ(ranks.globalRank.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const RankStruct& rank = *ranks.globalRank.at(i);
        EXPECT_EQ(rank.rankId, i + 1);
        EXPECT_EQ(rank.uuid, 200 + i);
        EXPECT_EQ(rank.rankName, "玩家" + std::to_string(i));
        EXPECT_EQ(rank.zan, 3 * i);
    }
    // The zone list was stored before the restart, but it comes into memory only on this explicit
    // call.
    data.readRankZQ();
    EXPECT_EQ(ranks.zoneRank.size(), 3u);
}

// Also after a restart, when the loaded document would write an empty value in another form
// than the file holds ("<user_face/>" against "<user_face></user_face>").
TEST_F(SaveManager, UploadTextIsThePlainFileInBase64) {
    user.setMyCoin(42);
    data.achiveUserInfo();
    // The first pass runs in the session that wrote the file, the second after the start() at the
    // end of the loop body.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        user.face.clear();
        const std::string text = data.getAllData();
        int count = 0;
        EXPECT_EQ(ZBase64().Decode(text.data(), text.size(), count), readFile(dir.file("user.xml")));
        EXPECT_NE(readFile(dir.file("user.xml")).find("<user_coin>42<"), std::string::npos);
        // The upload text has to be one unbroken line, without the line breaks some Base64
        // encoders insert.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        start();
    }
}

}  // namespace

namespace {

TEST_F(SaveManager, TheServersCopyReplacesTheRecordButNotTheId) {
    user.userId = 31;
    user.setMyCoin(10);
    data.achiveUserInfo();
    // Makes the server's save by editing our own file. The lengths 14 and 12 cover the whole
    // search texts, "<user_coin>10<" and "<user_id>31<", including the closing "<".
    std::string theirs = testsupport::readFile(dir.file("user.xml"));
    theirs.replace(theirs.find("<user_coin>10<"), 14, "<user_coin>8888<");
    theirs.replace(theirs.find("<user_id>31<"), 12, "<user_id>99<");
    const std::string encoded = ZBase64().Encode(reinterpret_cast<const unsigned char*>(theirs.data()), theirs.size());
    // Memory now differs from both the file and the server's copy, so any effect of the rejected
    // text would show.
    user.setMyCoin(11);
    EXPECT_FALSE(data.setAllData("bm90IGEgc2F2ZQ=="));  // "not a save"
    EXPECT_EQ(user.getMyCoin(), 11) << "garbage changes nothing";
    ASSERT_TRUE(data.setAllData(encoded));
    EXPECT_EQ(user.getMyCoin(), 8888);
    // The server's copy says 99, but the local id stays.
    EXPECT_EQ(user.userId, 31);
    start();
    EXPECT_EQ(data.uploadAllowed, 1);
    EXPECT_EQ(user.getMyCoin(), 8888);
    EXPECT_EQ(data.getUserId(), 0) << "no \"uid\" key";
}

}  // namespace
