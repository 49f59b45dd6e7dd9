#pragma once

namespace host {

class HostControl;

// Input made up while the program runs, and checks made on every frame: the host calls
// beforeFrame ahead of each frame (after the script's lines) and afterFrame once it ran.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    virtual void beforeFrame(long frame, HostControl& host) = 0;
    virtual void afterFrame(long frame) = 0;
    // True when a check failed: the run exits with code 4.
    virtual bool failed() const = 0;
};

}  // namespace host
