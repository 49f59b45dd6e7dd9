/*
 * Builds frame animations and plays them by turning progress into frames to show. Starting an
 * Animate converts the frames' units into start times, as fractions of one loop; each update then
 * shows, in order from nextFrame_ on, the frames whose time has come. The Animation is shared, not
 * copied, so changes to its frame list reach a running Animate while the start times stay as they
 * were taken.
 */
#include "engine/actions/Animation.h"

#include <cmath>

#include "engine/actions/FrameDisplay.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"

namespace engine {

bool AnimationFrame::init(Ref* spriteFrame, float delayUnits) {
    spriteFrame_ = spriteFrame;
    delayUnits_ = delayUnits;
    return true;
}

Animation* Animation::createWithSpriteFrames(const std::vector<Ref*>& spriteFrames, float delay, unsigned loops) {
    Animation* animation = create(std::vector<AnimationFrame*>(), delay, loops);
    for (Ref* spriteFrame : spriteFrames)
        if (spriteFrame) animation->addSpriteFrame(spriteFrame);
    return animation;
}

Animation* Animation::createWithSpriteFrames(const Array* spriteFrames, float delay, unsigned loops) {
    return createWithSpriteFrames(spriteFrames ? spriteFrames->data() : std::vector<Ref*>(), delay, loops);
}

bool Animation::init(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    for (AnimationFrame* frame : frames) {
        if (!frame) continue;
        frames_.emplace_back(frame);
        totalDelayUnits_ += frame->getDelayUnits();
    }
    return true;
}

void Animation::addSpriteFrame(Ref* spriteFrame) {
    frames_.emplace_back(AnimationFrame::create(spriteFrame, 1));
    totalDelayUnits_ += 1;
}

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    // The length is fixed here, while update() reads the loop count afresh from the animation.
    return initWithDuration(lengthOf(animation));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    nextFrame_ = 0;
    executedLoops_ = 0;
    startTimes_.clear();
    const float total = animation_->getTotalDelayUnits();
    float units = 0;
    for (const auto& frame : animation_->getFrames()) {
        // Example: frames of 1, 2 and 1 units start at 0, 0.25 and 0.75. A total of 0 gives 0 for
        // each instead of dividing by it.
        startTimes_.push_back(total > 0 ? units / total : 0);
        units += frame->getDelayUnits();
    }
}

void Animate::show(size_t frame) {
    if (FrameDisplay* display = target_ ? target_->frameDisplay() : nullptr)
        display->showAnimationFrame(animation_->getFrames()[frame]->getSpriteFrame());
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;
    if (t >= 1) {
        // Ends on the last frame, also one appended after the start.
        if (nextFrame_ < frames.size()) show(frames.size() - 1);
        nextFrame_ = frames.size();
        return;
    }
    const unsigned loops = animation_->getLoops();
    if (loops > 1) {
        const auto loop = static_cast<unsigned>(t * static_cast<float>(loops));
        // Example: with 3 loops, t = 0.4 gives 1.2, so loop 1 begins, the frame index goes back to
        // 0 and t becomes 0.2 within that loop. Frames of the old loop not yet shown are dropped.
        if (loop > executedLoops_) {
            nextFrame_ = 0;
            executedLoops_ = loop;
        }
        t = std::fmod(t * static_cast<float>(loops), 1.f);
    }
    // Appended frames have no start time, and a shortened list has fewer frames than times; the
    // smaller count keeps both indexes in range.
    const size_t known = std::min(startTimes_.size(), frames.size());
    while (nextFrame_ < known && startTimes_[nextFrame_] <= t + static_cast<float>(timing::kTolerance)) {
        show(nextFrame_);
        ++nextFrame_;
    }
}

Animate* Animate::reverse() const {
    std::vector<AnimationFrame*> frames;
    const auto& forward = animation_->getFrames();
    // The reversed animation holds the same AnimationFrame objects, so each picture keeps its own
    // delay units.
    for (auto it = forward.rbegin(); it != forward.rend(); ++it) frames.push_back(it->get());
    return create(Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops()));
}

}  // namespace engine
