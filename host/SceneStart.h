#pragma once
#include "SceneID.h"

namespace host {

// The game's scenes that --start-scene takes: the battle and every screen a player reaches
// from the hall (the loading, start, result and login scenes need what comes before them).
bool isStartScene(long id);

// --start-scene N: once the loading screen has brought the game to the hall with its
// resources loaded, scene N is entered through the scene manager, as the hall's buttons do.
// The hall itself (5) is where the launch leads, so it is left as it came. Call once, before
// the first frame.
void addSceneStart(SceneID id);

}  // namespace host
