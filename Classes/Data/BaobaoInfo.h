#pragma once
#include <cstdint>

// One owned pet. The field names are also its member names in the saved pet list.
struct BaobaoInfo {
    int32_t type = 0;       // the pet id
    int32_t skilltype = 0;  // set to the pet id
    int32_t skillLevel = 1;
    int32_t atk = 1;
    int32_t atkSpeed = 1;
    int32_t exp = 0;
    int32_t isGo = 0;    // 0, or the pet slot 1 or 2 it sits in
    int32_t isGoSt = 0;  // the hero 1 to 7 whose slot holds it; 0 when none
};
