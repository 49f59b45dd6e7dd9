/*
 * Links each family name to the function that draws it, in one table that serves both the lookup
 * and the list of names.
 */
#include "Drawers.h"

#include <utility>

namespace assets {

namespace {

// A new family needs a row here, or drawerFor will not find it; the row order is the order
// familyNames returns.
const std::pair<const char*, Drawer> kDrawers[] = {
    {"background", drawBackground},
    {"panel", drawPanel},
    {"page", drawPage},
    {"title", drawTitle},
    {"slot", drawSlot},
    {"bar", drawBar},
    {"piece", drawPiece},
    {"button", drawButton},
    {"tab", drawTab},
    {"icon", drawIcon},
    {"glyph", drawGlyph},
    {"digits", drawDigits},
    {"hero", drawHero},
    {"portrait", drawPortrait},
    {"enemy", drawEnemy},
    {"badge", drawBadge},
    {"boss", drawBoss},
    {"coin", drawCoin},
    {"gem", drawGem},
    {"powerup", drawPowerUp},
    {"pet", drawPet},
    {"egg", drawEgg},
    {"bullet", drawBullet},
    {"effect", drawEffect},
};

}  // namespace

// Matches the whole name, case included; test the result for null before calling it.
Drawer drawerFor(const std::string& family) {
    for (const auto& entry : kDrawers)
        if (family == entry.first) return entry.second;
    return nullptr;
}

std::vector<std::string> familyNames() {
    std::vector<std::string> names;
    for (const auto& entry : kDrawers) names.push_back(entry.first);
    return names;
}

}  // namespace assets
