/*
 * Cuts new animations out of a wrapped one, sharing its frame objects, and hands out frames by
 * index.
 */
#include "QKAnimation.h"

#include <algorithm>
#include <utility>
#include <vector>

QKAnimation::QKAnimation(int id, std::string name, engine::Animation* animation)
    : m_id(id), m_animName(std::move(name)), m_animation(animation) {}

engine::Animation* QKAnimation::getAnimation(int start, int count) const {
    const auto& frames = m_animation->getFrames();
    // Both ends are clamped, and a negative start eats into the count: with 10 frames, start -1
    // and count 3 give frames 0 and 1, start 8 and count 5 give 8 and 9.
    const int first = std::max(0, start);
    const int end = std::min(static_cast<int>(frames.size()), start + std::max(0, count));
    std::vector<engine::AnimationFrame*> part;
    for (int i = first; i < end; ++i) part.push_back(frames[static_cast<size_t>(i)].get());
    return engine::Animation::create(part, m_animation->getDelayPerUnit());
}

engine::AnimationFrame* QKAnimation::getFrame(int index) const {
    if (index < 0 || index >= frameCount()) return nullptr;
    return m_animation->getFrames()[static_cast<size_t>(index)].get();
}

engine::Animation* QKAnimation::getAnimationRepeat(int loops) {
    m_animation->setLoops(static_cast<unsigned>(std::max(0, loops)));
    return m_animation.get();
}
