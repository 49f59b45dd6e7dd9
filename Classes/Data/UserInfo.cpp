/*
 * Holds the rules of the live player record: hero levels, line-up, stamina, daily counters, pets
 * and honor awards. Changes are made in memory; some methods then save the record or the pet list
 * through DataManager, others leave the save to the caller. Hero ids start at 1 and index the
 * arrays at id minus one, so validHero() guards the access. A deployed pet is recorded twice, as 1
 * in petSlot and as isGo and isGoSt in the pet, and the two have to agree. honorPending carries
 * the result of isCompleteRecNow() on to isCompleteOnceNow().
 */
#include "UserInfo.h"

#include "ConfigManager.h"
#include "DataHost.h"
#include "DataManager.h"
#include "Saturate.h"
#include "StringUtility.h"
#include "TimeManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool validHero(int st) { return st >= 1 && st <= kHeroCount; }
bool validSlot(int slot) { return slot == 1 || slot == 2; }

int64_t nowSeconds() { return static_cast<int64_t>(TimeManager::GetInstance()->getCurrentTimeInS()); }

int levelOf(const BaobaoInfo& pet) { return ConfigManager::getBaobaoCfg(pet.type, pet.exp).level; }

void saveRecord() { DataManager::GetInstance()->achiveUserInfo(); }

// A daily counter starts again at 0 when the local day of the year is another; true then.
bool startNewDay(int32_t& day, int32_t& count) {
    const int32_t today = TimeManager::GetInstance()->getCurrentDay();
    if (today == day) return false;
    day = today;
    count = 0;
    return true;
}

constexpr int kStaminaCap = 10;
constexpr int kStaminaPeriod = 300;

}  // namespace

// PlayerInfo::init() sizes the award maps from ConfigManager, so the configuration has to be
// loaded before the first UserInfo is made.
UserInfo::UserInfo() { init(); }

int UserInfo::init() {
    PlayerInfo::init();
    coinMask = 0;  // coinStored is 0: the record starts with no coins
    honorPending = 0;
    return 1;
}

// Each call draws a new mask, so the stored number changes even when the coins do not. With 100
// coins and mask 12, coinStored is 104, and 104 XOR 12 gives 100 again. Mask and stored value must
// be set together.
void UserInfo::setMyCoin(int32_t coins) {
    coinMask = static_cast<int32_t>(lrand48());
    coinStored = coins ^ coinMask;
}

// A stored 0 counts as level 1, as does an invalid hero; getAtkLv() gives the stored number
// itself.
int32_t UserInfo::getAtkLevel_o(int st) const {
    if (!validHero(st)) return 1;
    return atkLevel[st - 1] == 0 ? 1 : atkLevel[st - 1];
}

int32_t UserInfo::getHpLevel_o(int st) const {
    if (!validHero(st)) return 1;
    return hpLevel[st - 1] == 0 ? 1 : hpLevel[st - 1];
}

int32_t UserInfo::getAtkLv(int st) const { return validHero(st) ? atkLevel[st - 1] : 0; }

int32_t UserInfo::getHPLv(int st) const { return validHero(st) ? hpLevel[st - 1] : 0; }

// Counts from the effective level: a stored 0 already plays as level 1, so the first upgrade
// stores 2.
void UserInfo::upAtkLevel_o(int st) {
    if (validHero(st)) atkLevel[st - 1] = addSaturated(getAtkLevel_o(st), 1);
}

void UserInfo::upHpLevel_o(int st) {
    if (validHero(st)) hpLevel[st - 1] = addSaturated(getHpLevel_o(st), 1);
}

int32_t UserInfo::getAtkValue_o(int st) const { return ConfigManager::getAtkValue(getAtkLevel_o(st)); }

int32_t UserInfo::getAtkViewValue_o(int st) const { return ConfigManager::getAtkViewValue(getAtkLevel_o(st)); }

int32_t UserInfo::getHpValue_o(int st) const { return ConfigManager::getHpValue(getHpLevel_o(st)); }

// Only heroes 1 to 3 have a defence level; for the others, and for 0 when no hero is chosen, it
// reads as 0.
int32_t UserInfo::getDefLevel() const { return currentHero >= 1 && currentHero <= 3 ? defLevel[currentHero - 1] : 0; }

