// The growth check on real leaks planted between its samples: engine objects that are never
// let go, and memory that is taken and kept.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "GrowthWatch.h"
#include "ViolationLog.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"

namespace {

using host::GrowthWatch;

constexpr long kSettled = 60 * 56;
constexpr long kTrip = 30 * 56;

bool found(const host::ViolationLog& log, const std::string& check) {
    for (const Json::Value& entry : log.list())
        if (entry["check"].asString() == check) return true;
    return false;
}

struct Leaks {
    std::vector<engine::RefPtr<engine::Node>> nodes;
    std::vector<std::unique_ptr<char[]>> blocks;

    void leakNodes(int count) {
        for (int i = 0; i < count; ++i) nodes.emplace_back(engine::Node::create());
        engine::AutoreleasePool::shared().drain();
    }
    void leakMegabytes(int count) {
        for (int i = 0; i < count; ++i) {
            blocks.emplace_back(new char[1 << 20]);
            std::memset(blocks.back().get(), 1, 1 << 20);  // resident, not only reserved
        }
    }
};

TEST(GrowthWatch, SteadyFiguresWithPeaksAreNoLeak) {
    host::ViolationLog log;
    GrowthWatch watch(log);
    Leaks peak;
    for (int i = 0; i < 12; ++i) {
        // Every third sample peaks (a box open, a pool filled) and the peak goes again.
        if (i % 3 == 2) peak.leakNodes(3000);
        watch.add(kSettled + i * kTrip, GrowthWatch::now());
        peak.nodes.clear();
        engine::AutoreleasePool::shared().drain();
    }
    EXPECT_TRUE(log.empty()) << log.list().toStyledString();
}

TEST(GrowthWatch, ObjectsAndMemoryKeptForEverAreCaught) {
    host::ViolationLog log;
    GrowthWatch watch(log);
    Leaks leaks;
    // Nothing is judged in the first minute, however it grows.
    watch.add(10, GrowthWatch::now());
    EXPECT_TRUE(watch.report()["base"].isNull());
    for (int i = 0; i < 12; ++i) {
        if (i >= 4) {
            leaks.leakNodes(1500);
            leaks.leakMegabytes(20);
        }
        watch.add(kSettled + i * kTrip, GrowthWatch::now());
    }
    EXPECT_TRUE(found(log, "engine objects grow")) << log.list().toStyledString();
    EXPECT_TRUE(found(log, "resident megabytes grow")) << log.list().toStyledString();
    EXPECT_FALSE(found(log, "scheduled timers and updates grow"));
    // The report shows the rise: the base of the first minute and the last sample.
    const Json::Value report = watch.report();
    EXPECT_EQ(report["lastFrame"].asInt64(), kSettled + 11 * kTrip);
    EXPECT_GE(report["last"]["resident megabytes"].asDouble() - report["base"]["resident megabytes"].asDouble(), 100);
}

}  // namespace
