#pragma once
#include "engine/actions/Action.h"

class FlickerDelegate;

// Blinks a FlickerDelegate target: the duration is cut into 2 × count slices, highlighted in
// the even ones. The flag keeps its last value when the action ends or is stopped.
class QKFlicker : public engine::ActionInterval {
public:
    static QKFlicker* create(float duration, unsigned count);
    bool initWithDuration(float duration, unsigned count);

    QKFlicker* clone() const override;
    QKFlicker* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    unsigned m_count = 0;
    // The target as a delegate, looked up once a run: the cast is too dear for every frame.
    FlickerDelegate* m_delegate = nullptr;
};
