#pragma once
#include "engine/base/Create.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

namespace timing {
// Times are compared with this tolerance so that exact multiples of the frame time land on the
// frame they name.
constexpr double kTolerance = 1e-6;
}  // namespace timing

// Something that changes a node over time. The action manager starts it on a target, steps it
// once per tick and stops it when it is done.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by dt seconds.
    virtual void step(float dt) {}
    // Applies progress t in [0, 1].
    virtual void update(float t) {}
    // A fresh, unstarted action of the same kind and parameters (autoreleased).
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    // The action that undoes this one, unstarted (autoreleased).
    virtual FiniteTimeAction* reverse() const = 0;

protected:
    float duration_ = 0;
};

// Runs for its duration and calls update(t) each step with t = elapsed / duration, ending on
// exactly t = 1. A duration of 0 completes on its first step. Custom actions override update.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Final, so that step, called for every running action every frame, needs no virtual call.
    bool isDone() const final { return elapsed_ + timing::kTolerance >= duration_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

    double getElapsed() const { return elapsed_; }

protected:
    double elapsed_ = 0;
};

// Happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

private:
    bool done_ = false;
};

}  // namespace engine
