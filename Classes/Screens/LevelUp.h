#pragma once
// The coin purchase of one attack or health level of a hero, the same on the upgrade and the
// pre-battle screens: a cap per level, a pet-progress gate at every twentieth level from 30 to
// 170 (worded a little differently on each screen), then the price, 250 coins more for each
// level. A refusal posts its box and changes nothing; a purchase takes the coins, raises the
// stored level and saves the whole record. Each screen rebuilds its page afterwards.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

enum class LevelStat { Attack, Health };
// Whose wording the gate boxes use.
enum class LevelUpScreen { Upgrade, PreBattle };

namespace LevelUp {

enum class Outcome { Raised, Capped, Gated, TooFewCoins };

// The button sound, then the rule for hero 1 to 7.
Outcome buy(int hero, LevelStat stat, LevelUpScreen screen);

// The box text that stops a level-up from this stored level with the player's pet progress
// (`UserInfo::getUpLevelS`), or null when nothing stops it there.
const char* gateText(int storedLevel, int petProgress, LevelStat stat, LevelUpScreen screen);

// Coins for the level after `level` (a shown level, so at least 1).
int price(int level, LevelStat stat);

// The level-up burst at the point, over the parent's page (z 11). It ends by itself and leaves
// its parent; null when its particle file is missing.
engine::ParticleSystem* addEffect(engine::Node* parent, const engine::Vec2& at);

}  // namespace LevelUp
