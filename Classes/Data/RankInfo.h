#pragma once
#include "Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// One ranking entry.
struct RankStruct {
    int rankId = 0;
    int uid = 0;
    int uuid = 0;
    int rankCont = 0;  // the value ranked (distance)
    int rankAv = 0;    // avatar number
    std::string rankName;
    int pet1 = 0;  // pet ids; below 1 for none
    int pet2 = 0;
    int zan = 0;  // likes
};

// Entries keyed 0, 1, 2, ... in list order. Entries are shared, so a copy handed to a page
// stays valid when the cache replaces an entry.
using RankList = std::map<int, std::shared_ptr<RankStruct>>;

// The ranking lists kept in "rank.xml" and the player's own places in them.
class RankInfo : public Singleton<RankInfo> {
public:
    // Starts the cache empty; the save manager fills it from the rank file.
    bool init();

    RankList getGlobalRank() const { return globalRank; }
    RankList getZQRank() const { return zoneRank; }
    RankList getFriendRank() const { return friendRank; }

    // Whether the uid was liked today, and booking a like; the liked list starts over each day.
    bool likedToday(const std::string& uid);
    void addLiked(const std::string& uid);

    int dataTimeG = 0;
    int dataTimeZ = 0;
    int dataTimeF = 0;
    std::vector<std::string> likedUids;  // uids liked today during this run; not saved
    int myRankGlobal = 0;
    int myRankZQ = 0;
    int myRankFriend = 0;
    int friendCount = 0;
    int m_zone = 0;
    RankList globalRank;
    RankList zoneRank;
    RankList friendRank;

private:
    void startOverOnNewDay();
    int likedDay = 0;  // the day of the year the liked list belongs to
};