int32_t UserInfo::getDefValue() const { return ConfigManager::getDefValue(getDefLevel()); }

// One step for every five stored levels: 0 to 4 give 1, 5 to 9 give 2, and 12 gives 3.
int32_t UserInfo::getBulletType(int st) const { return validHero(st) ? atkLevel[st - 1] / 5 + 1 : 1; }

// The stage only rises: a level 60 pet gives stage 3, and a later level 12 pet leaves it there.
void UserInfo::setUpLevelS_1(int32_t petLevel) {
    const int stage = petLevel >= 100 ? 4 : petLevel >= 50 ? 3 : petLevel >= 25 ? 2 : petLevel >= 10 ? 1 : 0;
    upLevelStage = std::max(upLevelStage, stage);
}

void UserInfo::setUpLevelS_2(int32_t family) {
    if (family < 0 || family > 9) return;
    const char digit = static_cast<char>('0' + family);
    if (kingsOwned.find(digit) == std::string::npos) kingsOwned += digit;
}

// Kings count only from stage 4 on: with kingsOwned "03" the result is 4 + 2 = 6, while at stage 3
// it stays 3.
int32_t UserInfo::getUpLevelS() const {
    return upLevelStage < 4 ? upLevelStage : 4 + static_cast<int32_t>(kingsOwned.size());
}

std::string UserInfo::getChuzhanList() {
    if (chuzhanList.empty()) chuzhanList = "1";
    return chuzhanList;
}

bool UserInfo::isThisIdChuzhan(int32_t hero) {
    const std::string lineUp = getChuzhanList();
    return std::any_of(lineUp.begin(), lineUp.end(), [hero](char digit) { return digit - '0' == hero; });
}

// Puts the hero in front and, when the line-up was full, drops the last one: with two positions,
// "12" and hero 3 give "31". It does not look for the hero in the list first and does not save.
void UserInfo::addChuzhanList(int32_t hero) {
    if (hero < 0 || hero > 9) return;
    const int length = static_cast<int>(chuzhanList.size());
    if (length > chuzhanKeng) return;
    chuzhanList.insert(chuzhanList.begin(), static_cast<char>('0' + hero));
    if (length == chuzhanKeng) chuzhanList.pop_back();
}

void UserInfo::delThisIdFromChuzhan(int32_t hero) {
    std::string kept;
    for (char digit : getChuzhanList()) {
        if (digit - '0' != hero) kept += digit;
    }
    // Taking out the last hero leaves the list empty, which getChuzhanList() turns back into "1"
    // at the next read.
    chuzhanList = kept;
    saveRecord();
}

// Brings a hero to the front of a full line-up, or adds him when there is room. With three
// positions, "123" and hero 3 give "312", while hero 4 gives "412" and drops the last. With a free
// position, a hero already present keeps his place.
void UserInfo::chuzhanListPX(int32_t hero) {
    const std::string lineUp = getChuzhanList();
    const int length = static_cast<int>(lineUp.size());
    const char digit = static_cast<char>('0' + hero);
    const bool present = lineUp.find(digit) != std::string::npos;
    if (hero < 0 || hero > 9) {
        // not a hero: nothing to bring in
    } else if (length == chuzhanKeng) {
        std::string others;
        for (char c : lineUp) {
            if (c != digit) others += c;
        }
        chuzhanList = present ? digit + others : digit + lineUp.substr(0, lineUp.size() - 1);
    } else if (length < chuzhanKeng) {
        if (!present) chuzhanList = digit + lineUp;
    } else {
        fx2 = 0;  // more heroes than positions: the next start repairs the line-up
    }
    saveRecord();
}

void UserInfo::addChuzhanKeng() {
    // Stops at 7 positions, one for each hero.
    if (chuzhanKeng > 6) return;
    ++chuzhanKeng;
    saveRecord();
}

std::string UserInfo::nowText() const { return std::to_string(nowSeconds()); }

