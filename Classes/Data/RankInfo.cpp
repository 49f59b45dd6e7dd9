/*
 * Keeps the ranking lists and today's likes in memory. Both like methods call startOverOnNewDay
 * first, so a uid liked yesterday is not found today.
 */
#include "RankInfo.h"

#include <algorithm>

#include "TimeManager.h"

bool RankInfo::init() {
    dataTimeG = dataTimeZ = dataTimeF = 0;
    likedUids.clear();
    likedDay = 0;
    myRankGlobal = myRankZQ = myRankFriend = 0;
    friendCount = m_zone = 0;
    globalRank.clear();
    zoneRank.clear();
    friendRank.clear();
    return true;
}

bool RankInfo::likedToday(const std::string& uid) {
    startOverOnNewDay();
    return std::find(likedUids.begin(), likedUids.end(), uid) != likedUids.end();
}

void RankInfo::addLiked(const std::string& uid) {
    startOverOnNewDay();
    likedUids.push_back(uid);
}

void RankInfo::startOverOnNewDay() {
    const int today = TimeManager::GetInstance()->getCurrentDay();
    // Any other day counts as new, so the step from 365 to 1 empties the list too.
    if (today == likedDay) return;
    likedDay = today;
    likedUids.clear();
}
