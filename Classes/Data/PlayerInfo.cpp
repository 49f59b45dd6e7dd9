/*
 * Puts a player record back to its starting state. It overwrites whatever the object held, so one
 * object can serve a new player, and it rebuilds the three award maps from the honor list counts
 * in ConfigManager.
 */
#include "PlayerInfo.h"

#include "ConfigManager.h"

int PlayerInfo::init() {
    gems = userId = 0;
    shownId.clear();
    newOid.clear();
    guestName.clear();
    playerName.clear();
    face.clear();
    coinStored = gold = friendIdInput = tili = 0;
    tiliTime.clear();
    chuzhanKeng = 1;
    currentHero = 0;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        heroOwned[hero] = atkLevel[hero] = hpLevel[hero] = 0;
        // Both pet slots start locked; a 0 here would already let a pet in.
        petSlot[hero][0] = petSlot[hero][1] = -1;
    }
    // These two arrays have three elements only, so they cannot share the loop over kHeroCount.
    for (int hero = 0; hero < 3; ++hero) defLevel[hero] = wuxing[hero] = 0;
    weekNum = weekDis = weekDis2 = 0;
    shareDay = shareCount = shareTotal = likeDay = likeCount = likeMax = 0;
    isFirstP2 = isFirstP3 = isFirstP4 = isFirstP5 = 0;
    chuzhanList.clear();
    item5 = item6 = item7 = addFA1 = pingFen = mapDistance = 0;
    recodeHighValue = 0;
    recodeLevel = 1;
    recodeOnceHigh = 0;
    pets.clear();
    honnorLgGb = honnorLgRec = honnorOnceRec = 0;
    const ConfigManager* config = ConfigManager::GetInstance();
    std::map<int32_t, int32_t>* awards[3] = {&awardGb, &awardRec, &awardOnce};
    for (int list = 1; list <= 3; ++list) {
        awards[list - 1]->clear();
        for (int i = 1; i <= config->getHonnorListCount(list); ++i) (*awards[list - 1])[i] = 0;
    }
    upLevelStage = 0;
    kingsOwned.clear();
    fx1 = fx2 = newerPending = 0;
    return 1;
}