// Books the stamina regained since tiliTime, one point per 300 seconds up to 10, and restarts the
// clock at now. With 4 points and 650 seconds gone, 650 / 300 = 2, so it returns 6. Reading can
// therefore change and save the record.
int32_t UserInfo::getTili() {
    // Bought stamina above the cap is left alone, and so is tiliTime.
    if (tili > kStaminaCap) return tili;
    const int64_t now = nowSeconds();
    if (tiliTime.empty()) {
        tili = kStaminaCap;
        tiliTime = std::to_string(now);
        saveRecord();
        return tili;
    }
    const int64_t elapsed = now - std::strtoll(tiliTime.c_str(), nullptr, 10);
    if (elapsed < kStaminaPeriod) return tili;
    // Summed in 64 bits, because a time text that reads as 0 makes the elapsed time count from the
    // epoch; the cap is applied before narrowing.
    const int64_t regained = static_cast<int64_t>(tili) + elapsed / kStaminaPeriod;
    tili = regained > kStaminaCap - 1 ? kStaminaCap : static_cast<int32_t>(regained);
    tiliTime = std::to_string(now);
    saveRecord();
    return tili;
}

// Seconds to the next point, or -1 when no countdown runs. getTili() in the condition books the
// points already due and may move tiliTime, so the elapsed time has to be read after it: 100
// seconds into a period gives 200.
int32_t UserInfo::getHuifuSec() {
    const int64_t now = nowSeconds();
    if (tiliTime.empty() || getTili() >= kStaminaCap) return -1;
    const int64_t elapsed = now - std::strtoll(tiliTime.c_str(), nullptr, 10);
    return elapsed < kStaminaPeriod ? static_cast<int32_t>(kStaminaPeriod - elapsed) : -1;
}

bool UserInfo::subTili(int32_t n) {
    if (tili < n) return false;
    const bool wasAboveCap = tili > kStaminaCap;
    tili = addSaturated(tili, -static_cast<int64_t>(n));
    // Above the cap getTili() does not move tiliTime, so it may be long past. Without a restart
    // here, going from 12 to 7 could be refilled at once from that old time.
    if (wasAboveCap && tili < kStaminaCap) tiliTime = nowText();
    saveRecord();
    return true;
}

// No cap applies to bought points; they may go above 10 and are then spent before regaining starts
// again.
void UserInfo::buyTili(int32_t n) {
    tili = addSaturated(tili, n);
    saveRecord();
}

// startNewDay() has to run first, since it resets the count that the second test reads. On the
// same day a count of 19 still allows a like and 20 does not.
bool UserInfo::canZan() { return startNewDay(likeDay, likeCount) || likeCount < 20; }

void UserInfo::addZan() {
    likeCount = addSaturated(likeCount, 1);
    saveRecord();
}

// Rewards at most three sends a day and 100 in all. The counters are saved before the coins are
// added, so a stop between the two cannot let the same send be rewarded again.
void UserInfo::addWXXY() {
    startNewDay(shareDay, shareCount);
    if (shareCount < 3 && shareTotal < 100) {
        ++shareCount;
        ++shareTotal;
        saveRecord();
        DataManager::GetInstance()->local_coinAdd(1000, true);
        DataHost::current().showMessage("发送成功，恭喜您获得1000金币奖励 (每天有3次发送获得奖励的机会)");
    } else {
        DataHost::current().showMessage("发送成功");
    }
}

// The pointer stays good while other pets are added, but not after this pet is removed or
// BB_sort() rebuilds the map.
BaobaoInfo* UserInfo::findPet(int32_t key) {
    auto found = pets.find(key);
    return found == pets.end() ? nullptr : &found->second;
}

void UserInfo::BB_addBaobao(int32_t type) {
    // The keys run 0 to n-1, so n is the next one; past a gap left unsorted, the key after the last.
    int32_t key = static_cast<int32_t>(pets.size());
    // With keys 0, 1 and 3 the size is 3, which is taken, so the last key plus one gives 4.
    if (!pets.empty()) key = std::max(key, pets.rbegin()->first + 1);
    BaobaoInfo pet;
    pet.type = pet.skilltype = type;
    pets[key] = pet;
    DataManager::GetInstance()->achiveBaobaoInfo();
}

// Takes the pet out and hands back a copy, leaving a gap in the keys until BB_sort(). A slot it
// holds stays marked as taken; BB_SafeCleanChuzhan() frees it, but only while the pet is still in
// the map.
std::optional<BaobaoInfo> UserInfo::BB_subBaobao(int32_t key) {
    auto found = pets.find(key);
    if (found == pets.end()) return std::nullopt;
    BaobaoInfo pet = found->second;
    pets.erase(found);
    return pet;
}

