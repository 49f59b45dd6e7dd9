/*
 * Holds the fixed gem price table and looks packs up by paid item id, so 4 finds 78 gems and 10
 * finds null.
 */
#include "GemPacks.h"

const std::array<GemPack, 9>& gemPacks() {
    static const std::array<GemPack, 9> packs = {{
        {1, 1, "0.10"},
        {2, 22, "2.00"},
        {3, 48, "4.00"},
        {4, 78, "6.00"},
        {5, 112, "8.00"},
        {6, 150, "10.00"},
        {7, 192, "12.00"},
        {8, 255, "15.00"},
        {9, 360, "20.00"},
    }};
    return packs;
}

const GemPack* findGemPack(int itemId) {
    // Iterating by reference makes the returned pointer refer to the static table.
    for (const GemPack& pack : gemPacks())
        if (pack.itemId == itemId) return &pack;
    return nullptr;
}
