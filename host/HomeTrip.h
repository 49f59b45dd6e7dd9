#pragma once
// The monkey's way home, every 30 s of game time: as a player would, it closes the box on top
// (its close or cancel button, else its OK), claims a run's awards and leaves it through the
// pause menu and the result screen, and takes the top bar's home button or the back key, one
// step every quarter second. The hall must come within 3 s; the time waited on a busy overlay
// or a run's countdown (up to 8 s) and half a second per box closed (up to 3 s) are not counted, so a wait that
// never ends and a box that never closes are caught too, as is a screen whose menus stay off
// with nothing on it to close.
#include <string>

namespace host {

class GrowthWatch;
class HostControl;
class ViolationLog;
struct ScreenGlance;

class HomeTrip {
public:
    HomeTrip(ViolationLog& log, GrowthWatch& growth) : log_(log), growth_(growth) {}

    bool active() const { return start_ >= 0; }
    void begin(long frame);
    // Before a frame on the way: the input sent, or "" when it waits.
    std::string step(long frame, HostControl& host, const ScreenGlance& glance);
    // After a frame on the way: the hall reached (growth sampled), or the time up (a violation).
    void check(long frame, const ScreenGlance& glance);

    static constexpr long kLimitFrames = 3 * 56;
    static constexpr long kBusyFrames = 8 * 56;
    static constexpr long kBoxFrames = 28;
    static constexpr long kBoxesFrames = 3 * 56;
    static constexpr long kStepFrames = 14;

private:
    static void allow(long& waited, long frames, long most);
    std::string leaveScreen(HostControl& host, const ScreenGlance& glance);

    ViolationLog& log_;
    GrowthWatch& growth_;
    long start_ = -1;
    // Frames waited on busy overlays and spent closing boxes, not counted against the limit.
    long busyFrames_ = 0, boxFrames_ = 0;
    long lastStep_ = -1;
};

}  // namespace host
