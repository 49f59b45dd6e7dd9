#pragma once
#include <optional>

namespace host {

// --start-scene 3: once the loading screen has brought the game to the hall, the battle is
// entered from the save. With `bot` the hero is steered by a simple policy of ours: it keeps
// under the lane whose enemies have the fewest hit points, away from stones. Headless runs
// read the device clock from the frame count, so a run depends only on seed, save and script.
// The seed, when given, is set again just before the battle is entered: the launch seeds
// lrand48 from the wall clock. Adds "battle" to the state report. Call once, before the first
// frame.
void addBattleDriver(bool headless, bool bot, std::optional<long> seed);

}  // namespace host
