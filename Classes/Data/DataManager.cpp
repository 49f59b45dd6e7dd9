/*
 * Keeps the player's progress, name and rankings in three XML documents and moves values between
 * them and the UserInfo and RankInfo singletons. Saving has two steps: a store method copies
 * memory into the document, and a flush writes that whole document to disk, so whatever was not
 * stored goes out with its last stored value. init() comes first, since it opens the documents and
 * decides between the existing save, its copy and a new player. The honor tables have to be loaded
 * before that, because they set how many award flags are read and written.
 */
#include "DataManager.h"

#include "ConfigManager.h"
#include "DataHost.h"
#include "FileOperation.h"
#include "JsonText.h"
#include "Saturate.h"
#include "SaveFileSet.h"
#include "StringUtility.h"
#include "UserInfo.h"
#include "Utility.h"
#include "ZBase64.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kWeekDistanceLimit = 1000000;
constexpr int kWeekDistanceStored = 994729;

// The award flags of an honor list as "0|1|0", entry 1 first.
std::string awardText(const std::map<int32_t, int32_t>& awards, int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) text += '|';
        auto found = awards.find(i);
        text += Utility::intToString(found == awards.end() ? 0 : found->second);
    }
    return text;
}

// Flags beyond the end of the text become 0 and surplus items are ignored: "1|0" with a count of 3
// gives 1, 0, 0. An empty text leaves the map as it is.
void readAwardText(const std::string& text, std::map<int32_t, int32_t>& awards, int count) {
    if (text.empty()) return;
    std::vector<std::string> items;
    StringUtility::splitK(text, '|', items);
    for (int i = 1; i <= count; ++i) {
        awards[i] = static_cast<size_t>(i) <= items.size() ? std::atoi(items[i - 1].c_str()) : 0;
    }
}

std::string heroKey(int hero, const char* suffix) { return "user_st_" + std::to_string(hero) + suffix; }

// Hero 1's slots are "user_fightBB_1" and "_2"; hero N's are "user_fightBB_N1" and "_N2".
std::string petSlotKey(int hero, int slot) {
    return "user_fightBB_" + (hero == 1 ? std::string() : std::to_string(hero)) + std::to_string(slot);
}

// Every key of a full save, in the order the file holds them. The same walk saves and loads.
template <class Visit>
void visitRecord(UserInfo& user, const Visit& visit) {
    // A key added here is saved and loaded by the same line; a renamed one loses its value in
    // existing saves. The player's name is not among them, as it has a document of its own.
    const ConfigManager* config = ConfigManager::GetInstance();
    visit.number("user_id", user.userId);
    visit.text("user_newOid", user.newOid);
    visit.text("user_face", user.face);
    // The coins sit behind a getter and setter, so the visitor works on a local copy. When saving,
    // the setter puts the same value back; when loading, it carries the value read.
    int32_t coins = user.getMyCoin();
    visit.number("user_coin", coins);
    user.setMyCoin(coins);
    visit.number("user_gold", user.gold);
    visit.number("user_st_now", user.currentHero);
    visit.number("user_newGold", user.gems);
    visit.number("chuzhan_keng", user.chuzhanKeng);
    for (int hero = 1; hero <= kHeroCount; ++hero) visit.number(heroKey(hero, ""), user.heroOwned[hero - 1]);
    for (int hero = 1; hero <= kHeroCount; ++hero) visit.number(heroKey(hero, "_bulletlevel"), user.atkLevel[hero - 1]);
    for (int hero = 1; hero <= kHeroCount; ++hero) visit.number(heroKey(hero, "_hplevel"), user.hpLevel[hero - 1]);
    for (int hero = 1; hero <= 3; ++hero) visit.number(heroKey(hero, "_wuxing"), user.wuxing[hero - 1]);
    visit.number("user_RecodeLevel", user.recodeLevel);
    visit.number("user_RecodeHighValue", user.recodeHighValue);
    visit.number("user_RecodeOnceHigh", user.recodeOnceHigh);
    for (int hero = 1; hero <= kHeroCount; ++hero) {
        visit.number(petSlotKey(hero, 1), user.petSlot[hero - 1][0]);
        visit.number(petSlotKey(hero, 2), user.petSlot[hero - 1][1]);
    }
    visit.number("honnor_lgGb", user.honnorLgGb);
    visit.number("honnor_lgRec", user.honnorLgRec);
    visit.number("honnor_onceRec", user.honnorOnceRec);
    visit.number("item_5", user.item5);
    visit.number("item_6", user.item6);
    visit.number("item_7", user.item7);
    visit.number("tili", user.tili);
    visit.text("tiliTime", user.tiliTime);
    visit.number("week_num", user.weekNum);
    visit.number("week_dis", user.weekDis);
    visit.number("week_dis2", user.weekDis2);
    visit.number("isFirstP2", user.isFirstP2);
    visit.number("isFirstP3", user.isFirstP3);
    visit.number("isFirstP4", user.isFirstP4);
    visit.number("isFirstP5", user.isFirstP5);
    visit.number("fx1", user.fx1);
    visit.number("fx2", user.fx2);
    visit.text("chuzhanList", user.chuzhanList);
    visit.number("today", user.shareDay);
    visit.number("xy_day", user.shareCount);
    visit.number("xy_max", user.shareTotal);
    visit.number("zan_today", user.likeDay);
    visit.number("zan_day", user.likeCount);
    visit.number("zan_max", user.likeMax);
    visit.number("addFA_1", user.addFA1);
    visit.number("pingFen", user.pingFen);
    visit.number("s_1", user.upLevelStage);
    visit.text("s_2", user.kingsOwned);
    const char* awardKeys[3] = {"honnor_lgGb_awd", "honnor_lgRec_awd", "honnor_onceRec_awd"};
    std::map<int32_t, int32_t>* awards[3] = {&user.awardGb, &user.awardRec, &user.awardOnce};
    for (int list = 1; list <= 3; ++list)
        visit.awards(awardKeys[list - 1], *awards[list - 1], config->getHonnorListCount(list));
}