// Closes gaps while keeping the order: keys 0, 2 and 5 become 0, 1 and 2. Keys remembered from
// before may then name another pet; slots are not affected, as the placement is stored in the pet.
void UserInfo::BB_sort() {
    std::map<int32_t, BaobaoInfo> renumbered;
    int32_t key = 0;
    for (const auto& entry : pets) renumbered[key++] = entry.second;
    pets.swap(renumbered);
}

// One call adds at most 50000. The level is not stored but derived from type and experience, so it
// is worked out before and after to tell whether it changed.
bool UserInfo::BB_addExpBaobao(int32_t key, int32_t exp) {
    BaobaoInfo* pet = findPet(key);
    if (!pet) return false;
    const int before = levelOf(*pet);
    pet->exp = addSaturated(pet->exp, std::min(exp, 50000));
    return levelOf(*pet) != before;
}

int32_t UserInfo::BB_getLv100Id(int32_t type, int32_t level) {
    for (const auto& [key, pet] : pets) {
        if (pet.type == type && levelOf(pet) >= level) return key;
    }
    return -1;
}

// Gives the pet the hero's first free slot and returns 1 or 2, or 0 when nothing was changed. The
// test for exactly 0 passes over locked slots (-1) as well as taken ones.
int32_t UserInfo::BB_addChuzhanAndReturnPostionId(int32_t key, int32_t st) {
    BaobaoInfo* pet = findPet(key);
    if (!pet || !validHero(st) || validSlot(pet->isGo)) return 0;
    if (ConfigManager::getBaobaoCfg(pet->type, pet->exp).fighting != 1) return 0;
    for (int slot = 1; slot <= 2; ++slot) {
        if (petSlot[st - 1][slot - 1] == 0) {
            petSlot[st - 1][slot - 1] = 1;
            pet->isGo = slot;
            pet->isGoSt = st;
            return slot;
        }
    }
    return 0;
}

void UserInfo::BB_subChuzhan(int32_t key, int32_t slot, int32_t st) {
    if (validHero(st) && validSlot(slot)) petSlot[st - 1][slot - 1] = 0;
    if (BaobaoInfo* pet = findPet(key)) pet->isGo = pet->isGoSt = 0;
}

// The slot is found from the pet's own isGoSt and isGo, so it must be freed before those two are
// cleared.
void UserInfo::BB_SafeCleanChuzhan(int32_t key, int32_t st) {
    BaobaoInfo* pet = findPet(key);
    if (!pet || !validSlot(pet->isGo)) return;
    if (validHero(pet->isGoSt)) petSlot[pet->isGoSt - 1][pet->isGo - 1] = 0;
    pet->isGo = pet->isGoSt = 0;
}

// slot must be 1 or 2, as it is used as an index unchecked. A slot marked taken that no pet names
// gives null too.
BaobaoInfo* UserInfo::petInSlot(int32_t slot, int32_t st) {
    if (!validHero(st) || petSlot[st - 1][slot - 1] < 1) return nullptr;
    for (auto& entry : pets) {
        if (entry.second.isGo == slot && entry.second.isGoSt == st) return &entry.second;
    }
    return nullptr;
}

// Gives -1 for a slot marked taken that no pet names, and 0 for one that is free or locked.
int32_t UserInfo::petKeyInSlot(int32_t slot, int32_t st) {
    if (!validHero(st) || petSlot[st - 1][slot - 1] < 1) return 0;
    for (const auto& [key, pet] : pets) {
        if (pet.isGo == slot && pet.isGoSt == st) return key;
    }
    return -1;
}

BaobaoInfo* UserInfo::getBBst_1(int32_t st) { return petInSlot(1, st); }

BaobaoInfo* UserInfo::getBBst_2(int32_t st) { return petInSlot(2, st); }

int32_t UserInfo::getBBst_1_id(int32_t st) { return petKeyInSlot(1, st); }

int32_t UserInfo::getBBst_2_id(int32_t st) { return petKeyInSlot(2, st); }

int32_t UserInfo::BB_getChuzhanPostionIdToId(int32_t slot, int32_t st) {
    int32_t found = 0;
    for (const auto& [key, pet] : pets) {
        if (pet.isGoSt == st && pet.isGo == slot) found = key;
    }
    return found;
}

