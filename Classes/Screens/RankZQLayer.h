#pragma once
// The zone ranking page of the honor screen (see RankPageLayer).
#include "RankPageLayer.h"

class RankZQLayer : public RankPageLayer {
public:
    static RankZQLayer* create() { return engine::createObject<RankZQLayer>(); }
    RankZQLayer();
};
