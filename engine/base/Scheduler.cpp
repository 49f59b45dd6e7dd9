/*
 * Advances the per-frame updates and then the timers on each call of update(). While a tick runs,
 * removals only mark entries dead and new updates wait in a pending list, so the loops can go on
 * by index while callbacks change the schedule. compact() does the real erasing and merging once
 * the tick is over, or at once when an update is scheduled or something is unscheduled between
 * ticks. Entries do not retain their targets; the loops hold a target only while they run its
 * callbacks. Just the function queue is guarded by a mutex, so the other calls belong on the frame
 * thread.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

namespace {
// Times are compared with this tolerance so that exact multiples of the frame time land on
// the frame they name despite float steps.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void Scheduler::update(float dt) {
    // Counted up before the loops run, because new entries are stamped ticks_ + 1. One scheduled
    // during tick 5 gets firstTick 6 and is skipped until then; one scheduled between ticks 5 and
    // 6 gets 6 as well and runs in the very next tick.
    ++ticks_;
    ticking_ = true;
    runUpdates(dt);
    runTimers(dt);
    // Has to be cleared before compact(), which returns at once while it is set.
    ticking_ = false;
    compact();
}

void Scheduler::runUpdates(float dt) {
    for (size_t i = 0; i < updates_.size(); ++i) {
        // updates_ neither grows nor shrinks while ticking_ is set, so the index stays valid even
        // if the callback schedules or removes updates.
        const UpdateEntry& entry = updates_[i];
        if (entry.dead || entry.paused || entry.firstTick > ticks_) continue;
        RefPtr<Ref> hold(entry.target);
        const SEL_SCHEDULE selector = entry.selector;
        (entry.target->*selector)(dt);
    }
}

void Scheduler::runTimers(float dt) {
    // The size is read again on each pass, as a callback may append targets. The vector may then
    // move, but `owner` stays valid because each TimerTarget has its own allocation.
    for (size_t t = 0; t < timerTargets_.size(); ++t) {
        TimerTarget* owner = timerTargets_[t].get();
        if (owner->dead || owner->paused) continue;
        // One hold covers all of this target's timers, so the target survives until the last of
        // them has run even if a callback releases it.
        RefPtr<Ref> hold(owner->target);
        for (size_t i = 0; i < owner->timers.size() && !owner->dead; ++i) {
            Timer& timer = owner->timers[i];
            if (timer.dead || timer.firstTick > ticks_) continue;
            timer.elapsed += dt;
            // A positive delay replaces the interval for the first firing only. With delay 0.5 and
            // interval 1 the timer is due at 0.5, 1.5 and 2.5; with delay 0 the first firing waits
            // a full interval. An interval of 0 is due on each tick.
            const double due = timer.firedOnce || timer.delay <= 0 ? timer.interval : timer.delay;
            if (timer.elapsed + kTimeTolerance < due) continue;
            const float waited = static_cast<float>(timer.elapsed);
            // The surplus is dropped. With interval 1 and dt 0.4 the timer fires at 1.2, passes
            // 1.2 to the callback, and next fires at 2.4 rather than 2.0.
            timer.elapsed = 0;
            timer.firedOnce = true;
            // Settled before the callback, so on its last firing the selector already counts as
            // unscheduled and can be scheduled afresh from inside it. A repeat of 2 gives three
            // firings: the count goes 2, 1, 0, and the firing that finds 0 ends the timer.
            if (timer.repeatsLeft == 0) {
                timer.dead = true;
                needsCompaction_ = true;
            } else if (timer.repeatsLeft != kRepeatForever) {
                --timer.repeatsLeft;
            }
            const SEL_SCHEDULE selector = timer.selector;
            // The callback may add timers to this target, which moves the vector: `timer` is not
            // touched after this call.
            (owner->target->*selector)(waited);
            // A callback that pauses its own target also stops the target's remaining timers for
            // this tick; they do not gain this dt.
            if (owner->paused) break;
        }
    }
}

void Scheduler::compact() {
    if (ticking_) return;
    if (needsCompaction_) {
        needsCompaction_ = false;
        for (auto& owner : timerTargets_) {
            auto& timers = owner->timers;
            timers.erase(std::remove_if(timers.begin(), timers.end(), [](const Timer& timer) { return timer.dead; }),
                         timers.end());
        }
        // A dead owner has already been taken out of timerIndex_ by whoever marked it, so freeing
        // it here leaves no dangling pointer in the index. An owner whose timers have all ended is
        // not dead and keeps its place in the order.
        timerTargets_.erase(std::remove_if(timerTargets_.begin(), timerTargets_.end(),
                                           [](const std::unique_ptr<TimerTarget>& owner) { return owner->dead; }),
                            timerTargets_.end());
        updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.dead; }),
                       updates_.end());
    }
    for (UpdateEntry& entry : pendingUpdates_) {
        if (entry.dead) continue;
        // Inserting behind the last entry that sorts no later keeps updates_ ordered. A new entry
        // with priority 0 goes after the existing ones of priority 0 and before those of priority
        // 1.
        auto at =
            std::upper_bound(updates_.begin(), updates_.end(), entry, [](const UpdateEntry& a, const UpdateEntry& b) {
                return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
            });
        updates_.insert(at, entry);
    }
    pendingUpdates_.clear();
}

Scheduler::TimerTarget* Scheduler::findTimerTarget(Ref* target) const {
    auto found = timerIndex_.find(target);
    return found == timerIndex_.end() ? nullptr : found->second;
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                                 bool paused) {
    if (!target || !selector) return;
    // Pausing comes first, so that pausedTargets_ already has the target when a new owner copies
    // its paused flag below.
    if (paused) pauseTarget(target);
    TimerTarget* owner = findTimerTarget(target);
    // Within a tick, a target removed by unscheduleAllForTarget still has its dead owner in the
    // list but not in the index, so it gets a new owner at the end.
    if (!owner) {
        timerTargets_.push_back(std::make_unique<TimerTarget>());
        owner = timerTargets_.back().get();
        owner->target = target;
        owner->paused = pausedTargets_.count(target) > 0;
        timerIndex_[target] = owner;
    }
    // Rescheduling changes the interval alone; the new repeat and delay are ignored. A timer past
    // its delay with 0.8 elapsed, moved from interval 2 to 1, fires after 0.2 more.
    for (Timer& timer : owner->timers) {
        if (!timer.dead && timer.selector == selector) {
            timer.interval = std::max(0.f, interval);
            return;
        }
    }
    owner->timers.push_back(Timer{selector, std::max(0.f, interval), delay, repeat, 0, false, false, ticks_ + 1});
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
    TimerTarget* owner = findTimerTarget(target);
    if (!owner) return;
    for (Timer& timer : owner->timers) {
        if (!timer.dead && timer.selector == selector) {
            timer.dead = true;
            needsCompaction_ = true;
        }
    }
    compact();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const {
    const TimerTarget* owner = findTimerTarget(target);
    if (!owner) return false;
    return std::any_of(owner->timers.begin(), owner->timers.end(),
                       [&](const Timer& timer) { return !timer.dead && timer.selector == selector; });
}

std::size_t Scheduler::entryCount() const {
    std::size_t count = 0;
    for (const auto& owner : timerTargets_)
        if (!owner->dead)
            count += std::count_if(owner->timers.begin(), owner->timers.end(), [](const Timer& t) { return !t.dead; });
    for (const auto* list : {&updates_, &pendingUpdates_})
        count += std::count_if(list->begin(), list->end(), [](const UpdateEntry& e) { return !e.dead; });
    return count;
}

// Searches the pending list too, so an update added during this tick can already be paused,
// replaced or removed. At most one entry per target is live, which makes the first match the only
// one.
Scheduler::UpdateEntry* Scheduler::findUpdate(Ref* target) {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (UpdateEntry& entry : *list)
            if (!entry.dead && entry.target == target) return &entry;
    return nullptr;
}

const Scheduler::UpdateEntry* Scheduler::findUpdate(Ref* target) const {
    return const_cast<Scheduler*>(this)->findUpdate(target);
}

void Scheduler::scheduleUpdateForTarget(Ref* target, SEL_SCHEDULE selector, int priority, bool paused) {
    if (!target || !selector) return;
    if (paused) pauseTarget(target);
    if (UpdateEntry* existing = findUpdate(target)) {
        if (existing->priority == priority && existing->selector == selector) return;
        // The old entry is replaced rather than edited, since a new priority in place would break
        // the sorting of updates_. The replacement takes a new order number and so goes behind
        // others of its priority.
        existing->dead = true;
        needsCompaction_ = true;
    }
    pendingUpdates_.push_back(
        UpdateEntry{target, selector, priority, updateOrder_++, pausedTargets_.count(target) > 0, false, ticks_ + 1});
    compact();
}

void Scheduler::unscheduleUpdateForTarget(Ref* target) {
    if (UpdateEntry* entry = findUpdate(target)) {
        entry->dead = true;
        needsCompaction_ = true;
        compact();
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    if (TimerTarget* owner = findTimerTarget(target)) {
        owner->dead = true;
        for (Timer& timer : owner->timers) timer.dead = true;
        // Must leave the index before compact() frees the owner that it points to.
        timerIndex_.erase(target);
        needsCompaction_ = true;
    }
    pausedTargets_.erase(target);
    unscheduleUpdateForTarget(target);
    compact();
}

// Functions queued through performInMainThread are not affected and still run.
void Scheduler::unscheduleAll() {
    for (auto& owner : timerTargets_) {
        owner->dead = true;
        for (Timer& timer : owner->timers) timer.dead = true;
    }
    timerIndex_.clear();
    pausedTargets_.clear();
    for (auto* list : {&updates_, &pendingUpdates_})
        for (UpdateEntry& entry : *list) entry.dead = true;
    needsCompaction_ = true;
    compact();
}

void Scheduler::pauseTarget(Ref* target) {
    if (!target) return;
    // Remembered even when the target has nothing scheduled, so that timers and updates it adds
    // later start out paused.
    pausedTargets_.insert(target);
    if (TimerTarget* owner = findTimerTarget(target)) owner->paused = true;
    if (UpdateEntry* entry = findUpdate(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    pausedTargets_.erase(target);
    if (TimerTarget* owner = findTimerTarget(target)) owner->paused = false;
    if (UpdateEntry* entry = findUpdate(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const { return pausedTargets_.count(target) > 0; }

void Scheduler::performInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queued_.push_back(std::move(function));
}

void Scheduler::runQueuedFunctions() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Taken out under the lock but run without it, so a queued function can call
        // performInMainThread without deadlocking; what it adds lands in the next batch.
        batch.swap(queued_);
    }
    for (auto& function : batch) function();
}

}  // namespace engine
