#pragma once
#include "BaobaoInfo.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <map>
#include <string>

constexpr int kHeroCount = 7;

// Every persistent field of the player, with the value a new record starts from. Per-hero
// arrays are indexed by hero id minus one. Save keys are in DataManager.
class PlayerInfo : public engine::Ref {
public:
    PlayerInfo() = default;
    // Sets every field to its starting value; the award maps get the keys 1 to each honor
    // list's count, all 0 (so the configuration must be loaded first).
    virtual int init();

    int32_t gems = 0;
    int32_t userId = 0;
    std::string shownId;
    std::string newOid;
    std::string guestName;
    std::string playerName;
    std::string face;
    int32_t coinStored = 0;  // the coin count XOR the mask; read it through getMyCoin()
    int32_t gold = 0;
    int32_t friendIdInput = 0;
    int32_t tili = 0;
    std::string tiliTime;  // whole device seconds as text; empty = never started
    int32_t chuzhanKeng = 1;
    int32_t currentHero = 0;
    int32_t heroOwned[kHeroCount] = {};
    int32_t atkLevel[kHeroCount] = {};
    int32_t defLevel[3] = {};
    int32_t hpLevel[kHeroCount] = {};
    int32_t wuxing[3] = {};
    int32_t weekNum = 0;
    int32_t weekDis = 0;
    int32_t weekDis2 = 0;
    int32_t shareDay = 0;
    int32_t shareCount = 0;
    int32_t shareTotal = 0;
    int32_t likeDay = 0;
    int32_t likeCount = 0;
    int32_t likeMax = 0;
    int32_t isFirstP2 = 0;
    int32_t isFirstP3 = 0;
    int32_t isFirstP4 = 0;
    int32_t isFirstP5 = 0;
    std::string chuzhanList;  // one digit per hero, the first flies first; empty reads as "1"
    int32_t item5 = 0;
    int32_t item6 = 0;
    int32_t item7 = 0;
    int32_t addFA1 = 0;
    int32_t pingFen = 0;
    int32_t mapDistance = 0;
    int32_t recodeHighValue = 0;
    int32_t recodeLevel = 1;
    int32_t recodeOnceHigh = 0;
    std::map<int32_t, BaobaoInfo> pets;  // keys 0 to n-1 in the order the pets were added
    int32_t petSlot[kHeroCount][2];      // -1 locked, 0 free, 1 taken
    int32_t honnorLgGb = 0;
    int32_t honnorLgRec = 0;
    int32_t honnorOnceRec = 0;
    std::map<int32_t, int32_t> awardGb;    // honor list 1: entry -> 1 claimed, 0 not
    std::map<int32_t, int32_t> awardRec;   // honor list 2
    std::map<int32_t, int32_t> awardOnce;  // honor list 3
    int32_t upLevelStage = 0;
    std::string kingsOwned;  // one digit per king pet family owned
    int32_t fx1 = 0;
    int32_t fx2 = 0;
    int32_t newerPending = 0;
};
