/*
 * Steps the running actions of each node and copes with actions that add, remove or pause others
 * while being stepped. Entries live in targets_, in the order they were added, and index_ finds
 * the live one of a node. During an update removal only sets dead flags, so positions in the lists
 * stay valid; compact() clears them out once the loop is over. Pauses are kept in pausedTargets_
 * as well, since a node can be paused before it has any action.
 */
#include "engine/base/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::update(float dt) {
    // Advanced before the loop: an action added during tick 5 gets firstTick 6 and waits for the
    // next update, while one added between updates runs in the very next one.
    ++ticks_;
    stepping_ = true;
    // Sizes are read afresh on each pass since steps may append. Entries are held by pointer, so
    // entry stays valid when targets_ grows.
    for (size_t t = 0; t < targets_.size(); ++t) {
        ActionTarget* entry = targets_[t].get();
        if (entry->dead || entry->paused) continue;
        // Keeps the node alive until its actions are through, even if one of them drops the last
        // other reference.
        RefPtr<Node> holdTarget(entry->target);
        // dead and paused are tested again before each action, so a step that clears or pauses its
        // own node ends the node's turn at once.
        for (size_t i = 0; i < entry->actions.size() && !entry->dead && !entry->paused; ++i) {
            if (entry->actions[i].dead || entry->actions[i].firstTick > ticks_) continue;
            // A reference of its own keeps the action alive while it is stepped and stopped.
            RefPtr<Action> action = entry->actions[i].action;
            action->step(dt);
            // The step may have removed the action or added others (moving the vector).
            Running& running = entry->actions[i];
            // An action removed by its own step is not stopped here; stop() is for those that
            // finish.
            if (running.dead || !action->isDone()) continue;
            action->stop();
            markDead(entry, running);
        }
    }
    stepping_ = false;
    compact();
}

ActionManager::ActionTarget* ActionManager::find(Node* target) const {
    auto found = index_.find(target);
    return found == index_.end() ? nullptr : found->second;
}

void ActionManager::markDead(ActionTarget* entry, Running& running) {
    running.dead = true;
    needsCompaction_ = true;
    // With the last live action gone the entry dies too and leaves index_, so a new action for the
    // same node gets another entry.
    if (std::all_of(entry->actions.begin(), entry->actions.end(), [](const Running& r) { return r.dead; })) {
        entry->dead = true;
        index_.erase(entry->target);
    }
}

void ActionManager::dropDeadActions(ActionTarget* entry) {
    // update() is walking the lists by index; erasing now would shift actions it has not reached.
    // Outside an update the references are released right away.
    if (stepping_) return;
    auto& list = entry->actions;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Running& r) { return r.dead; }), list.end());
}

void ActionManager::compact() {
    if (stepping_ || !needsCompaction_) return;
    needsCompaction_ = false;
    for (auto& entry : targets_) {
        auto& list = entry->actions;
        list.erase(std::remove_if(list.begin(), list.end(), [](const Running& r) { return r.dead; }), list.end());
    }
    // Emptied targets are kept, storage and all, for the next targets to get actions: nodes
    // come and go by the hundred a minute (shots, enemies, pop-ups).
    size_t kept = 0;
    // Closes the gaps while keeping the order. With A live, B dead and C live, B moves to the
    // spares, C moves to slot 1 and kept ends at 2.
    for (size_t t = 0; t < targets_.size(); ++t) {
        if (!targets_[t]->dead) {
            if (kept != t) targets_[kept] = std::move(targets_[t]);
            ++kept;
        } else if (spareTargets_.size() < kSpareTargets) {
            spareTargets_.push_back(std::move(targets_[t]));
        }
    }
    // Cuts off the moved-from slots and destroys dead entries for which the spares had no room.
    targets_.resize(kept);
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    ActionTarget* entry = find(target);
    if (!entry) {
        if (spareTargets_.empty()) {
            targets_.push_back(std::make_unique<ActionTarget>());
        } else {
            targets_.push_back(std::move(spareTargets_.back()));
            spareTargets_.pop_back();
        }
        entry = targets_.back().get();
        // A spare still carries the values of its previous node, so each of these fields is set
        // again.
        entry->target = target;
        entry->paused = pausedTargets_.count(target) > 0;
        entry->dead = false;
        index_[target] = entry;
    }
    // Registered before it starts, so the manager already holds the action if startWithTarget
    // calls back into it.
    entry->actions.push_back(Running{RefPtr<Action>(action), ticks_ + 1});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The action names its node, which saves a search through all targets.
    ActionTarget* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (Running& running : entry->actions) {
        if (!running.dead && running.action == action) {
            markDead(entry, running);
            break;
        }
    }
    // This may release the last reference, so action must not be used afterwards.
    dropDeadActions(entry);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    ActionTarget* entry = find(target);
    if (!entry) return;
    for (Running& running : entry->actions) {
        if (!running.dead && running.action->getTag() == tag) {
            markDead(entry, running);
            // Removes one action per call, the earliest added of those with this tag.
            break;
        }
    }
    dropDeadActions(entry);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    // Comes before the early return because a node may be paused without having actions. A pointer
    // left behind would pause a later node created at the same address.
    pausedTargets_.erase(target);
    ActionTarget* entry = find(target);
    if (!entry) return;
    for (Running& running : entry->actions) running.dead = true;
    entry->dead = true;
    index_.erase(target);
    needsCompaction_ = true;
    dropDeadActions(entry);
}

void ActionManager::removeAllActions() {
    for (auto& entry : targets_) {
        for (Running& running : entry->actions) running.dead = true;
        entry->dead = true;
    }
    index_.clear();
    pausedTargets_.clear();
    needsCompaction_ = true;
    // Returns at once when called from within a step; update() then compacts at its end.
    compact();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    const ActionTarget* entry = find(target);
    if (!entry) return nullptr;
    for (const Running& running : entry->actions)
        if (!running.dead && running.action->getTag() == tag) return running.action.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    const ActionTarget* entry = find(target);
    if (!entry) return 0;
    // Dead actions may still be in the list during an update, so its size would count too many.
    return static_cast<size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const Running& r) { return !r.dead; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (!target) return;
    // Remembered even without an entry; addAction looks here when it creates one.
    pausedTargets_.insert(target);
    if (ActionTarget* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    // Paused actions were not stepped at all, so they go on from where they stood with no time to
    // catch up.
    pausedTargets_.erase(target);
    if (ActionTarget* entry = find(target)) entry->paused = false;
}

}  // namespace engine
