#pragma once
#include <cstdint>
#include <functional>

#include "Singleton.h"

// The one source of wall-clock time for the game's rules. It reads the device clock; tests and
// tools may put another clock in its place.
class TimeManager : public Singleton<TimeManager> {
public:
    struct Instant {
        int64_t seconds = 0;       // since the epoch
        int32_t microseconds = 0;  // 0 to 999999
    };
    using Clock = std::function<Instant()>;

    // Replaces the device clock; an empty clock restores it.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    double getCurrentTimeInMs() const;
    double getCurrentTimeInS() const;
    // Week of the year in local time (strftime "%W", Monday first) plus 1: 1 to 54.
    int32_t getCurrentWeekNum() const;
    // Day of the year in local time (strftime "%j"): 1 to 366.
    int32_t getCurrentDay() const;

    void setServerOffset(double ms) { serverOffset = ms; }
    double getGameTime() const { return getCurrentTimeInMs() + serverOffset; }

private:
    Instant now() const;
    int32_t localField(const char* format) const;

    double serverOffset = 0;
    Clock m_clock;
};
