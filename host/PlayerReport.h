#pragma once

namespace host {

// Adds "player" to the run's state report: the player's coins and gems at the end.
void addPlayerReport();

}  // namespace host