struct Saver {
    XmlFile& doc;
    void number(const std::string& key, int32_t& value) const { doc.setIntegerForKey(key.c_str(), value); }
    void text(const std::string& key, std::string& value) const { doc.setStringForKey(key.c_str(), value); }
    void awards(const char* key, std::map<int32_t, int32_t>& awards, int count) const {
        doc.setStringForKey(key, awardText(awards, count));
    }
};

// Numbers and texts in memory are replaced even when the file lacks the key: they become 0 or
// empty. Both users of this loader therefore call clampLoadedValues() afterwards.
struct Loader {
    const XmlFile& doc;
    void number(const std::string& key, int32_t& value) const { value = doc.getIntegerForKey(key.c_str(), 0); }
    void text(const std::string& key, std::string& value) const { value = doc.getStringForKey(key.c_str(), ""); }
    void awards(const char* key, std::map<int32_t, int32_t>& awards, int count) const {
        readAwardText(doc.getStringForKey(key, ""), awards, count);
    }
};

// The members of a saved pet and of a saved ranking entry, in the byte order the JSON keeps.
const std::pair<const char*, int32_t BaobaoInfo::*> kPetMembers[] = {{"atk", &BaobaoInfo::atk},
                                                                     {"atkSpeed", &BaobaoInfo::atkSpeed},
                                                                     {"exp", &BaobaoInfo::exp},
                                                                     {"isGo", &BaobaoInfo::isGo},
                                                                     {"isGoSt", &BaobaoInfo::isGoSt},
                                                                     {"skillLevel", &BaobaoInfo::skillLevel},
                                                                     {"skilltype", &BaobaoInfo::skilltype},
                                                                     {"type", &BaobaoInfo::type}};
const std::pair<const char*, int RankStruct::*> kRankMembers[] = {
    {"pet1", &RankStruct::pet1},         {"pet2", &RankStruct::pet2},     {"rankAv", &RankStruct::rankAv},
    {"rankCont", &RankStruct::rankCont}, {"rankId", &RankStruct::rankId}, {"uid", &RankStruct::uid},
    {"uuid", &RankStruct::uuid},         {"zan", &RankStruct::zan}};

}  // namespace

DataManager::DataManager() = default;

DataManager::~DataManager() = default;

