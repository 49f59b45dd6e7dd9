#pragma once
#include "engine/base/Ref.h"

namespace engine {
class Scene;
}

// Tells the player, once per run, that a save failed: the language table's "save_failed" text
// in a plain alert box, on the first menu screen that has run for a second, with no box open
// and no server exchange under way (a screen clears its boxes as it settles and when an
// exchange ends; the loading screen is about to go, and a box would stall a battle).
class SaveNotice : public engine::Ref {
public:
    // Checks every frame from now on.
    static void start();
    void update(float dt);

private:
    static constexpr int kSettleFrames = 56;
    engine::Scene* m_scene = nullptr;  // compared only, never used
    int m_framesShown = 0;
};
