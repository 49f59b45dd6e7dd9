#pragma once
// The global touch switch under random play: never off for more than 6 s while the screen
// shows neither a busy overlay nor a box, for then nothing tells the player why taps are dead.
namespace host {

class ViolationLog;
struct ScreenGlance;

class TouchWatch {
public:
    explicit TouchWatch(ViolationLog& log) : log_(log) {}
    // After each frame the program ran in the foreground.
    void check(long frame, const ScreenGlance& glance);

private:
    static constexpr long kLimitFrames = 6 * 56;
    ViolationLog& log_;
    long offSince_ = -1;  // the first frame of the current unexplained stretch; -1 none
};

}  // namespace host
