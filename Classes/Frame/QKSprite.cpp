/*
 * Keeps named frame animations and turns a request to play one into an action run on the sprite.
 * An animation is built from cached frames, or handed in, and registered; the play methods then
 * find it by name or id and end in one of three paths: the whole animation, two parts with a call
 * between, or a set number of loops. An unknown name or id plays nothing. The array owns the
 * animations while the name map holds plain pointers, so the two must change together. The last
 * whole runs are kept for reuse.
 */
#include "QKSprite.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "QKAnimation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

// prefix + "_%04d.png", put together by hand: a formatted print costs more than the rest of
// building an animation, and every enemy builds dozens.
std::string frameName(const std::string& prefix, int number) {
    // Widened first, because the absolute value of the lowest int does not fit an int.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
    // So 7 gives _0007, -7 gives _-007 and 12345 keeps its five digits.
    const size_t width = number < 0 ? 3 : 4;  // the sign takes a place of the four
    std::string name;
    name.reserve(prefix.size() + digits.size() + 10);
    name.append(prefix).append(1, '_');
    if (number < 0) name += '-';
    if (digits.size() < width) name.append(width - digits.size(), '0');
    return name.append(digits).append(".png");
}

bool isSet(engine::SEL_CallFuncND selector, engine::Ref* target) { return selector && target; }

}  // namespace

QKSprite::QKSprite() : m_animations(engine::Array::create()) { Sprite::init(); }
QKSprite::QKSprite(std::string name) : QKSprite() { m_name = std::move(name); }
QKSprite::~QKSprite() = default;

void QKSprite::buildAnimation(int id, std::string name, const std::string& prefix, const int* numbers, int count,
                              int start, float delay) {
    std::vector<engine::Ref*> frames;
    frames.reserve(static_cast<size_t>(std::max(0, count)));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Without an array the numbers run on from start: start 3 and count 2 ask for _0003 and _0004.
    for (int i = 0; i < count; ++i)
        if (engine::Ref* frame = cache->spriteFrameByName(frameName(prefix, numbers ? numbers[i] : start + i)))
            frames.push_back(frame);
    auto* animation = new QKAnimation(id, std::move(name), engine::Animation::createWithSpriteFrames(frames, delay));
    registerAnimation(animation);
    animation->release();  // the list keeps it
}

void QKSprite::createAnimation(int id, std::string name, std::string prefix, int count, int start, float delay) {
    buildAnimation(id, std::move(name), prefix, nullptr, count, start, delay);
}

void QKSprite::createAnimationByArray(int id, std::string name, std::string prefix, int count, int* frameNumbers,
                                      float delay) {
    // A null array would make buildAnimation count up from 0, so it is turned into an empty
    // animation instead.
    if (!frameNumbers) count = 0;
    buildAnimation(id, std::move(name), prefix, frameNumbers, count, 0, delay);
}

void QKSprite::registerAnimation(QKAnimation* animation) {
    if (!animation) return;
    // Held for the whole call: when the same object is registered again, removing it from the
    // array could drop its last reference before it is added back.
    engine::RefPtr<QKAnimation> keep(animation);
    // Inserts only under a new name; otherwise the slot still holds the old animation, which must
    // leave the array before the pointer is overwritten.
    auto [slot, fresh] = m_byName.try_emplace(animation->getName(), animation);
    if (!fresh) {
        m_animations->removeObject(slot->second);
        slot->second = animation;
    }
    m_animations->addObject(animation);
}

