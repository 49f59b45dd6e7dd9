#pragma once

namespace host {

// Adds "battle" to the state report: the running battle's figures (or "running": false).
void addBattleReport();

// --bot: the hero of every battle, however it was entered, is steered by a simple policy of
// ours: it keeps under the lane whose enemies have the fewest hit points, away from stones
// and a leaving boss, and reads a power-up's first-use box before it OKs it. Call once,
// before the first frame.
void addBattleBot();

}  // namespace host