bool DataManager::init() {
    RankInfo::GetInstance()->init();
    UserInfo& user = *UserInfo::GetInstance();
    user.init();
    uploadAllowed = 1;
    needsServerData = 0;
    const std::string directory = engine::FileUtils::getInstance()->getWritablePath();

    const std::string namePath = directory + "name.xml";
    m_nameDoc = std::make_unique<XmlFile>();
    // Kept for later: the stored name is applied after the player record is loaded, since its
    // fallback needs the user id.
    const bool nameRead = XmlFile::isXMLFileExist(namePath) && m_nameDoc->readXmlFile(namePath);
    if (!nameRead) {
        m_nameDoc->createXmlFile(namePath);
        m_nameDoc->flushCom();
        user.playerName.clear();
        achiveName();
    }

    m_userDoc = std::make_unique<XmlFile>();
    m_userDoc->setFilePath(directory + "user.xml");
    m_userDoc->setFileProP(directory + "user.xml.crypto");
    SaveFileSet files(m_userDoc->getFilePath(), m_userDoc->getFileProPath());
    files.repair();
    const SaveFileSet::State state = files.check();
    if (state == SaveFileSet::State::Unavailable) {
        // Neither reset nor overwrite: play on what can be read; saves fail until the files
        // are readable again.
        engine::logWarning("save", "%s cannot be checked; nothing is reset", files.copyPath().c_str());
        uploadAllowed = 0;
    }
    switch (state) {
        case SaveFileSet::State::Valid:
        case SaveFileSet::State::Unavailable:
            // The second argument allows the plain file to be rebuilt from the copy, which is done
            // only when the copy was checked. A failed load starts a new player in the Valid state
            // but not in the Unavailable one, where that would overwrite a save that may become
            // readable again.
            if (loadPlayer(files, state == SaveFileSet::State::Valid)) {
                if (nameRead) readName();
                // Indexes 1 and 2 are heroes 2 and 3; their owned flags are cleared after the
                // load, whatever the file holds.
                user.heroOwned[1] = user.heroOwned[2] = 0;
            } else if (state == SaveFileSet::State::Valid) {
                startNewPlayer(files);
            }
            break;
        case SaveFileSet::State::Missing:
        case SaveFileSet::State::Damaged: startNewPlayer(files); break;
    }

    initRankFile(directory);
    return true;
}

// Reads the plain file, or the copy when the plain file is missing or not well-formed; with a
// checked copy the plain file is rebuilt from it.
bool DataManager::loadPlayer(SaveFileSet& files, bool copyChecked) {
    UserInfo& user = *UserInfo::GetInstance();
    user.newerPending = 0;
    std::string plain;
    bool loaded = SaveFileSet::readWhole(files.plainPath(), plain) && m_userDoc->readXmlBuf(plain.data(), plain.size());
    if (!loaded && files.decipherCopy(plain) && m_userDoc->readXmlBuf(plain.data(), plain.size())) {
        engine::logWarning("save", "%s read from its copy", files.plainPath().c_str());
        if (copyChecked && SaveFileSet::replaceable(files.plainPath())) {
            FileOperation::writeFileAtomic(files.plainPath(), plain.data(), plain.size());
        }
        loaded = true;
    }
    if (!loaded) return false;
    readUserInfo();
    readBaoboInfo();
    user.clampLoadedValues();
    return true;
}

// Order matters here. keepBackup() comes before the login, which may write fresh defaults over the
// save through initData(false). needsServerData is raised first because initData() lowers it
// again; raised afterwards, it would stay 1 even though the defaults are complete.
void DataManager::startNewPlayer(SaveFileSet& files) {
    uploadAllowed = 0;
    needsServerData = 1;
    files.keepBackup();
    DataHost::current().newPlayerLogin();
    UserInfo::GetInstance()->newerPending = 1;
}

