/*
 * Times each stretch in which touch is off with nothing on screen to explain it, and logs a
 * stretch that reaches the limit.
 */
#include "TouchWatch.h"

#include <string>

#include "ScreenGlance.h"
#include "ViolationLog.h"

namespace host {

void TouchWatch::check(long frame, const ScreenGlance& glance) {
    if (glance.touchOn || glance.busy || glance.layered) {
        offSince_ = -1;
        return;
    }
    if (offSince_ < 0) offSince_ = frame;
    // Equality gives one entry per stretch: with touch off since frame 100, it is logged at frame
    // 436 and not again at 437.
    if (frame - offSince_ == kLimitFrames)
        log_.add(frame, "touch off with nothing shown",
                 "the touch switch has been off for 6 s on scene " + std::to_string(glance.scene) +
                     " with no busy overlay and no box");
}

}  // namespace host
