/*
 * Reads the time as seconds and microseconds and derives numbers and local calendar fields from
 * it. Everything goes through now(), so a clock set in m_clock replaces the system time for all of
 * them.
 */
#include "TimeManager.h"

#include <sys/time.h>

#include <cstdlib>
#include <ctime>

TimeManager::Instant TimeManager::now() const {
    if (m_clock) return m_clock();
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int32_t>(tv.tv_usec)};
}

double TimeManager::getCurrentTimeInMs() const {
    const Instant t = now();
    return static_cast<double>(t.seconds) * 1000.0 + t.microseconds / 1000.0;
}

double TimeManager::getCurrentTimeInS() const {
    const Instant t = now();
    return static_cast<double>(t.seconds) + t.microseconds / 1000000.0;
}

int32_t TimeManager::localField(const char* format) const {
    const time_t seconds = static_cast<time_t>(now().seconds);
    tm local{};
    localtime_r(&seconds, &local);  // the reentrant form: callers are not all on one thread
    // Room for the three digits of %j and the terminator; atoi reads "007" as decimal 7.
    char text[8] = {};
    std::strftime(text, sizeof text, format, &local);
    return static_cast<int32_t>(std::atoi(text));
}

// %W counts weeks from Monday, with 0 for the days before the year's first Monday, so the result
// runs from 1 to 54.
int32_t TimeManager::getCurrentWeekNum() const { return localField("%W") + 1; }

int32_t TimeManager::getCurrentDay() const { return localField("%j"); }
