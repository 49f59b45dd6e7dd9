#pragma once

namespace host {

// For the monkey: when the data folder was empty at start, the new player's record is made
// rich enough to reach every screen and purchase (gems, coins, props, three of the heroes
// owned and four to buy, a second line-up position, pets of each family, honors reached and
// not yet claimed) and saved with the game's own save manager, as soon as the launch has
// loaded the save (on the loading screen), so the screens build from it. Call once, before
// the first frame; `emptyFolder` says whether the folder held nothing at start.
void addRichSave(bool emptyFolder);

}  // namespace host
