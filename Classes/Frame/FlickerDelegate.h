#pragma once

// What the blink action switches: a node that can draw itself highlighted.
class FlickerDelegate {
public:
    virtual ~FlickerDelegate() = default;
    virtual void setHighlight(bool on) = 0;
};
