/*
 * Combines actions into one that runs them in order, side by side or repeatedly. Sequence, Spawn
 * and Repeat turn their own progress back into seconds, work out each member's progress from that
 * and call its update() directly; RepeatForever steps its member instead. A member that reaches
 * its end gets update(1) and then stop(). Stopping a composite clears target_, which the loops
 * test, so a member whose update stops the composite also ends the loop.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (const auto& action : actions) out.push_back(action->clone());
    return out;
}

// Reversed members in reverse order, the undo of a sequence.
std::vector<FiniteTimeAction*> reversals(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) out.push_back((*it)->reverse());
    return out;
}

// Fails on an empty list or a null member; in the second case out already holds the members before
// it.
bool keepAll(const std::vector<FiniteTimeAction*>& in, std::vector<RefPtr<FiniteTimeAction>>& out) {
    if (in.empty()) return false;
    out.reserve(in.size());
    for (FiniteTimeAction* action : in) {
        if (!action) return false;
        out.emplace_back(action);
    }
    return true;
}
}  // namespace

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!keepAll(actions, actions_)) return false;
    double total = 0;
    ends_.reserve(actions_.size());
    // Example: members of 1, 0 and 2 seconds give the ends 1, 1 and 3, so an instant shares the
    // end of the member before it.
    for (const auto& action : actions_) ends_.push_back(total += action->getDuration());
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Between members and after the last one nothing is running, so there is no member to stop.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const bool final = t >= 1;
    const double now = t * static_cast<double>(duration_);
    // The members are held by this sequence, which its runner holds while it updates.
    while (current_ < actions_.size() && target_) {
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double begin = current_ == 0 ? 0 : ends_[current_ - 1];
        const double end = ends_[current_];
        // A long tick can pass several ends; each member passed is still started, brought to 1 and
        // stopped, so instants are not lost. The final update finishes whatever is left, even if
        // rounding puts now just short of the end.
        if (final || now + timing::kTolerance >= end) {
            action->update(1);
            action->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        // Example: with the ends 1 and 3, now = 2 puts the second member at (2 - 1) / (3 - 1) =
        // 0.5.
        action->update(static_cast<float>((now - begin) / (end - begin)));
        break;
    }
}

Sequence* Sequence::clone() const { return create(clones(actions_)); }
Sequence* Sequence::reverse() const { return create(reversals(actions_)); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!keepAll(actions, actions_)) return false;
    float longest = 0;
    for (const auto& action : actions_) longest = std::max(longest, action->getDuration());
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (const auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const bool final = t >= 1;
    const double now = t * static_cast<double>(duration_);
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i].get();
        const double length = action->getDuration();
        if (final || now + timing::kTolerance >= length) {
            // Set before the member's calls: if its update stops this spawn, Spawn::stop() skips
            // the member and the stop below remains the only one.
            finished_[i] = true;
            action->update(1);
            action->stop();
        } else {
            // Example: with members of 1 and 4 seconds, t = 0.125 means now = 0.5, which is 0.5
            // for the first and 0.125 for the second.
            action->update(static_cast<float>(now / length));
        }
    }
}

Spawn* Spawn::clone() const { return create(clones(actions_)); }

// The order of members is kept because they all start together. A shorter member therefore also
// runs at the beginning of the reversed spawn, not at its end.
Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : actions_) reversed.push_back(action->reverse());
    return create(reversed);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With 0 times the member is neither started nor stopped, and the duration is 0.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // A round is under way only while completed_ is below times_; update() has already stopped the
    // last one.
    if (completed_ < times_) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const bool final = t >= 1;
    const double now = t * static_cast<double>(duration_);
    const double round = inner_->getDuration();
    while (completed_ < times_ && target_) {
        const double begin = completed_ * round;
        // Example: a 2-second member repeated 3 times, at now = 5, finishes the rounds ending at 2
        // and 4 and puts the third at (5 - 4) / 2 = 0.5.
        if (final || now + timing::kTolerance >= begin + round) {
            inner_->update(1);
            inner_->stop();
            if (++completed_ < times_) inner_->startWithTarget(target_);
            continue;
        }
        inner_->update(static_cast<float>((now - begin) / round));
        break;
    }
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }
Repeat* Repeat::reverse() const { return create(inner_->reverse(), times_); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    // This is a plain Action without a duration or elapsed time of its own; the inner interval
    // keeps both.
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    while (inner_->isDone() && target_) {
        // Must be read before the restart, which sets the inner elapsed time to 0. Example: a step
        // of 2.5 on a 1-second member leaves 1.5, then 0.5, so two rounds finish and a third is
        // halfway.
        const double over = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A round of no length runs once per tick.
        if (inner_->getDuration() <= timing::kTolerance || over <= timing::kTolerance) break;
        inner_->step(static_cast<float>(over));
    }
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

}  // namespace engine
