#pragma once

namespace engine {

class Ref;

// What frame animations and flips act on; sprites implement it. Frames travel as the
// reference-counted objects they are, so that actions need not know the sprite classes.
class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    // Shows a sprite frame; anything that is not a sprite frame is ignored.
    virtual void showAnimationFrame(Ref* spriteFrame) = 0;
    virtual void setFlipX(bool flip) = 0;
    virtual void setFlipY(bool flip) = 0;
};

}  // namespace engine
