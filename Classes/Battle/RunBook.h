#pragma once

// Books the finished run into the player's record: pet experience, distance records, coins,
// the lifetime and weekly counters; saves; and leaves the result screen's three figures in
// battle_data. A run is booked once: a second call for the same run (a second go-home while
// an award box is open, say) changes nothing and returns false.
bool bookRun();