// With keepFile false the document is created anew, so keys outside the record, such as the pet
// list, are gone; with true they stay and only the record's keys are overwritten. user.pets is not
// touched either way.
void DataManager::initData(bool keepFile) {
    UserInfo& user = *UserInfo::GetInstance();
    if (!keepFile) m_userDoc->createXmlFile(m_userDoc->getFilePath());
    DataHost& host = DataHost::current();
    user.guestName = host.localizedText("User_Name_Guest") + host.deviceIdentifier().substr(0, 8);
    user.playerName.clear();
    user.face.clear();
    user.setMyCoin(0);
    user.gold = 0;
    user.gems = 25;
    user.chuzhanKeng = 1;
    user.currentHero = 1;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        user.heroOwned[hero] = hero == 0 ? 1 : 0;
        user.atkLevel[hero] = user.hpLevel[hero] = 1;
        user.petSlot[hero][0] = 0;
        user.petSlot[hero][1] = -1;
    }
    for (int hero = 0; hero < 3; ++hero) {
        user.defLevel[hero] = 1;
        user.wuxing[hero] = 0;
    }
    user.item5 = 5;
    user.item6 = user.item7 = 0;
    user.isFirstP2 = user.isFirstP3 = user.isFirstP4 = user.isFirstP5 = 0;
    user.fx1 = user.fx2 = 0;
    user.chuzhanList = "1";
    user.mapDistance = 0;
    user.recodeHighValue = 0;
    user.recodeLevel = 1;
    user.recodeOnceHigh = 0;
    user.upLevelStage = 0;
    user.kingsOwned.clear();
    const ConfigManager* config = ConfigManager::GetInstance();
    std::map<int32_t, int32_t>* awards[3] = {&user.awardGb, &user.awardRec, &user.awardOnce};
    for (int list = 1; list <= 3; ++list) {
        awards[list - 1]->clear();
        for (int i = 1; i <= config->getHonnorListCount(list); ++i) (*awards[list - 1])[i] = 0;
    }
    achiveUserInfo();
    needsServerData = 0;
}

// Changes the document in memory only, which lets claimHonor() and achiveUserInfoAndPets() put
// several changes into one write. Does nothing before init() has made the document.
void DataManager::storeUserInfo() {
    if (!m_userDoc) return;
    UserInfo& user = *UserInfo::GetInstance();
    if (user.weekDis2 > kWeekDistanceLimit) user.weekDis2 = kWeekDistanceStored;
    visitRecord(user, Saver{*m_userDoc});
}

bool DataManager::achiveUserInfo() {
    if (!m_userDoc) return false;
    storeUserInfo();
    return m_userDoc->flush();
}

void DataManager::readUserInfo() {
    UserInfo& user = *UserInfo::GetInstance();
    visitRecord(user, Loader{*m_userDoc});
}

// The flush sends the player record out as last stored, so changed player values need
// storeUserInfo() first. achiveUserInfo() has the same limit the other way round, for the pets.
bool DataManager::achiveBaobaoInfo() {
    if (!m_userDoc) return false;
    storeBaobaoInfo();
    return m_userDoc->flush();
}

// Both halves reach the file in a single flush, so no write holds a new record beside old pets.
bool DataManager::achiveUserInfoAndPets() {
    if (!m_userDoc) return false;
    storeUserInfo();
    return achiveBaobaoInfo();
}

void DataManager::storeBaobaoInfo() {
    if (!m_userDoc) return;
    // append() turns the null value into an array at the first pet; with no pets a null is passed
    // on. The map keys are not saved: pets under 0, 2 and 5 come back under 0, 1 and 2.
    Json::Value list(Json::nullValue);
    for (const auto& entry : UserInfo::GetInstance()->pets) {
        Json::Value& object = list.append(Json::Value(Json::objectValue));
        for (const auto& [name, field] : kPetMembers) object[name] = entry.second.*field;
    }
    m_userDoc->setStringForKey("BaoBao", compactJson(list));
}

void DataManager::readBaoboInfo() {
    UserInfo& user = *UserInfo::GetInstance();
    std::map<int32_t, BaobaoInfo> pets;
    int32_t key = 0;
    for (const Json::Value& element : parseJsonArray(m_userDoc->getStringForKey("BaoBao", ""))) {
        if (!element.isObject()) continue;
        BaobaoInfo pet;
        for (const auto& [name, field] : kPetMembers) pet.*field = intMember(element, name);
        pets[key++] = pet;
    }
    user.pets.swap(pets);
}

