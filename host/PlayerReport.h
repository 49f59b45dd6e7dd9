#pragma once

namespace host {

// Adds "player" to the run's state report: every field of the player record in memory that a
// screen or a run changes, under the record's own member names ("coins" is the unmasked coin
// count; "pets" lists each pet with its key; "petSlot" holds hero by hero the two slots, -1
// locked, 0 free, 1 taken; "awardGb", "awardRec" and "awardOnce" map each honor entry to 1
// when claimed). Identity fields (ids, names, avatar) are left out.
void addPlayerReport();

}  // namespace host
