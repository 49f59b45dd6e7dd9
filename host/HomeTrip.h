#pragma once
// The monkey's way home, every 30 s of game time: as a player would, it closes the box on top
// (its close or cancel button, else its OK), claims a run's awards and leaves it through the
// pause menu and the result screen, and takes the top bar's home button or the back key, one
// step every quarter second. The hall must come within 3 s; the time waited on a busy overlay
// and half a second per box closed are not counted, up to 8 s in all (a wait that never ends
// is caught too). A screen whose menus stay off with nothing to close is caught so.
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
    static constexpr long kAllowanceFrames = 8 * 56;
    static constexpr long kBoxFrames = 28;
    static constexpr long kStepFrames = 14;

private:
    void allow(long frames);
    std::string leaveScreen(HostControl& host, const ScreenGlance& glance);

    ViolationLog& log_;
    GrowthWatch& growth_;
    long start_ = -1;
    long allowance_ = 0;  // frames waited on overlays and spent on boxes, not counted against the limit
    long lastStep_ = -1;
};

}  // namespace host
