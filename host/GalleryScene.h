#pragma once
#include "engine/scene/Scene.h"

namespace host {

// One of each UI-kit widget on a single page, so that a screenshot shows them all
// (game --headless --start-scene gallery --screenshot 60:gallery.png).
class GalleryScene : public engine::Scene {
public:
    static GalleryScene* create();
    bool init() override;
};

}  // namespace host