std::map<int32_t, BaobaoInfo*> UserInfo::getChuzhanBB() {
    std::map<int32_t, BaobaoInfo*> deployed;
    int32_t count = 0;
    for (int hero = 1; hero <= kHeroCount; ++hero) {
        if (heroOwned[hero - 1] <= 0) continue;
        for (int slot = 1; slot <= 2; ++slot) {
            // Deployed pets are numbered through all owned heroes without gaps; an entry is null
            // when its slot is marked taken but no pet names it.
            if (petSlot[hero - 1][slot - 1] > 0) deployed[count++] = petInSlot(slot, hero);
        }
    }
    return deployed;
}

std::map<int32_t, int32_t> UserInfo::getChuzhanBBId() {
    std::map<int32_t, int32_t> deployed;
    int32_t count = 0;
    for (int hero = 1; hero <= kHeroCount; ++hero) {
        if (heroOwned[hero - 1] <= 0) continue;
        for (int slot = 1; slot <= 2; ++slot) {
            // Since the slot is tested here first, a 0 from petKeyInSlot() below is the key of the
            // first pet, not the answer for an empty slot.
            if (petSlot[hero - 1][slot - 1] <= 0) continue;
            const int32_t key = petKeyInSlot(slot, hero);
            deployed[count++] = key;
            if (key < 0 || key > 8000) petSlot[hero - 1][slot - 1] = 0;  // no pet claims it
        }
    }
    return deployed;
}

std::map<int32_t, int32_t>* UserInfo::awardMap(int32_t list) {
    switch (list) {
        case 1: return &awardGb;
        case 2: return &awardRec;
        case 3: return &awardOnce;
        default: return nullptr;
    }
}

// List 2 compares the map value of the best level plus the best distance in it, stopping at the
// 32-bit limit; a list other than 1 and 2 reads the progress of list 3.
int32_t UserInfo::honorProgress(int32_t list) const {
    if (list == 1) return honnorLgGb;
    if (list == 2) return addSaturated(ConfigManager::GetInstance()->getMapValue(recodeLevel), recodeHighValue);
    return honnorOnceRec;
}

bool UserInfo::isComplete(int32_t list, int32_t i) {
    return honorProgress(list) >= ConfigManager::GetInstance()->getHonnorCfg(list, i).md;
}

bool UserInfo::isAward(int32_t list, int32_t i) {
    const std::map<int32_t, int32_t>* awards = awardMap(list);
    if (!awards) return false;
    auto found = awards->find(i);
    return found != awards->end() && found->second == 1;
}

void UserInfo::honnorComplete(int32_t list, int32_t i) {
    std::map<int32_t, int32_t>* awards = awardMap(list);
    if (!awards) return;
    auto found = awards->find(i);
    // Only entries that init() or a load put into the map are marked; an unknown i adds no key.
    // Saving is left to the caller.
    if (found != awards->end()) found->second = 1;
    if (list == 2) DataHost::current().reportTask(i + 1);
}

int32_t UserInfo::getHadCompleteNum(int32_t list) {
    if (list != 1 && list != 2) list = 3;
    int32_t claimed = 0;
    for (int i = 1; i <= ConfigManager::GetInstance()->getHonnorListCount(list); ++i) {
        if (isAward(list, i)) ++claimed;
    }
    return claimed;
}

// Sets honorPending to 1 and clears it only when an award page opens. With no unclaimed entry
// reached, or outside scene 3, it stays 1, which lets isCompleteOnceNow() go on to the result, so
// this method has to run before that one.
void UserInfo::isCompleteRecNow() {
    honorPending = 1;
    const int32_t reached = honorProgress(2);
    const ConfigManager* config = ConfigManager::GetInstance();
    for (int i = 1; i <= config->getHonnorListCount(2); ++i) {
        if (reached < config->getHonnorCfg(2, i).md || isAward(2, i)) continue;
        if (DataHost::current().currentSceneId() != 3) return;
        honorPending = 0;
        DataHost::current().openHonorAward(2, i);
        return;
    }
}

void UserInfo::isCompleteOnceNow() {
    const ConfigManager* config = ConfigManager::GetInstance();
    const bool inBattle = DataHost::current().currentSceneId() == 3;
    for (int i = 1; i <= config->getHonnorListCount(3); ++i) {
        if (honnorOnceRec < config->getHonnorCfg(3, i).md || isAward(3, i)) continue;
        if (inBattle) {
            honorPending = 0;
            DataHost::current().openHonorAward(3, i);
        }
        // Stops at the first reached and unclaimed entry, so one call opens one page at most.
        break;
    }
    // Only the battle HUD can go on to the result screen.
    if (honorPending == 1 && inBattle) DataHost::current().finishRunToResult();
}

