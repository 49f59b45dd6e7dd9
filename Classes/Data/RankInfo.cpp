#include "RankInfo.h"

bool RankInfo::init() {
    dataTimeG = dataTimeZ = dataTimeF = 0;
    likedUids.clear();
    myRankGlobal = myRankZQ = myRankFriend = 0;
    friendCount = m_zone = 0;
    globalRank.clear();
    zoneRank.clear();
    friendRank.clear();
    return true;
}