void DataManager::readName() {
    UserInfo& user = *UserInfo::GetInstance();
    const std::string stored = m_nameDoc->getStringForKey("user_nameNew", "");
    // A player with an id but no stored name gets the prefix and the id, so the name of user 42
    // ends in "42"; with an id below 1 the name stays empty. The made-up name is not written to
    // the file here.
    user.playerName = user.userId >= 1 && stored.empty() ? "Vontu" + Utility::intToString(user.userId) : stored;
}

bool DataManager::achiveName() {
    m_nameDoc->setStringForKey("user_nameNew", UserInfo::GetInstance()->playerName);
    return m_nameDoc->flushCom();
}

// Stores one value and writes the whole document; other values changed in memory but not stored
// are left out of the write. The key must be the one visitRecord() uses if a later load is to
// bring the value back into UserInfo.
bool DataManager::saveUserKey(const char* key, int value) {
    if (!m_userDoc) return false;
    m_userDoc->setIntegerForKey(key, value);
    return m_userDoc->flush();
}

void DataManager::local_coinAdd(int amount, bool save) {
    UserInfo& user = *UserInfo::GetInstance();
    // A negative amount spends. 100 coins and -150 give 0, not a refusal, so a price has to be
    // checked before the call.
    const int32_t coins = std::max(addSaturated(user.getMyCoin(), amount), 0);
    user.setMyCoin(coins);
    if (save) saveUserKey("user_coin", coins);
    DataHost& host = DataHost::current();
    const int scene = host.currentSceneId();
    if (scene != 3 && scene != 5) host.refreshCoinCounter(coins);
}

// Works on the gems, whose key is "user_newGold"; user.gold and its key "user_gold" are a separate
// value and stay untouched.
void DataManager::local_goldAdd(int amount, bool save) {
    UserInfo& user = *UserInfo::GetInstance();
    user.gems = std::max(addSaturated(user.gems, amount), 0);
    if (save) saveUserKey("user_newGold", user.gems);
    DataHost& host = DataHost::current();
    const int scene = host.currentSceneId();
    if (scene != 3 && scene != 5) host.refreshGemCounter(user.gems);
}

// Gives the award of entry i: coins for list 3, a pet for lists 1 and 2, where the award value is
// the pet id. Neither the target nor an earlier claim is looked at here, so the caller has to know
// that the award is due.
void DataManager::claimHonor(int list, int i) {
    UserInfo& user = *UserInfo::GetInstance();
    const int award = ConfigManager::GetInstance()->getHonnorCfg(list, i).awardValue;
    user.honnorComplete(list, i);
    if (list == 3) {
        // Not saved by itself, because the full save next writes the coins and the flag together;
        // a separate write would leave a moment with the coins on disk but the claim missing.
        local_coinAdd(award, false);
        achiveUserInfo();
        return;
    }
    // The pet's save writes the whole document: the flag is stored into it first.
    storeUserInfo();
    user.BB_addBaobao(award);
}

