/*
 * Plays ready-made motions on nodes: a function sets the start state its motion needs, chains
 * timed steps and hands them to the node, then returns while the engine plays them. A delay is the
 * first step of the chain, so a start state such as scale 0 already shows during the delay.
 * Positions are read at the call and fixed into the steps, so a node must be placed beforehand.
 * Earlier actions are not stopped and nodes are not removed; both are left to the caller. The last
 * function lays out a distance label instead.
 */
#include "SpAnim.h"

#include <cstdlib>
#include <vector>

#include "ArtKit.h"
#include "ScreenSize.h"
#include "Utility.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/label/LabelAtlas.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"

using namespace engine;

namespace {

const Vec2 kCentre(0.5f, 0.5f);

// Scale steps of `seconds` each, one after another.
std::vector<FiniteTimeAction*> scaleSteps(std::initializer_list<float> scales, float seconds) {
    std::vector<FiniteTimeAction*> steps;
    for (float s : scales) steps.push_back(ScaleTo::create(seconds, s));
    return steps;
}

// The steps behind a leading pause.
Sequence* afterDelay(float delay, std::vector<FiniteTimeAction*> steps) {
    // The list is a copy, so the caller's own steps stay unchanged.
    steps.insert(steps.begin(), DelayTime::create(delay));
    return Sequence::create(steps);
}

void popFromZero(Node* node, std::initializer_list<float> scales, float seconds) {
    node->setAnchorPoint(kCentre);
    // Set at once rather than as a step, so the node is not seen at its old size before the action
    // begins.
    node->setScale(0);
    node->runAction(Sequence::create(scaleSteps(scales, seconds)));
}

// Halved as an integer: a width of 481 would give 240.
float halfWidth() { return static_cast<float>(SCREEN_WIDTH / 2); }

}  // namespace

void SpAnim::openWin(Node* node) { popFromZero(node, {1.2f, 0.9f, 1.1f, 1.0f}, 0.1f); }

// Ends at scale 0 after 0.2 seconds with the node still in its parent.
void SpAnim::closeWin(Node* node) { popFromZero(node, {1.2f, 0.0f}, 0.1f); }

void SpAnim::popType1(Node* node) {
    node->setAnchorPoint(kCentre);
    node->setScale(0);
    std::vector<FiniteTimeAction*> steps{ScaleTo::create(0.2f, 1.5f)};
    // Seven short steps follow the slower first one, 0.2 + 7 * 0.1 = 0.9 seconds in all.
    for (FiniteTimeAction* step : scaleSteps({0.8f, 1.2f, 1.0f, 0.8f, 1.0f, 1.1f, 1.0f}, 0.1f)) steps.push_back(step);
    node->runAction(Sequence::create(steps));
}

// The fade of zero length makes the node invisible first; it then rises in one second to a faint
// 30 of 255.
void SpAnim::popType2(Node* node) { node->runAction(Sequence::create({FadeOut::create(0), FadeTo::create(1, 30)})); }

void SpAnim::popType3(Node* node, float delay) {
    // Read before the next line overwrites it, as the jump has to end here.
    const Vec2 home = node->getPosition();
    // The + 1 lets both edges occur: a width of 480 gives x from 0 to 480. The negative y starts
    // the node below the screen.
    node->setPosition(static_cast<float>(lrand48() % (SCREEN_WIDTH + 1)), -83.3f);
    node->runAction(afterDelay(delay, {JumpTo::create(0.5f, home, 230, 1)}));
}

void SpAnim::popType4(Node* node, float delay) {
    node->setScale(0);
    node->runAction(afterDelay(delay, {ScaleTo::create(0.1f, 1), ScaleTo::create(0.1f, 0)}));
}

void SpAnim::popType5(Node* node, float delay) {
    node->setScale(0);
    // Ends at scale 1 but fully transparent; to show the node again, its opacity must be restored,
    // as only the scale is reset here.
    node->runAction(afterDelay(delay, {ScaleTo::create(0.1f, 1), DelayTime::create(1.5f), FadeOut::create(1)}));
}

void SpAnim::popType6(Node* node, float delay) {
    node->setScale(0);
    // 100 above the top edge, so y 900 for a height of 800; x stays as it was at the call.
    const Vec2 top(node->getPositionX(), static_cast<float>(SCREEN_HIGH + 100));
    node->runAction(afterDelay(delay, {ScaleTo::create(0.1f, 1), MoveTo::create(5, top)}));
}

void SpAnim::popType7(Node* node, float delay) {
    const float y = node->getPositionY();
    // The start x is the caller's choice. For a width of 480 the node slides to 360, rests one
    // second and leaves to the left.
    node->runAction(afterDelay(delay, {MoveTo::create(0.2f, Vec2(halfWidth() + 120, y)), DelayTime::create(1),
                                       MoveTo::create(0.3f, Vec2(-150, y))}));
}

