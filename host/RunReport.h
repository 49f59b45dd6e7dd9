#pragma once

namespace host {

// Adds the run's outcome to the state report: "record" (what the end of a run books: coins,
// the three distance records, the weekly distance and the pets' experience) and "result" (the
// result screen's figures).
void addRunReport();

}  // namespace host
