#pragma once
// The fixed order of every list of all the heroes (the hall's carousel pages, the hero list's
// rows, the line-up strip's cells): 1, 4, 5, 6, 7, then 2 and 3, which are listed only while
// one of them is owned.
namespace HeroOrder {

// The hero at place 1 to 7 of the order; 0 outside.
int heroAt(int place);
// Whether a list shows the hero as owned: hero 1 always, the others while their owned value is
// above 0.
bool owned(int hero);
// How many are listed: 7 while hero 2 or hero 3 is owned, else 5.
int listed();

}  // namespace HeroOrder
