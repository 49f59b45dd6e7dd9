#pragma once

namespace host {

// Headless runs: the toolkit's clock (the device seconds and the day the game reads) follows
// the frames from a fixed start, noon UTC of one day, so every run with the same seed, save
// and script sees the same times and the day is the same in nearly every time zone.
void runDeviceClockOnFrames();

// The clock's reading at frame 0, in seconds since the epoch.
constexpr long long kDeviceClockStart = 1699963200;  // 2023-11-14 12:00:00 UTC

}  // namespace host
