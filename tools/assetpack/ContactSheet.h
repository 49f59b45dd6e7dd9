#pragma once
// A contact sheet for review: every picture, strip and frame of the manifest drawn on one
// page over a checkerboard (so transparency shows), each with its name under it.
#include <string>

#include "Artist.h"
#include "Manifest.h"

namespace assets {

bool drawContactSheet(const Manifest& manifest, const Artist& artist, const std::string& path);

}  // namespace assets