void SpAnim::runFastShan(Node* node, float delay) {
    node->setAnchorPoint(kCentre);
    node->setScale(0);
    // The odd number of steps ends on 1, so the node stays visible after 0.35 seconds of blinking.
    node->runAction(afterDelay(delay, scaleSteps({1, 0, 1, 0, 1, 0, 1}, 0.05f)));
}

void SpAnim::FlyToRight(Node* node, float delay) {
    const float y = node->getPositionY();
    node->setPositionX(static_cast<float>(SCREEN_WIDTH) * 1.6f);
    std::vector<FiniteTimeAction*> steps;
    // Offsets that shrink around the middle make it rock to rest: for a width of 480 it starts at
    // 768 and passes 202.5, 277.5, 232.5 and 247.5 before it stops at 240.
    for (float dx : {-37.5f, 37.5f, -7.5f, 7.5f, 0.0f})
        steps.push_back(MoveTo::create(0.1f, Vec2(halfWidth() + dx, y)));
    node->runAction(afterDelay(delay, steps));
}

void SpAnim::sharkStart(Node* node) {
    const Vec2 p = node->getPosition();
    node->runAction(
        Sequence::create({MoveTo::create(0.01f, p + Vec2(11.25f, 0)), MoveTo::create(0.01f, p + Vec2(-11.25f, 0))}));
}

void SpAnim::setScaleParam(MenuItem* item) {
    item->enableScaleMode(true);
    item->setScaleParam(0.2f, 1.7f, 0.5f);
}

void SpAnim::clearScreen(Node* node) {
    const Vec2 top(node->getPositionX(), static_cast<float>(2 * SCREEN_HIGH));
    // Both run together: the growth is over at 0.1 s while the move goes on to 0.22 s.
    node->runAction(Spawn::create({MoveTo::create(0.22f, top), ScaleTo::create(0.1f, 20)}));
}

void SpAnim::runRotat(Node* node, float duration, float angle, float delay, bool forever) {
    Sequence* turn = afterDelay(delay, {RotateBy::create(duration, angle)});
    // The delay is part of what repeats: a duration of 1 and a delay of 2 turn the node for one
    // second in every three.
    node->runAction(forever ? static_cast<Action*>(RepeatForever::create(turn)) : turn);
}

void SpAnim::runBigToCom(Node* node, float duration, float delay) {
    node->setScale(3.5f);
    node->runAction(afterDelay(delay, {ScaleTo::create(duration, 1)}));
}

void SpAnim::runComToBig(Node* node, float duration, float delay) {
    // Grows from whatever scale the node has when the delay ends.
    node->runAction(afterDelay(delay, {ScaleTo::create(duration, 2)}));
}

void SpAnim::runFadeIn(Node* node, float duration, float delay) {
    // Opacity is not touched before the delay ends, so a node meant to be hidden until then must
    // already be transparent.
    node->runAction(afterDelay(delay, {FadeIn::create(duration)}));
}

void SpAnim::runFadeOut(Node* node, float duration, float delay) {
    node->runAction(afterDelay(delay, {FadeOut::create(duration)}));
}

void SpAnim::spDDHuang(Node* node) {
    node->runAction(
        Sequence::create({RotateBy::create(0.1f, 20), RotateBy::create(0.1f, -40), RotateBy::create(0.1f, 20)}));
}

void SpAnim::spBigSmall(Node* node, bool forever) {
    Sequence* pulse = Sequence::create(scaleSteps({1.2f, 0.8f}, 0.05f));
    // A single pulse leaves the node at scale 0.8.
    node->runAction(forever ? static_cast<Action*>(RepeatForever::create(pulse)) : pulse);
}

void SpAnim::spSoBig(Node* node) { node->runAction(ScaleTo::create(0.3f, 20)); }

void SpAnim::spBtnPopForver(Node* node) {
    node->setAnchorPoint(kCentre);
    node->runAction(RepeatForever::create(Sequence::create(scaleSteps({1.5f, 0.2f}, 0.5f))));
}

void SpAnim::spUpDownShark(Node* node) {
    // Both ends are fixed points around this position, so the endless repeat cannot drift; moving
    // the node elsewhere meanwhile has no lasting effect.
    const Vec2 p = node->getPosition();
    node->runAction(RepeatForever::create(
        Sequence::create({MoveTo::create(0.2f, p + Vec2(0, 9.996f)), MoveTo::create(0.2f, p + Vec2(0, -9.996f))})));
}

void SpAnim::spYIWANMI(Layer* layer, int distance) {
    LabelAtlas* number = ArtKit::digits(Utility::intToString(distance), "fuhuo_numtp", 34, 43, '0');
    // Without the digits the unit image is left out too.
    if (!number) return;
    number->setAnchorPoint(kCentre);
    number->setPosition(halfWidth(), 0);
    layer->addChild(number, 4);
    // Placed after the number because its x depends on the number's width: centred at 240 and 100
    // wide, it gives 240 + 50 + 26.25 = 316.25.
    ArtKit::place(layer, ArtKit::image("userinfo_mi"),
                  Vec2(number->getPositionX() + number->getContentSize().width / 2 + 26.25f, -8.33f), 4);
}
