#pragma once
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Array;

// One picture of a frame animation: a sprite frame shown for `delayUnits` units of the
// animation's delay. Sprite frames are handled as the engine objects they are.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(Ref* spriteFrame, float delayUnits) {
        return createObject<AnimationFrame>(spriteFrame, delayUnits);
    }
    bool init(Ref* spriteFrame, float delayUnits);
    Ref* getSpriteFrame() const { return spriteFrame_.get(); }
    float getDelayUnits() const { return delayUnits_; }

private:
    RefPtr<Ref> spriteFrame_;
    float delayUnits_ = 1;
};

// A list of animation frames, the length of one unit in seconds and a loop count.
class Animation : public Ref {
public:
    static Animation* create() { return createObject<Animation>(std::vector<AnimationFrame*>(), 0.f, 1u); }
    // Frames shared with other animations, e.g. a part of another animation.
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops = 1) {
        return createObject<Animation>(frames, delayPerUnit, loops);
    }
    // One unit per sprite frame; null elements are skipped.
    static Animation* createWithSpriteFrames(const std::vector<Ref*>& spriteFrames, float delay, unsigned loops = 1);
    static Animation* createWithSpriteFrames(const Array* spriteFrames, float delay, unsigned loops = 1);
    bool init(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops);

    // Adds a frame of one unit; the animation gets one unit longer.
    void addSpriteFrame(Ref* spriteFrame);
    // Appending here keeps the length: an Animate shows such a frame when it ends.
    std::vector<RefPtr<AnimationFrame>>& getFrames() { return frames_; }
    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    // One loop, in seconds.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }

private:
    std::vector<RefPtr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0;
    float totalDelayUnits_ = 0;
    unsigned loops_ = 1;
};

// Shows an animation's frames in turn on a FrameDisplay target, for the animation's loop count.
// The frame times are taken when the action starts; a frame appended after that is shown when
// the action ends.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation) { return createObject<Animate>(animation); }
    // How long an Animate of the animation, as it is now, runs: all its loops.
    static float lengthOf(const Animation* animation) {
        return animation->getDuration() * static_cast<float>(animation->getLoops());
    }
    bool init(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animate* clone() const override { return create(animation_.get()); }
    Animate* reverse() const override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    void show(size_t frame);

    RefPtr<Animation> animation_;
    std::vector<float> startTimes_;  // of each frame, as a fraction of one loop
    size_t nextFrame_ = 0;
    unsigned executedLoops_ = 0;
};

}  // namespace engine
