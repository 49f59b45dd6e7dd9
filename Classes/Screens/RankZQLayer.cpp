/*
 * Hands the shared ranking page its art keys, rank fields and member pointers for the zone.
 */
#include "RankZQLayer.h"

#include "DataManager.h"
#include "HttpServerManager.h"

RankZQLayer::RankZQLayer()
    : RankPageLayer({"rank_tt_1", "rank_xq_weekdis", 4, 0, false, true, &RankInfo::myRankZQ, &RankInfo::zoneRank,
                     &HttpServerManager::getZQRank, &DataManager::achiveRankZQ}) {}