void UserInfo::fixSt() {
    const std::string lineUp = getChuzhanList();
    const ConfigManager* config = ConfigManager::GetInstance();
    // Each repair runs until its marker is set: fx2 for line-up and levels, fx1 for pet placement.
    // chuzhanListPX() sets fx2 back to 0 to ask for the first one again.
    if (fx2 == 0 || fx2 == 1) {
        chuzhanKeng = lineUp.empty() ? 1 : static_cast<int32_t>(lineUp.size());
        for (int hero : {2, 3}) {
            if (heroOwned[hero - 1] <= 0) continue;
            // Heroes 2 and 3, when owned, are raised to hero 1's levels and never lowered: levels
            // 8 and 5 give 8, while 3 and 5 stay 5.
            atkLevel[hero - 1] = std::max(atkLevel[hero - 1], atkLevel[0]);
            hpLevel[hero - 1] = std::max(hpLevel[hero - 1], hpLevel[0]);
        }
        fx2 = 2;
        for (int list : {2, 3}) {
            std::map<int32_t, int32_t>& awards = *awardMap(list);
            for (int i = 1; i <= config->getHonnorListCount(list); ++i) awards[i] = 0;
        }
        saveRecord();
    }
    if (fx1 == 0) {
        // With every placement cleared, the lookups below find no pet, so slot 1 of heroes 1 to 3
        // becomes free and slot 2 becomes free unless it is locked.
        for (auto& entry : pets) entry.second.isGo = entry.second.isGoSt = 0;
        DataManager::GetInstance()->achiveBaobaoInfo();
        for (int hero = 1; hero <= 3; ++hero) {
            if (!getBBst_1(hero)) petSlot[hero - 1][0] = 0;
            if (!getBBst_2(hero)) petSlot[hero - 1][1] = petSlot[hero - 1][1] < 0 ? -1 : 0;
        }
        // The marker is set after the work and saved with the slots, so a pass cut short runs
        // again at the next call.
        fx1 = 1;
        saveRecord();
    }
}

// Expects two parts joined by a hyphen: "a-6" passes on "a" and 6. A null text or fewer than two
// parts does nothing, and a second part that is no number reads as 0.
void UserInfo::androidPay(const char* text) {
    std::vector<std::string> parts;
    if (text) StringUtility::splitK(text, '-', parts);
    if (parts.size() < 2) return;
    DataHost::current().androidPay(parts[0], std::atoi(parts[1].c_str()));
}

void UserInfo::androidPay2(const char* text) {
    std::vector<std::string> parts;
    if (text) StringUtility::splitK(text, '-', parts);
    if (parts.size() < 2) return;
    DataHost::current().androidPay2(std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()));
}

// Brings loaded values into the ranges the other methods rely on, since hero ids and slots are
// used as array indexes. In the line-up only the digits 1 to 7 stay, so "1x92" becomes "12".
void UserInfo::clampLoadedValues() {
    chuzhanKeng = std::clamp(chuzhanKeng, 1, kHeroCount);
    std::string lineUp;
    for (char digit : chuzhanList) {
        if (digit >= '1' && digit <= '7' && lineUp.size() < static_cast<size_t>(kHeroCount)) lineUp += digit;
    }
    chuzhanList = lineUp;
    if (currentHero < 0 || currentHero > kHeroCount) currentHero = 0;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        atkLevel[hero] = std::max(atkLevel[hero], 0);
        hpLevel[hero] = std::max(hpLevel[hero], 0);
        for (int32_t& slot : petSlot[hero]) slot = std::clamp(slot, -1, 1);
    }
    recodeLevel = std::max(recodeLevel, 1);
    for (auto& entry : pets) {
        BaobaoInfo& pet = entry.second;
        // Slot and hero are cleared together: a pet with only one of them valid has no usable
        // place.
        if (!validSlot(pet.isGo) || !validHero(pet.isGoSt)) pet.isGo = pet.isGoSt = 0;
        pet.exp = std::max(pet.exp, 0);
    }
}
