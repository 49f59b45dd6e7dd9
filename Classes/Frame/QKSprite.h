#pragma once
#include <string>
#include <unordered_map>

#include "QKAnimation.h"
#include "engine/actions/Action.h"
#include "engine/base/Array.h"
#include "engine/base/Selectors.h"
#include "engine/sprite/Sprite.h"

// The sprite of every animated thing: a list of named frame animations built from frames
// "<prefix>_%04d.png" of the sprite-frame cache, played with flips, looping, a callback at a
// chosen frame and one at the end. Constructed ready to use and not autoreleased: the creator
// adds it somewhere and drops its own reference.
class QKSprite : public engine::Sprite {
public:
    QKSprite();
    explicit QKSprite(std::string name);

    // Builds frames start .. start + count - 1 (missing ones skipped) and registers the animation.
    void createAnimation(int id, std::string name, std::string prefix, int count, int start, float delay);
    void createAnimationByArray(int id, std::string name, std::string prefix, int count, int* frameNumbers,
                                float delay);
    // Adds the animation, replacing one of the same name.
    void registerAnimation(QKAnimation* animation);
    QKAnimation* getAnimationByName(const std::string& name) const;
    QKAnimation* getAnimationByID(int id) const;
    size_t animationCount() const { return m_animations->count(); }

    void runAnimationByName(const std::string& name, bool flipX, bool flipY, bool forever, bool appendFirstFrame,
                            int splitIndex, engine::SEL_CallFuncND midSelector, void* midData, engine::Ref* midTarget,
                            engine::SEL_CallFuncND endSelector, engine::Ref* endTarget, void* endData);
    void runAnimationAction(QKAnimation* animation, bool flipX, bool flipY, bool forever, bool appendFirstFrame,
                            int splitIndex, engine::SEL_CallFuncND midSelector, void* midData, engine::Ref* midTarget,
                            engine::SEL_CallFuncND endSelector, engine::Ref* endTarget, void* endData);
    void runAnimationByID(int id);
    void runAnimationByName(const std::string& name);
    void runAnimationByNameRepeat(const std::string& name, int loops);
    void runAnimationByNameRepeat(const std::string& name, int loops, engine::SEL_CallFuncND endSelector,
                                  engine::Ref* endTarget, void* endData);
    void runAnimationActionRepeat(QKAnimation* animation, int loops, engine::SEL_CallFuncND endSelector,
                                  engine::Ref* endTarget, void* endData);

    void cleanup() override;

protected:
    ~QKSprite() override;

private:
    // A run of the whole animation: the flips, the frames once or for ever, maybe a call at the
    // end. Idle loops and hit flashes are started again at every hit, so the last run of each
    // kind, with and without a call, is kept and started again when it asks the same.
    void runWholeAnimation(QKAnimation* animation, bool flipX, bool flipY, bool forever,
                           engine::SEL_CallFuncND endSelector, engine::Ref* endTarget, void* endData);
    void buildAnimation(int id, std::string name, const std::string& prefix, const int* numbers, int count, int start,
                        float delay);

    std::string m_name;
    engine::RefPtr<engine::Array> m_animations;
    // The same animations by name: enemies look theirs up at every hit.
    std::unordered_map<std::string, QKAnimation*> m_byName;
    QKAnimation* m_current = nullptr;
    struct WholeRun {
        engine::RefPtr<QKAnimation> animation;
        bool flipX = false, flipY = false, forever = false;
        float length = 0;  // of the animation when the run was made
        engine::SEL_CallFuncND endSelector = nullptr;
        engine::Ref* endTarget = nullptr;
        void* endData = nullptr;
        engine::RefPtr<engine::Action> action;
        bool sameAs(const WholeRun& other) const;
    };
    WholeRun m_lastPlain;
    WholeRun m_lastCalling;
};
