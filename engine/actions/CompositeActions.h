#pragma once
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Its members one after another. An instant member runs exactly once, when its turn comes.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return createObject<Sequence>(std::vector<FiniteTimeAction*>(actions));
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) { return createObject<Sequence>(actions); }
    // Two members, the form most callers use.
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
        return create({first, second});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> ends_;  // cumulative end time of each member
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Its members together; as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        return createObject<Spawn>(std::vector<FiniteTimeAction*>(actions));
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) { return createObject<Spawn>(actions); }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

// Its member `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times) { return createObject<Repeat>(action, times); }
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

// Its member again and again until stopped; time left over at the end of a round carries into
// the next one, so the rounds keep their rate.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action) { return createObject<RepeatForever>(action); }
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
