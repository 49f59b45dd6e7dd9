#pragma once
// Growth under random play, sampled each time the monkey is back in the hall: the engine
// objects alive (nodes, pooled battle objects, actions), the scheduler's timers and updates,
// the nodes on the hall's scene and the resident memory. After the first minute the lowest of
// the last few samples must stay near the lowest of that minute's: a floor that keeps rising
// is a leak, while a sample that peaks (a box, a pool filled by a run) is not.
#include <json/value.h>

#include <array>
#include <cstddef>
#include <deque>

namespace host {

class ViolationLog;

class GrowthWatch {
public:
    explicit GrowthWatch(ViolationLog& log) : log_(log) {}
    // Back in the hall at `frame`.
    void sample(long frame);

    struct Figure {
        const char* name;
        double slack;  // growth above a quarter of the base that is still no leak
    };
    static constexpr size_t kFigures = 4;
    using Sample = std::array<double, kFigures>;
    // The figures of the process now, in the order of figures().
    static Sample now();
    static const std::array<Figure, kFigures>& figures();
    // The process's resident set, in megabytes.
    static double residentMegabytes();

    // Judges a sample already taken (sample() is now() and this).
    void add(long frame, const Sample& sample);
    // For the state report: each figure's base (null until it is set) and its last sample.
    Json::Value report() const;

private:
    static constexpr long kSettleFrames = 60 * 56;  // the first minute fills caches and pools
    static constexpr size_t kWindow = 4;

    ViolationLog& log_;
    bool based_ = false;
    Sample base_{};
    long lastFrame_ = -1;
    Sample last_{};
    std::deque<Sample> recent_;
};

}  // namespace host