// The upload is the save as its file holds it: the document is written first and read back, so
// that what the server keeps is byte for byte what a later start would load.
std::string DataManager::getAllData() {
    if (!m_userDoc || !m_userDoc->hasDocument()) return "";
    std::string bytes;
    // If the flush or the read-back fails, the document's own text is sent instead. Values changed
    // in UserInfo since the last store are not included, as nothing is stored here.
    if (!m_userDoc->flush() || !SaveFileSet::readWhole(m_userDoc->getFilePath(), bytes)) bytes = m_userDoc->getXmlBuf();
    return ZBase64().Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool DataManager::setAllData(const std::string& text) {
    if (!m_userDoc) return false;
    int length = 0;
    const std::string bytes = ZBase64().Decode(text.data(), text.size(), length);
    // Parsed into a separate document, so that text which is not well-formed leaves the current
    // save and its document alone.
    auto received = std::make_unique<XmlFile>();
    if (!received->readXmlBuf(bytes.data(), bytes.size())) {
        engine::logWarning("save", "the server's copy is not a player file; the save is kept");
        return false;
    }
    // The new document needs the file paths before it takes over, or the save at the end would not
    // know where to write.
    received->setFilePath(m_userDoc->getFilePath());
    received->setFileProP(m_userDoc->getFileProPath());
    UserInfo& user = *UserInfo::GetInstance();
    // Reading the received record overwrites user.userId, so the present id is held here, put back
    // after the clamp and written by the final save.
    const int32_t userId = user.userId;
    m_userDoc = std::move(received);
    readUserInfo();
    readBaoboInfo();
    user.clampLoadedValues();
    user.userId = userId;
    needsServerData = 0;
    return achiveUserInfoAndPets();
}

// Reads the key "uid", which the full save does not write; user.userId is kept under "user_id".
int DataManager::getUserId() const { return m_userDoc ? m_userDoc->getIntegerForKey("uid", 0) : 0; }

void DataManager::initRankFile(const std::string& directory) {
    const std::string path = directory + "rank.xml";
    m_rankDoc = std::make_unique<XmlFile>();
    // A file that exists but does not parse is treated like a missing one and replaced by a new
    // document.
    if (XmlFile::isXMLFileExist(path) && m_rankDoc->readXmlFile(path)) {
        readRankI();
        readRankGlobal();
        readRankFriend();
        return;
    }
    m_rankDoc->createXmlFile(path);
    m_rankDoc->flushCom();
    RankInfo& ranks = *RankInfo::GetInstance();
    ranks.dataTimeG = ranks.dataTimeF = 0;
    achiveRankI();
}

bool DataManager::achiveRankI() {
    const RankInfo& ranks = *RankInfo::GetInstance();
    m_rankDoc->setIntegerForKey("dataTimeG", ranks.dataTimeG);
    m_rankDoc->setIntegerForKey("dataTimeZ", ranks.dataTimeZ);
    m_rankDoc->setIntegerForKey("dataTimeF", ranks.dataTimeF);
    m_rankDoc->setIntegerForKey("myRankGlobal", ranks.myRankGlobal);
    m_rankDoc->setIntegerForKey("myRankZQ", ranks.myRankZQ);
    m_rankDoc->setIntegerForKey("myRankFriend", ranks.myRankFriend);
    m_rankDoc->setIntegerForKey("m_zone", ranks.m_zone);
    return m_rankDoc->flushCom();
}

// The keys have to match achiveRankI() name for name; a missing one reads as 0.
void DataManager::readRankI() {
    RankInfo& ranks = *RankInfo::GetInstance();
    ranks.dataTimeG = m_rankDoc->getIntegerForKey("dataTimeG", 0);
    ranks.dataTimeZ = m_rankDoc->getIntegerForKey("dataTimeZ", 0);
    ranks.dataTimeF = m_rankDoc->getIntegerForKey("dataTimeF", 0);
    ranks.myRankGlobal = m_rankDoc->getIntegerForKey("myRankGlobal", 0);
    ranks.myRankZQ = m_rankDoc->getIntegerForKey("myRankZQ", 0);
    ranks.myRankFriend = m_rankDoc->getIntegerForKey("myRankFriend", 0);
    ranks.m_zone = m_rankDoc->getIntegerForKey("m_zone", 0);
}

bool DataManager::achiveRankList(const char* key, const RankList& list) {
    Json::Value entries(Json::nullValue);
    for (const auto& entry : list) {
        // Dropped entries leave no gap: with a null in the middle of three, two are written and
        // read back under 0 and 1.
        if (!entry.second) continue;
        const RankStruct& rank = *entry.second;
        Json::Value& object = entries.append(Json::Value(Json::objectValue));
        for (const auto& [name, field] : kRankMembers) object[name] = rank.*field;
        object["rankName"] = rank.rankName;
    }
    m_rankDoc->setStringForKey(key, compactJson(entries));
    return m_rankDoc->flushCom();
}

RankList DataManager::readRankList(const char* key) const {
    RankList list;
    int index = 0;
    for (const Json::Value& element : parseJsonArray(m_rankDoc->getStringForKey(key, ""))) {
        if (!element.isObject()) continue;
        auto rank = std::make_shared<RankStruct>();
        for (const auto& [name, field] : kRankMembers) (*rank).*field = intMember(element, name);
        rank->rankName = textMember(element, "rankName");
        list[index++] = rank;
    }
    return list;
}
