#pragma once
#include <string>

#include "QKObject.h"
#include "engine/actions/Animation.h"

// A named frame animation of a QKSprite.
class QKAnimation : public QKObject {
public:
    QKAnimation(int id, std::string name, engine::Animation* animation);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_animName; }
    engine::Animation* getAnimation() const { return m_animation.get(); }

    // A new animation of frames start .. start + count - 1 (the same frame objects), same delay.
    engine::Animation* getAnimation(int start, int count) const;
    // Null when index is out of range.
    engine::AnimationFrame* getFrame(int index) const;
    // Sets the loop count of the wrapped animation itself, so every later use repeats too.
    engine::Animation* getAnimationRepeat(int loops);
    int frameCount() const { return static_cast<int>(m_animation->getFrames().size()); }

private:
    int m_id;
    std::string m_animName;
    engine::RefPtr<engine::Animation> m_animation;
};
