#pragma once
#include "RankInfo.h"
#include "Singleton.h"
#include "XmlFile.h"

#include <cstdint>
#include <memory>
#include <string>

class SaveFileSet;

// The save manager: the player file "user.xml" with its enciphered copy and sidecar, the name
// file "name.xml" and the rank file "rank.xml", all in the engine's writable directory.
// GL thread only.
class DataManager : public Singleton<DataManager> {
public:
    DataManager();
    ~DataManager() override;

    // Start-up: loads a valid save into UserInfo, or keeps the old files as numbered backups
    // (".bak.1" the newest) and starts a new player; reads or creates the name and rank files.
    // Needs the configuration loaded.
    // May run again (tests), starting from a fresh record.
    bool init();
    // The new player's values, written with a full save.
    void initData(bool keepFile);

    // Full save of the record; the pet list alone. False when the files could not be written
    // (the previous save is then kept).
    bool achiveUserInfo();
    bool achiveBaobaoInfo();
    // The record and the pet list in one write, so that neither is ever kept without the other.
    bool achiveUserInfoAndPets();
    // The record's keys, or its pet list, written into the player document without a save.
    void storeUserInfo();
    void storeBaobaoInfo();
    void readUserInfo();
    void readBaoboInfo();
    void readName();
    bool achiveName();

    // Coins or gems change by amount, never below 0; with save, only that key is written.
    void local_coinAdd(int amount, bool save);
    void local_goldAdd(int amount, bool save);
    // Claims entry i of honor list 1 or 2 (its award a pet, whatever the entry's award kind) or
    // 3 (coins): the claimed flag and the award go into one save, so neither is ever kept
    // without the other.
    void claimHonor(int list, int i);
    // The plain player file as Base64, for the upload: the document is saved, then its file
    // read back (the document's own bytes when that fails).
    std::string getAllData();
    // Replaces the record with a player file sent as Base64 (the server's copy), keeping the
    // player's id, and saves it whole. False, with nothing changed, when the text does not
    // decode into a player file.
    bool setAllData(const std::string& text);
    // The int key "uid" of the player file; 0 when absent.
    int getUserId() const;

    bool achiveRankI();
    void readRankI();
    bool achiveRankGlobal() { return achiveRankList("rankGlobal", RankInfo::GetInstance()->globalRank); }
    bool achiveRankZQ() { return achiveRankList("rankZQ", RankInfo::GetInstance()->zoneRank); }
    bool achiveRankFriend() { return achiveRankList("rankFriend", RankInfo::GetInstance()->friendRank); }
    void readRankGlobal() { RankInfo::GetInstance()->globalRank = readRankList("rankGlobal"); }
    void readRankZQ() { RankInfo::GetInstance()->zoneRank = readRankList("rankZQ"); }
    void readRankFriend() { RankInfo::GetInstance()->friendRank = readRankList("rankFriend"); }

    uint8_t uploadAllowed = 1;    // 0 once the save failed its check at start
    uint8_t needsServerData = 0;  // 1 while a new player's values are not yet written

private:
    bool loadPlayer(SaveFileSet& files, bool copyChecked);
    void startNewPlayer(SaveFileSet& files);
    void initRankFile(const std::string& directory);
    bool saveUserKey(const char* key, int value);
    bool achiveRankList(const char* key, const RankList& list);
    RankList readRankList(const char* key) const;

    std::unique_ptr<XmlFile> m_nameDoc;
    std::unique_ptr<XmlFile> m_userDoc;
    std::unique_ptr<XmlFile> m_rankDoc;
};
