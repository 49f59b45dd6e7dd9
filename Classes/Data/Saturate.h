#pragma once
#include <climits>
#include <cstdint>

// Counts, coins, gems and experience stop at the ends of the 32-bit range instead of wrapping.
inline int32_t addSaturated(int32_t value, int64_t delta) {
    const int64_t sum = static_cast<int64_t>(value) + delta;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}
