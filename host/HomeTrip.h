#pragma once
// The monkey's way home, every 30 s of game time: as a player would, it closes the box on top
// (its close or cancel button, else its OK), claims a run's awards and leaves it through the
// pause menu and the result screen, closes a screen's own dialog that holds the top bar off (its
// close button), and takes the top bar's home button or the back key, one step every quarter
// second. The hall must come within 3 s. Not counted: the time waited on a busy overlay, a
// run's countdown or its HUD buttons coming on (up to 8 s in all), and the time each box that
// closed on the way was up (up to a second a box), for as many boxes as a run's end can offer
// (each honor award of the battle's lists and its confirmation) and a few more. So a run's
// whole honor chain may be walked, while a wait that never ends, a box that never closes, boxes
// that never stop coming and a screen whose menus stay off with nothing on it to close are
// caught.
#include <string>

namespace engine {
class Node;
}

namespace host {

class GrowthWatch;
class HostControl;
class ViolationLog;
struct ScreenGlance;

class HomeTrip {
public:
    HomeTrip(ViolationLog& log, GrowthWatch& growth) : log_(log), growth_(growth) {}

    bool active() const { return start_ >= 0; }
    // Reads the honor lists of the game's tables: how many boxes a run's end can offer.
    void begin(long frame);
    // Before a frame on the way: the input sent, or "" when it waits.
    std::string step(long frame, HostControl& host, const ScreenGlance& glance);
    // After a frame on the way: the hall reached (growth sampled), or the time up (a violation).
    void check(long frame, const ScreenGlance& glance);

    static constexpr long kLimitFrames = 3 * 56;
    static constexpr long kBusyFrames = 8 * 56;
    static constexpr long kBoxFrames = 56;
    static constexpr int kOtherBoxes = 6;
    static constexpr long kStepFrames = 14;

private:
    enum class Box { None, Alert, Award };
    static Box boxOf(const ScreenGlance& glance);
    // Credits the box that went (or gave way to another) this frame.
    void noteBoxes(long frame, const ScreenGlance& glance);
    std::string leaveScreen(HostControl& host, const ScreenGlance& glance);

    ViolationLog& log_;
    GrowthWatch& growth_;
    long start_ = -1;
    // Frames waited on busy overlays and boxes that closed, not counted against the limit.
    long busyFrames_ = 0, boxFrames_ = 0;
    long lastStep_ = -1;
    Box box_ = Box::None;
    const engine::Node* boxNode_ = nullptr;  // compared only, never used
    long boxSince_ = -1;
    int boxesClosed_ = 0, mostBoxes_ = kOtherBoxes;
};

}  // namespace host
