#pragma once
#include "engine/base/Director.h"
#include "engine/base/Geometry.h"
#include "engine/input/TouchDispatcher.h"

namespace testsupport {

// Drives the engine's frames at the fixed step of 1/56 s over a GL-less view of the given
// pixel size with the 480 × 800 design resolution. The constructor runs the first frame, which
// gets dt = 0, so every later run(n) advances the clock by n steps. The destructor ends the
// director: the running scene leaves, and every timer, action and handler is dropped.
class FrameRunner {
public:
    static constexpr float kFrame = 1.0f / 56;

    explicit FrameRunner(float frameWidth = 480, float frameHeight = 800);
    ~FrameRunner();
    FrameRunner(const FrameRunner&) = delete;
    FrameRunner& operator=(const FrameRunner&) = delete;

    void run(int frames = 1);
    // A touch in design points, dispatched as the platform would, outside any frame.
    void touch(engine::TouchDispatcher::Phase phase, float x, float y, int id = 0);
    void tap(float x, float y, int id = 0);

    engine::Director* director() const { return engine::Director::getInstance(); }
};

}  // namespace testsupport
