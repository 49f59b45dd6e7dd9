#pragma once
// The gem packs sold for money: the paid item id, the gems it credits and the price the
// gem tab shows (the charge itself is the payment service's).
#include <array>

struct GemPack {
    int itemId;
    int gems;
    const char* price;  // yuan
};

const std::array<GemPack, 9>& gemPacks();

// The pack of a paid item id, or null for an id that is not a gem pack.
const GemPack* findGemPack(int itemId);
