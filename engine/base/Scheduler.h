#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Selectors.h"

namespace engine {

class Ref;

// Drives per-frame updates and interval timers. One tick, in order: per-frame updates by
// ascending priority (registration order among equals), then interval timers, targets in the
// order in which each first scheduled one and, within a target, in scheduling order.
// A timer fires at most once per tick and restarts from zero after firing (no catch-up).
// Anything scheduled is first advanced by the next tick, by that tick's full dt.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = ~0u;
    // Priority of the engine's own updates (the action manager), ahead of every other.
    static constexpr int kSystemPriority = INT32_MIN;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void update(float dt);

    // Fires `selector` after `delay` and then every `interval` seconds, `repeat` more times.
    // Scheduling a selector that is already scheduled changes its interval and keeps its time.
    // `paused` pauses the whole target, as pauseTarget does.
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat = kRepeatForever,
                          float delay = 0, bool paused = false);
    void unscheduleSelector(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, Ref* target) const;

    // Calls `selector` on `target` every tick with dt; one per-frame update per target.
    void scheduleUpdateForTarget(Ref* target, SEL_SCHEDULE selector, int priority, bool paused = false);
    void unscheduleUpdateForTarget(Ref* target);

    // Removes the target's timers and its update; the target loses its place in the timer order
    // and forgets a pause.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    // A paused target's timers and update keep their time and do not run; ones it schedules
    // while paused wait for the resume too.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Thread-safe: `function` runs on the frame thread at the start of the next frame.
    void performInMainThread(std::function<void()> function);
    // Runs the functions queued before this call; ones queued meanwhile wait for the next frame.
    void runQueuedFunctions();

    uint64_t getTickCount() const { return ticks_; }
    // The live timers and per-frame updates; a count that keeps rising over a long run is a leak.
    std::size_t entryCount() const;

private:
    struct Timer {
        SEL_SCHEDULE selector;
        float interval;
        float delay;
        unsigned repeatsLeft;  // firings after the first; kRepeatForever for ever
        double elapsed = 0;
        bool firedOnce = false;
        bool dead = false;
        uint64_t firstTick;
    };
    struct TimerTarget {
        Ref* target;
        std::vector<Timer> timers;
        bool paused = false;
        bool dead = false;
    };
    struct UpdateEntry {
        Ref* target;
        SEL_SCHEDULE selector;
        int priority;
        uint64_t order;
        bool paused;
        bool dead = false;
        uint64_t firstTick;
    };

    void runUpdates(float dt);
    void runTimers(float dt);
    void compact();
    TimerTarget* findTimerTarget(Ref* target) const;
    UpdateEntry* findUpdate(Ref* target);
    const UpdateEntry* findUpdate(Ref* target) const;

    std::vector<std::unique_ptr<TimerTarget>> timerTargets_;
    std::unordered_map<Ref*, TimerTarget*> timerIndex_;
    std::vector<UpdateEntry> updates_;         // sorted by (priority, order)
    std::vector<UpdateEntry> pendingUpdates_;  // added during a tick, merged after it
    std::unordered_set<Ref*> pausedTargets_;
    uint64_t updateOrder_ = 0;
    uint64_t ticks_ = 0;
    bool ticking_ = false;
    bool needsCompaction_ = false;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queued_;
};

}  // namespace engine
