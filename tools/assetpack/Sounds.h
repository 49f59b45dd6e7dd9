#pragma once
// The pack's sounds, synthesised with sox (mp3 through lame): each sound file is made by the
// recipe the sound table (assets/sounds.txt) names for it; a file no rule names is a soft
// tone of the manifest's length and pitch. Music recipes are loops whose ends meet at
// silence, so they join without a click.
#include <string>
#include <vector>

#include "Manifest.h"

namespace assets {

// The recipes a sound table may name.
std::vector<std::string> soundRecipes();

// False when sox or lame fails or the recipe is unknown.
bool makeSound(const Sound& sound, const std::string& recipe, const std::string& folder);

}  // namespace assets
