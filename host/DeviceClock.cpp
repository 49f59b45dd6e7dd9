/*
 * Replaces the toolkit's clock with one derived from the director's frame count, at 56 frames to
 * the second.
 */
#include "DeviceClock.h"

#include "TimeManager.h"
#include "engine/base/Director.h"

namespace host {

void runDeviceClockOnFrames() {
    TimeManager::GetInstance()->setClock([] {
        const uint64_t frame = engine::Director::getInstance()->getTotalFrames();
        // Frame 84 gives 84 / 56 = 1 whole second and 28 * 1000000 / 56 = 500000 millionths.
        return TimeManager::Instant{static_cast<int64_t>(kDeviceClockStart + frame / 56),
                                    static_cast<int32_t>(frame % 56 * 1000000 / 56)};
    });
}

}  // namespace host
