/*
 * One-shot actions that call back into game code, flip a sprite or change visibility. The settings
 * given to create are kept in fields and used by update(t), so one object can run again with the
 * same result. clone builds a fresh action from those settings. reverse depends on the kind: a
 * call has no inverse and is simply cloned, a flip is built with the opposite value, and Show and
 * Hide turn into each other.
 */
#pragma once
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Selectors.h"

namespace engine {

// Calls a member function of a target (or a function) once. The target is held while the
// action lives; no target or no selector makes the call do nothing.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector) { return createObject<CallFunc>(target, selector); }
    static CallFunc* create(std::function<void()> function) { return createObject<CallFunc>(std::move(function)); }
    bool init(Ref* target, SEL_CallFunc selector);
    // This form leaves callee_ empty, so objects the function captures live only as long as the
    // function itself keeps them.
    bool init(std::function<void()> function);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }

private:
    RefPtr<Ref> callee_;
    SEL_CallFunc selector_ = nullptr;
    std::function<void()> function_;
};

// Calls target->selector(node) with the node running the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector) { return createObject<CallFuncN>(target, selector); }
    bool init(Ref* target, SEL_CallFuncN selector);
    void update(float t) override;
    CallFuncN* clone() const override { return create(callee_.get(), selector_); }
    CallFuncN* reverse() const override { return clone(); }

private:
    RefPtr<Ref> callee_;
    SEL_CallFuncN selector_ = nullptr;
};

// Calls target->selector(node, data) with the node running the action.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data) {
        return createObject<CallFuncND>(target, selector, data);
    }
    bool init(Ref* target, SEL_CallFuncND selector, void* data);
    void update(float t) override;
    CallFuncND* clone() const override { return create(callee_.get(), selector_, data_); }
    CallFuncND* reverse() const override { return clone(); }

private:
    RefPtr<Ref> callee_;
    SEL_CallFuncND selector_ = nullptr;
    // Handed to the selector as it is and never freed here. Clones and reversals share the
    // pointer, so what it points to must outlive them as well.
    void* data_ = nullptr;
};

// Sets the flip of a FrameDisplay target.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip) { return createObject<FlipX>(flip); }
    bool init(bool flip) {
        flip_ = flip;
        return true;
    }
    void update(float t) override;
    FlipX* clone() const override { return create(flip_); }
    // Reverses the setting, not the history: for create(true) this is an action that sets false,
    // whatever the target showed before.
    FlipX* reverse() const override { return create(!flip_); }

private:
    bool flip_ = false;
};

// The same contract as FlipX, for the other axis.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip) { return createObject<FlipY>(flip); }
    bool init(bool flip) {
        flip_ = flip;
        return true;
    }
    void update(float t) override;
    FlipY* clone() const override { return create(flip_); }
    FlipY* reverse() const override { return create(!flip_); }

private:
    bool flip_ = false;
};

class Show : public ActionInstant {
public:
    static Show* create() { return createObject<Show>(); }
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override { return create(); }
    // Defined out of line because Hide is declared further down. The return type is the common
    // base for the same reason: a covariant return needs a complete class.
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return createObject<Hide>(); }
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override { return Show::create(); }
};

}  // namespace engine
