/*
 * Watches four process figures for a floor that keeps rising and logs a violation when one does.
 * sample() measures through now() and passes the result to add(), which drops the settling period,
 * fills a short window and takes the base from it. Later samples slide that window along, and its
 * lowest value is compared with the base for each figure. report() shows the base and the latest
 * sample.
 */
#include "GrowthWatch.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "ViolationLog.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Scene.h"

namespace host {

namespace {

// Counts the node itself as well as everything below it, so a lone node gives 1.
size_t nodesUnder(const engine::Node* node) {
    size_t count = 1;
    for (const auto& child : node->getChildren()) count += nodesUnder(child.get());
    return count;
}

}  // namespace

double GrowthWatch::residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    // The second number in statm is the resident set in pages: 25600 pages of 4096 bytes make 100
    // megabytes. If the file cannot be read the result is 0.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

const std::array<GrowthWatch::Figure, GrowthWatch::kFigures>& GrowthWatch::figures() {
    // The order must match the values in now(), since names, slack and samples are paired by
    // index.
    static const std::array<Figure, kFigures> list = {{
        {"engine objects", 500},
        {"scheduled timers and updates", 20},
        {"nodes on the hall", 100},
        {"resident megabytes", 48},
    }};
    return list;
}

GrowthWatch::Sample GrowthWatch::now() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Scene* scene = director->getRunningScene();
    return {static_cast<double>(engine::Ref::liveObjects()),
            static_cast<double>(director->getScheduler()->entryCount()),
            scene ? static_cast<double>(nodesUnder(scene)) : 0.0, residentMegabytes()};
}

void GrowthWatch::sample(long frame) { add(frame, now()); }

void GrowthWatch::add(long frame, const Sample& sample) {
    // Stored before the settling check, so the report shows early samples too.
    lastFrame_ = frame;
    last_ = sample;
    if (frame < kSettleFrames) return;
    recent_.push_back(sample);
    if (recent_.size() > kWindow) recent_.pop_front();
    if (!based_) {
        // The base is the floor of the first window after the settling minute.
        if (recent_.size() < kWindow) return;
        // Each figure takes its own minimum, so the base may mix values from different samples.
        for (size_t i = 0; i < kFigures; ++i)
            base_[i] = std::min_element(recent_.begin(), recent_.end(), [i](const Sample& a, const Sample& b) {
                           return a[i] < b[i];
                       })->at(i);
        based_ = true;
        return;
    }
    for (size_t i = 0; i < kFigures; ++i) {
        double floor = recent_.front()[i];
        // One low sample in the window is enough to clear a figure: 1800, 1900, 1700 and 2000 have
        // the floor 1700.
        for (const Sample& s : recent_) floor = std::min(floor, s[i]);
        const Figure& figure = figures()[i];
        // With a base of 1000 engine objects and a slack of 500, the floor has to pass 1000 * 1.25
        // + 500 = 1750.
        if (floor > base_[i] * 1.25 + figure.slack)
            log_.add(frame, std::string(figure.name) + " grow",
                     std::string(figure.name) + " rose from " + std::to_string(static_cast<long>(base_[i])) + " to " +
                         std::to_string(static_cast<long>(floor)) + " (the lowest of the last samples)");
    }
}

Json::Value GrowthWatch::report() const {
    Json::Value report(Json::objectValue);
    report["lastFrame"] = static_cast<Json::Int64>(lastFrame_);
    // Null tells a reader that no base has been set yet, as distinct from a base of zeros.
    report["base"] = based_ ? Json::Value(Json::objectValue) : Json::Value(Json::nullValue);
    report["last"] = Json::Value(Json::objectValue);
    for (size_t i = 0; i < kFigures; ++i) {
        if (based_) report["base"][figures()[i].name] = base_[i];
        report["last"][figures()[i].name] = last_[i];
    }
    return report;
}

}  // namespace host
