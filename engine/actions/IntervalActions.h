/*
 * Actions that change a node over a duration, mostly in pairs: a "To" action ends at an absolute
 * value, a "By" action applies a relative change. What depends on the node is read in
 * startWithTarget, so an action can be built long before it runs and can be started again from
 * wherever the node is then. clone copies the request and not the values found at start. reverse
 * of a "By" action follows from its settings alone, while that of a "To" action uses values
 * recorded at start, so it belongs to the run that was started last.
 */
#pragma once
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Travels by delta_ from wherever the node is at start. update sets the position outright, so
// other changes made to it during the run are overwritten.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta) { return createObject<MoveBy>(duration, delta); }
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(duration_, delta_); }
    MoveBy* reverse() const override { return create(duration_, -delta_); }

protected:
    // Set by init here, but by startWithTarget in MoveTo, which reuses update unchanged.
    Vec2 delta_;
    Vec2 start_;
};

// A MoveBy whose delta is worked out at start from the target position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position) { return createObject<MoveTo>(duration, position); }
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    // Passes end_, since delta_ only fits the place where this action was started.
    MoveTo* clone() const override { return create(duration_, end_); }
    // Relative on purpose: it takes back the distance travelled, from wherever the node is when
    // the reversal starts.
    MoveBy* reverse() const override { return MoveBy::create(duration_, -delta_); }

private:
    Vec2 end_;
};

// Parabolic hops: `jumps` arcs of `height` while travelling by `delta`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps) {
        return createObject<JumpBy>(duration, delta, height, jumps);
    }
    bool init(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(duration_, delta_, height_, jumps_); }
    // Only the travel is negated; the hops still go up, so height_ keeps its sign.
    JumpBy* reverse() const override { return create(duration_, -delta_, height_, jumps_); }

protected:
    Vec2 start_;
    Vec2 delta_;
    float height_ = 0;
    // Number of complete arcs within the duration. Being whole, it makes the last arc end at
    // height 0.
    int jumps_ = 1;
};

// Hops to an absolute position, with the arcs of JumpBy and a delta worked out at start.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps) {
        return createObject<JumpTo>(duration, position, height, jumps);
    }
    bool init(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override { return create(duration_, end_, height_, jumps_); }
    JumpBy* reverse() const override { return JumpBy::create(duration_, -delta_, height_, jumps_); }

private:
    Vec2 end_;
};

// Brings each axis to an absolute scale, independently of the other. ScaleBy reuses its update and
// only supplies other end values.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return createObject<ScaleTo>(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY) {
        return createObject<ScaleTo>(duration, scaleX, scaleY);
    }
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }
    // Goes back to the scale found at the last start, as an absolute value.
    ScaleTo* reverse() const override { return create(duration_, startX_, startY_); }

protected:
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

// Multiplies the scale it finds at start.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return createObject<ScaleBy>(duration, scale, scale); }
    static ScaleBy* create(float duration, float scaleX, float scaleY) {
        return createObject<ScaleBy>(duration, scaleX, scaleY);
    }
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    // Passes the factors. endX_ and endY_ hold a product with the scale of one particular node
    // once the action has started.
    ScaleBy* clone() const override { return create(duration_, factorX_, factorY_); }
    // Undoing a multiplication takes the reciprocal: factor 4 is reversed by 0.25. The factors
    // must therefore not be 0.
    ScaleBy* reverse() const override { return create(duration_, 1 / factorX_, 1 / factorY_); }

private:
    // Kept apart from endX_ and endY_, which each start overwrites.
    float factorX_ = 1, factorY_ = 1;
};

// Turns the short way round to an absolute angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees) { return createObject<RotateTo>(duration, degrees); }
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(duration_, end_); }
    // Also takes the short way, back to the angle found at start, which is stored without whole
    // turns.
    RotateTo* reverse() const override { return create(duration_, start_); }

private:
    float end_ = 0;
    float start_ = 0;
    // Signed turn in degrees, from -180 to 180, chosen at start.
    float delta_ = 0;
};

// Turns by a relative angle without shortening it: 720 makes two full turns, and the sign gives
// the direction.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees) { return createObject<RotateBy>(duration, degrees); }
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(duration_, delta_); }
    RotateBy* reverse() const override { return create(duration_, -delta_); }

private:
    float delta_ = 0;
    float start_ = 0;
};

// Opacity from its value at start to `opacity`; FadeIn ends at 255, FadeOut at 0. The target
// must be an RGBAProtocol; on any other node the fade only takes its time.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity) { return createObject<FadeTo>(duration, opacity); }
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(duration_, end_); }
    // Returns to the opacity found at the last start.
    FadeTo* reverse() const override { return create(duration_, start_); }

protected:
    // Both ends are whole opacity steps; update interpolates in float and rounds to the nearest,
    // so halfway from 0 to 255 is 128.
    uint8_t start_ = 255;
    uint8_t end_ = 255;
};

// Always starts from 0, unlike FadeTo, so a node that is already visible drops to transparent
// first.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration) { return createObject<FadeIn>(duration); }
    bool init(float duration) { return FadeTo::init(duration, 255); }
    void startWithTarget(Node* target) override;
    FadeIn* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
};

// Always starts from 255, so a half transparent node jumps to opaque before it fades.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration) { return createObject<FadeOut>(duration); }
    bool init(float duration) { return FadeTo::init(duration, 0); }
    void startWithTarget(Node* target) override;
    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override { return FadeIn::create(duration_); }
};

// Overrides no update and so changes nothing on the node; it only takes up time, for instance
// between two other actions.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return createObject<DelayTime>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
};

}  // namespace engine
