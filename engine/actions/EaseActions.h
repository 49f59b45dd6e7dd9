/*
 * Wraps an interval action so that it runs along a reshaped time curve. ActionEase keeps the inner
 * action, starts and stops it with itself and passes progress through ease(), which the subclasses
 * supply. clone() and reverse() first make a new inner action and then wrap it, so two wrappers do
 * not drive the same one. Reversing an In gives an Out around the reversed inner action, and the
 * other way round, while an InOut stays an InOut.
 */
#pragma once
#include "engine/actions/Action.h"

namespace engine {

// Runs an inner action on a reshaped time curve; same length, same end state.
class ActionEase : public ActionInterval {
public:
    // Fails on null. The length is copied here, so a later setDuration() on the inner action does
    // not change the wrapper's.
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    // The ends stay exact, so eased actions finish on their end values.
    void update(float t) override { inner_->update(t >= 1 ? 1 : t <= 0 ? 0 : ease(t)); }
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    // update() calls this with t strictly between 0 and 1. The result may fall outside that range,
    // as the back and elastic curves do, so the inner action's update() can receive values below 0
    // or above 1.
    virtual float ease(float t) const = 0;
    // Only update() is called on it while it is eased, so its own elapsed time does not advance.
    RefPtr<ActionInterval> inner_;
};

// t^rate: slow start.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate) { return createObject<EaseIn>(action, rate); }
    bool init(ActionInterval* action, float rate);
    EaseIn* clone() const override { return create(inner_->clone(), rate_); }
    // Defined in the source file because EaseOut is declared only further down; the other In
    // classes do the same.
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
    // The exponent: 1 leaves progress unchanged, and with 2, t = 0.5 gives 0.25.
    float rate_ = 1;
};

// t^(1/rate): slow end.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate) { return createObject<EaseOut>(action, rate); }
    bool init(ActionInterval* action, float rate);
    EaseOut* clone() const override { return create(inner_->clone(), rate_); }
    ActionInterval* reverse() const override { return EaseIn::create(inner_->reverse(), rate_); }

protected:
    float ease(float t) const override;
    // Used as 1 / rate_, so it must not be 0. With 2, t = 0.5 gives about 0.71.
    float rate_ = 1;
};

// Slow at both ends for a rate above 1. The curve is symmetric about its middle, so the reverse
// keeps the same type and rate.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate) { return createObject<EaseInOut>(action, rate); }
    bool init(ActionInterval* action, float rate);
    EaseInOut* clone() const override { return create(inner_->clone(), rate_); }
    EaseInOut* reverse() const override { return create(inner_->reverse(), rate_); }

protected:
    float ease(float t) const override;
    float rate_ = 1;
};

// Springs past its ends; `period` is the length of one swing as a fraction of the action.
class EaseElastic : public ActionEase {
public:
    // A period of 0 or less becomes 0.3; clones and reverses pass on the value after that
    // replacement.
    bool init(ActionInterval* action, float period = 0.3f);

protected:
    float period_ = 0.3f;
};

// Swings about the start value, wider and wider, before leaving for the end.
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f) {
        return createObject<EaseElasticIn>(action, period);
    }
    EaseElasticIn* clone() const override { return create(inner_->clone(), period_); }
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

// Gets near its end early and swings about it; the width of the swings halves with each 0.1 of
// progress.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f) {
        return createObject<EaseElasticOut>(action, period);
    }
    EaseElasticOut* clone() const override { return create(inner_->clone(), period_); }
    ActionInterval* reverse() const override { return EaseElasticIn::create(inner_->reverse(), period_); }

protected:
    float ease(float t) const override;
};

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f) {
        return createObject<EaseElasticInOut>(action, period);
    }
    EaseElasticInOut* clone() const override { return create(inner_->clone(), period_); }
    EaseElasticInOut* reverse() const override { return create(inner_->reverse(), period_); }

protected:
    float ease(float t) const override;
};

// Backs up a little before going (and overshoots a little before settling).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action) { return createObject<EaseBackIn>(action); }
    EaseBackIn* clone() const override { return create(inner_->clone()); }
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

// Rises to about 1.1 before coming back to 1, which carries the inner action past its end values
// for a while.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action) { return createObject<EaseBackOut>(action); }
    EaseBackOut* clone() const override { return create(inner_->clone()); }
    ActionInterval* reverse() const override { return EaseBackIn::create(inner_->reverse()); }

protected:
    float ease(float t) const override;
};

// Dips below 0 in the first half and rises above 1 in the second, by about 0.1 each.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action) { return createObject<EaseBackInOut>(action); }
    EaseBackInOut* clone() const override { return create(inner_->clone()); }
    EaseBackInOut* reverse() const override { return create(inner_->reverse()); }

protected:
    float ease(float t) const override;
};

// Bounces off its end (Out), its start (In) or both.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action) { return createObject<EaseBounceIn>(action); }
    EaseBounceIn* clone() const override { return create(inner_->clone()); }
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

// First reaches 1 at about t = 0.36, then falls back to 0.75, 0.9375 and 0.984375 in ever shorter
// bounces, without going above 1.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action) { return createObject<EaseBounceOut>(action); }
    EaseBounceOut* clone() const override { return create(inner_->clone()); }
    ActionInterval* reverse() const override { return EaseBounceIn::create(inner_->reverse()); }

protected:
    float ease(float t) const override;
};

// Bounces off the start in the first half and off the end in the second, passing 0.5 in the
// middle.
class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action) { return createObject<EaseBounceInOut>(action); }
    EaseBounceInOut* clone() const override { return create(inner_->clone()); }
    EaseBounceInOut* reverse() const override { return create(inner_->reverse()); }

protected:
    float ease(float t) const override;
};

}  // namespace engine
