/*
 * Tests the time manager with a clock the tests set themselves, so times, week numbers and day
 * numbers have exact answers. The manager is a singleton, so whatever a test changes in it lasts
 * until it is put back. The last test uses the device clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "TimeManager.h"
#include "Utility.h"

namespace {

// Each test runs in its own process (CTest), so the time zone can be fixed here.
class Clock : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        // Changing TZ takes effect for the C library's local time once tzset has read it.
        tzset();
    }
    // An empty function removes the injected clock and brings the device clock back.
    void TearDown() override { clock()->setClock({}); }

    static TimeManager* clock() { return Singleton<TimeManager>::GetInstance(); }
    static void at(int64_t seconds, int32_t micro = 0) {
        clock()->setClock([=] { return TimeManager::Instant{seconds, micro}; });
    }
    static int64_t utc(int year, int month, int day) {
        tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        // Noon keeps the moment well away from a change of date; timegm reads the fields as UTC.
        t.tm_hour = 12;
        return static_cast<int64_t>(timegm(&t));
    }
};

TEST_F(Clock, MillisecondsAndSeconds) {
    at(1700000000, 250000);
    EXPECT_DOUBLE_EQ(clock()->getCurrentTimeInMs(), 1700000000250.0);
    EXPECT_DOUBLE_EQ(clock()->getCurrentTimeInS(), 1700000000.25);
    clock()->setServerOffset(5);
    // The offset is in milliseconds: 250 + 5 gives the final 255.
    EXPECT_DOUBLE_EQ(clock()->getGameTime(), 1700000000255.0);
    // TearDown restores the clock but not this offset, so it is cleared here.
    clock()->setServerOffset(0);
    EXPECT_EQ(Utility::getNewOid(), "1700000000250");
}

TEST_F(Clock, WeekAndDayAtYearEnds) {
    // Weeks start on Monday and days before the first Monday are week 0; the result is one higher.
    // Day 366 of 2024 falls in week 53, giving 54.
    const std::tuple<int64_t, int, int> cases[] = {
        {utc(2026, 1, 1), 1, 1},       // a Thursday: week 00, plus 1
        {utc(2024, 1, 1), 2, 1},       // a Monday starts week 01
        {utc(2024, 12, 31), 54, 366},  // leap year's last day, week 53
        {utc(2026, 12, 31), 53, 365},
    };
    for (const auto& [seconds, week, day] : cases) {
        at(seconds);
        EXPECT_EQ(clock()->getCurrentWeekNum(), week);
        EXPECT_EQ(clock()->getCurrentDay(), day);
    }
}

TEST_F(Clock, DeviceClockIsUsedWithoutAnInjectedOne) {
    // Whole seconds are rounded down, which makes this a lower bound; the minute above it leaves
    // room for a slow machine.
    const double before = static_cast<double>(std::time(nullptr)) * 1000.0;
    const double now = clock()->getCurrentTimeInMs();
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 60000.0);
}

}  // namespace
