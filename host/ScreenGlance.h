#pragma once
// What a player sees at a glance on the running scene, as the monkey's checks and moves read
// it: the scene, the touch switch, the busy overlay, the boxes of the alert layer, a run's
// countdown, its HUD buttons coming on and its honor award box.
#include <vector>

namespace engine {
class Node;
}

namespace host {

struct ScreenGlance {
    int scene = 0;
    bool touchOn = true;
    bool busy = false;                 // a busy overlay is up
    bool layered = false;              // the alert layer holds a box or an overlay
    bool countingDown = false;         // a run's 3-2-1-GO is on screen (nothing takes taps meanwhile)
    // A run's HUD buttons are off on a clock of their own, with nothing on screen to close or
    // claim: a run's first 3 s (which a first-use tutorial stops) or a downed hero's wait until
    // the next one flies.
    bool hudWaking = false;
    engine::Node* topBox = nullptr;    // the alert box put up last, or null
    engine::Node* awardBox = nullptr;  // a run's honor award box (the HUD's own), or null

    static ScreenGlance now();
};

// The whole numbers the labels and digit strips under `root` show, in drawing order.
std::vector<long> numbersShown(engine::Node* root);

}  // namespace host
