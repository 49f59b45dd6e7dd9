#pragma once
#include "PlayerInfo.h"
#include "Singleton.h"

#include <optional>

// The player's state for the life of the process, and the rules that change it. Operations
// that save say so; the others leave saving to their caller. GL thread only: calls that come
// from the Java side are queued onto it first.
class UserInfo : public PlayerInfo, public Singleton<UserInfo> {
public:
    UserInfo();
    int init() override;

    // Coins live masked in memory; every write draws a new mask.
    int32_t getMyCoin() const { return coinStored ^ coinMask; }
    void setMyCoin(int32_t coins);

    // Levels of hero st (1 to 7). The _o forms read a stored 0 as level 1.
    int32_t getAtkLevel_o(int st) const;
    int32_t getHpLevel_o(int st) const;
    int32_t getAtkLevel() const { return getAtkLevel_o(currentHero); }
    int32_t getHpLevel() const { return getHpLevel_o(currentHero); }
    int32_t getAtkLv(int st) const;
    int32_t getHPLv(int st) const;
    // One level up, a stored 0 counting as 1 first. Not saved.
    void upAtkLevel_o(int st);
    void upHpLevel_o(int st);
    int32_t getAtkValue_o(int st) const;
    int32_t getAtkViewValue_o(int st) const;
    int32_t getHpValue_o(int st) const;
    int32_t getDefLevel() const;
    int32_t getDefValue() const;
    // Stored attack level / 5 + 1: the hero's bullet kind.
    int32_t getBulletType(int st) const;

    // Upgrade gate: the best pet-level stage (0 to 4) and the king families owned.
    void setUpLevelS_1(int32_t petLevel);
    void setUpLevelS_2(int32_t family);
    int32_t getUpLevelS() const;

    // Line-up.
    std::string getChuzhanList();
    bool isThisIdChuzhan(int32_t hero);
    void addChuzhanList(int32_t hero);
    void delThisIdFromChuzhan(int32_t hero);  // saves
    void chuzhanListPX(int32_t hero);         // saves
    void addChuzhanKeng();                    // saves when it adds a position

    // Stamina against the device clock: one point per 300 s up to 10.
    int32_t getTili();  // saves when it changes anything
    int32_t getHuifuSec();
    bool subTili(int32_t n);  // saves
    void buyTili(int32_t n);  // saves

    // Daily counters.
    bool canZan();
    void addZan();   // saves
    void addWXXY();  // saves when it grants

    // Pets. Keys run 0 to n-1; a key is the pet's handle everywhere.
    BaobaoInfo* findPet(int32_t key);  // null when absent; never inserts
    void BB_addBaobao(int32_t type);   // saves the pet list
    std::optional<BaobaoInfo> BB_subBaobao(int32_t key);
    void BB_sort();
    bool BB_addExpBaobao(int32_t key, int32_t exp);
    int32_t BB_getLv100Id(int32_t type, int32_t level);

    // Pet slots (hero st 1 to 7, slot 1 or 2).
    int32_t BB_addChuzhanAndReturnPostionId(int32_t key, int32_t st);
    void BB_subChuzhan(int32_t key, int32_t slot, int32_t st);
    void BB_SafeCleanChuzhan(int32_t key, int32_t st);
    BaobaoInfo* getBBst_1(int32_t st);
    BaobaoInfo* getBBst_2(int32_t st);
    int32_t getBBst_1_id(int32_t st);
    int32_t getBBst_2_id(int32_t st);
    int32_t BB_getChuzhanPostionIdToId(int32_t slot, int32_t st);
    std::map<int32_t, BaobaoInfo*> getChuzhanBB();
    std::map<int32_t, int32_t> getChuzhanBBId();

    // Honors: list 1 "gb", 2 "rec", 3 "recOnce"; entries 1 to the list's count.
    bool isComplete(int32_t list, int32_t i);
    bool isAward(int32_t list, int32_t i);
    void honnorComplete(int32_t list, int32_t i);
    int32_t getHadCompleteNum(int32_t list);
    // What a list's targets are measured against: list 2 the record distance (the start of the
    // furthest map plus the distance reached in it), list 3 the best single run.
    int32_t honorProgress(int32_t list) const;
    // The end-of-run chain of award boxes, called in this order.
    void isCompleteRecNow();
    void isCompleteOnceNow();

    // One-time repairs of older saves, run once per start.
    void fixSt();

    // Payment answers "order-item" and "a-b", forwarded to the game-server facade.
    void androidPay(const char* text);
    void androidPay2(const char* text);

    // Brings values read from a save into their ranges, in memory only.
    void clampLoadedValues();

    uint8_t honorPending = 0;

private:
    int32_t coinMask = 0;

    std::map<int32_t, int32_t>* awardMap(int32_t list);
    BaobaoInfo* petInSlot(int32_t slot, int32_t st);
    int32_t petKeyInSlot(int32_t slot, int32_t st);
    std::string nowText() const;
};