QKAnimation* QKSprite::getAnimationByName(const std::string& name) const {
    auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

// Ids need not be unique: the first match in the array's order wins.
QKAnimation* QKSprite::getAnimationByID(int id) const {
    for (size_t i = 0; i < m_animations->count(); ++i) {
        auto* animation = static_cast<QKAnimation*>(m_animations->objectAtIndex(i));
        if (animation->getId() == id) return animation;
    }
    return nullptr;
}

void QKSprite::runAnimationByName(const std::string& name, bool flipX, bool flipY, bool forever, bool appendFirstFrame,
                                  int splitIndex, engine::SEL_CallFuncND midSelector, void* midData,
                                  engine::Ref* midTarget, engine::SEL_CallFuncND endSelector, engine::Ref* endTarget,
                                  void* endData) {
    if (QKAnimation* animation = getAnimationByName(name))
        runAnimationAction(animation, flipX, flipY, forever, appendFirstFrame, splitIndex, midSelector, midData,
                           midTarget, endSelector, endTarget, endData);
}

void QKSprite::runAnimationAction(QKAnimation* animation, bool flipX, bool flipY, bool forever, bool appendFirstFrame,
                                  int splitIndex, engine::SEL_CallFuncND midSelector, void* midData,
                                  engine::Ref* midTarget, engine::SEL_CallFuncND endSelector, engine::Ref* endTarget,
                                  void* endData) {
    using namespace engine;
    if (!animation) return;
    const int frames = animation->frameCount();
    // Both parts need at least one frame: of 10 frames a split index from 0 to 8 is taken.
    // Otherwise the whole animation plays, without the middle call and without the appended first
    // frame.
    if (!isSet(midSelector, midTarget) || splitIndex < 0 || splitIndex >= frames - 1) {
        runWholeAnimation(animation, flipX, flipY, forever, endSelector, endTarget, endData);
        return;
    }
    std::vector<FiniteTimeAction*> steps;
    steps.reserve(6);  // the flips, the animation in two parts with a call between, the end call
    steps.push_back(FlipX::create(flipX));
    steps.push_back(FlipY::create(flipY));
    // With 10 frames and split index 3, the first part shows frames 0 to 3 and this one the 6
    // frames from 4 to 9.
    Animation* second = animation->getAnimation(splitIndex + 1, frames - (splitIndex + 1));
    // Appended after the part is made, so it shows when the part ends without lengthening it.
    if (appendFirstFrame) second->getFrames().push_back(RefPtr<AnimationFrame>(animation->getFrame(0)));
    steps.push_back(Animate::create(animation->getAnimation(0, splitIndex + 1)));
    steps.push_back(CallFuncND::create(midTarget, midSelector, midData));
    steps.push_back(Animate::create(second));
    // Part of the sequence, so with forever the end call comes after every round, as the middle
    // one does.
    if (isSet(endSelector, endTarget)) steps.push_back(CallFuncND::create(endTarget, endSelector, endData));
    m_current = animation;
    Sequence* sequence = Sequence::create(steps);
    runAction(forever ? static_cast<Action*>(RepeatForever::create(sequence)) : sequence);
}

// The length tells a run made before the animation's timing changed, which the same pointer would
// hide. The kept reference also stops a new animation from taking the old one's address.
bool QKSprite::WholeRun::sameAs(const WholeRun& other) const {
    return animation == other.animation.get() && flipX == other.flipX && flipY == other.flipY &&
           forever == other.forever && length == other.length && endSelector == other.endSelector &&
           endTarget == other.endTarget && endData == other.endData;
}

void QKSprite::runWholeAnimation(QKAnimation* animation, bool flipX, bool flipY, bool forever,
                                 engine::SEL_CallFuncND endSelector, engine::Ref* endTarget, void* endData) {
    using namespace engine;
    const bool calls = isSet(endSelector, endTarget);
    // Half a callback counts as none, so its selector, target and data are cleared and the request
    // can match a plain kept run.
    WholeRun asked{animation,
                   flipX,
                   flipY,
                   forever,
                   Animate::lengthOf(animation->getAnimation()),
                   calls ? endSelector : nullptr,
                   calls ? endTarget : nullptr,
                   calls ? endData : nullptr,
                   nullptr};
    // Two slots, so that plain runs and runs with an end call can alternate without pushing each
    // other out.
    WholeRun& last = calls ? m_lastCalling : m_lastPlain;
    // Held by nobody else, the last run is stopped or over: started again it runs as new.
    if (!last.action || last.action->referenceCount() != 1 || !last.sameAs(asked)) {
        std::vector<FiniteTimeAction*> steps{FlipX::create(flipX), FlipY::create(flipY),
                                             Animate::create(animation->getAnimation())};
        if (calls) steps.push_back(CallFuncND::create(endTarget, endSelector, endData));
        Sequence* sequence = Sequence::create(steps);
        asked.action = forever ? static_cast<Action*>(RepeatForever::create(sequence)) : sequence;
        // A replaced run that still plays goes on, held by whoever runs it; only this reference is
        // given up.
        last = std::move(asked);
    }
    m_current = animation;
    runAction(last.action.get());
}

// The plain run carries no callback, so it is left for later use.
void QKSprite::cleanup() {
    // The kept run's callback may hold a node that holds this sprite: it goes with the tree.
    m_lastCalling = WholeRun();
    Sprite::cleanup();
}

void QKSprite::runAnimationByID(int id) {
    runAnimationAction(getAnimationByID(id), false, false, false, false, -1, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr);
}

void QKSprite::runAnimationByName(const std::string& name) {
    runAnimationByName(name, false, false, false, false, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void QKSprite::runAnimationByNameRepeat(const std::string& name, int loops) {
    runAnimationByNameRepeat(name, loops, nullptr, nullptr, nullptr);
}

void QKSprite::runAnimationByNameRepeat(const std::string& name, int loops, engine::SEL_CallFuncND endSelector,
                                        engine::Ref* endTarget, void* endData) {
    if (QKAnimation* animation = getAnimationByName(name))
        runAnimationActionRepeat(animation, loops, endSelector, endTarget, endData);
}

void QKSprite::runAnimationActionRepeat(QKAnimation* animation, int loops, engine::SEL_CallFuncND endSelector,
                                        engine::Ref* endTarget, void* endData) {
    using namespace engine;
    if (!animation) return;
    // The loop count is written into the shared animation. Both flips are cleared first, so a
    // mirrored earlier run does not show through.
    std::vector<FiniteTimeAction*> steps{FlipX::create(false), FlipY::create(false),
                                         Animate::create(animation->getAnimationRepeat(loops))};
    if (isSet(endSelector, endTarget)) steps.push_back(CallFuncND::create(endTarget, endSelector, endData));
    m_current = animation;
    runAction(Sequence::create(steps));
}
