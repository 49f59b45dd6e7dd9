#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Steps every running action once per tick, targets in the order in which each got its first
// action. An action added at any point is first stepped by the next tick, with its full dt.
// The manager holds its actions; it holds a target only while stepping its actions. An action
// removed outside a tick is let go at once; during a tick, when the tick ends.
class ActionManager : public Ref {
public:
    ActionManager() = default;

    void update(float dt);

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    // Also forgets a pause of the target.
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    size_t numberOfRunningActionsInTarget(Node* target) const;

    // A paused target's actions keep their time and do not run; ones it starts while paused
    // wait for the resume too.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const { return pausedTargets_.count(target) > 0; }

private:
    struct Running {
        RefPtr<Action> action;
        uint64_t firstTick;
        bool dead = false;
    };
    struct ActionTarget {
        Node* target;
        std::vector<Running> actions;
        bool paused = false;
        bool dead = false;
    };

    ActionTarget* find(Node* target) const;
    void markDead(ActionTarget* entry, Running& running);
    // Lets go of a target's removed actions unless a tick is stepping them; the emptied
    // target itself leaves the list at the next compaction, once a tick, not per removal.
    void dropDeadActions(ActionTarget* entry);
    void compact();

    static constexpr size_t kSpareTargets = 64;

    std::vector<std::unique_ptr<ActionTarget>> targets_;
    std::vector<std::unique_ptr<ActionTarget>> spareTargets_;  // emptied, kept for reuse
    std::unordered_map<Node*, ActionTarget*> index_;
    std::unordered_set<Node*> pausedTargets_;
    uint64_t ticks_ = 0;
    bool stepping_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine
