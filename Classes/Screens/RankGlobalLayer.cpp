/*
 * Fills the shared ranking page with the global ranking's pictures, cache fields, request and
 * save.
 */
#include "RankGlobalLayer.h"

#include "DataManager.h"
#include "HttpServerManager.h"

RankGlobalLayer::RankGlobalLayer()
    : RankPageLayer({"rank_tt_3", "rank_xq_weekdis", 1, 0, false, true, &RankInfo::myRankGlobal, &RankInfo::globalRank,
                     &HttpServerManager::getGlobalRank, &DataManager::achiveRankGlobal}) {}
