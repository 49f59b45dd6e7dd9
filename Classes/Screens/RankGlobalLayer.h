#pragma once
// The global ranking page of the honor screen (see RankPageLayer).
#include "RankPageLayer.h"

class RankGlobalLayer : public RankPageLayer {
public:
    static RankGlobalLayer* create() { return engine::createObject<RankGlobalLayer>(); }
    RankGlobalLayer();
};
