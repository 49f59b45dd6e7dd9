/*
 * Runs frame animations and eased moves on a stepped clock, then checks what a node was shown or
 * where it stands after a given number of frames. A fake sprite sits at the receiving end: the
 * running action hands it frame objects and it notes their numbers in order, so a test compares
 * plain lists of ints. The easing test runs one body over a table of curves, each wrapped around
 * the same one-second move. A frame lasts 1/56 s, so 14 frames make exactly a quarter of a second
 * and 56 a whole one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FrameRunner.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/FrameDisplay.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Node.h"

using namespace engine;
using testsupport::FrameRunner;

namespace {

// Stands for a sprite frame: a numbered engine object.
class FakeFrame : public Ref {
public:
    explicit FakeFrame(int index) : number(index) {}
    const int number;
};

// Stands for a sprite: records the frames it was shown and its flips.
class FakeSprite : public Node, public FrameDisplay {
public:
    static FakeSprite* create() { return createObject<FakeSprite>(); }
    // The cast holds because the tests here build their animations from FakeFrame objects alone.
    void showAnimationFrame(Ref* frame) override { shown.push_back(static_cast<FakeFrame*>(frame)->number); }
    void setFlipX(bool flip) override { flipX = flip; }
    void setFlipY(bool flip) override { flipY = flip; }
    std::vector<int> shown;
    bool flipX = false, flipY = false;
};

// Holds frames 0 to count - 1 twice: owned keeps them alive, and list gives the raw pointers that
// createWithSpriteFrames takes. The pointers are good only as long as owned is.
struct Frames {
    std::vector<RefPtr<FakeFrame>> owned;
    std::vector<Ref*> list;
    explicit Frames(int count) {
        for (int i = 0; i < count; ++i) {
            owned.emplace_back(new FakeFrame(i));
            // A new object starts with one reference and the RefPtr adds its own. Dropping the
            // first leaves the RefPtr as the owner.
            owned.back()->release();
            list.push_back(owned.back().get());
        }
    }
};

}  // namespace

TEST(Animate, ShowsEachFrameAtItsTimeAndEndsOnTheLast) {
    FrameRunner runner;
    Frames frames(8);
    RefPtr<FakeSprite> sprite = FakeSprite::create();
    Animation* animation = Animation::createWithSpriteFrames(frames.list, 0.05f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);
    // The flips are instant and take nothing from the animation's time, so 3 + 20 frames still
    // cover its 8 x 0.05 = 0.4 s.
    sprite->runAction(Sequence::create({FlipX::create(true), FlipY::create(true), Animate::create(animation)}));
    runner.run(3);  // 0.054 s: frames 0 and 1 are due
    EXPECT_EQ(sprite->shown, (std::vector<int>{0, 1}));
    runner.run(20);  // 0.41 s: done
    EXPECT_EQ(sprite->shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(sprite->flipX);
    EXPECT_TRUE(sprite->flipY);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST(Animate, AFrameAppendedAfterTheStartShowsAtTheEndWithoutLengthening) {
    FrameRunner runner;
    Frames frames(4);
    RefPtr<FakeSprite> sprite = FakeSprite::create();
    Animation* tail = Animation::createWithSpriteFrames({frames.list[1], frames.list[2], frames.list[3]}, 0.1f);
    sprite->runAction(Animate::create(tail));
    // The action already runs with a length of 3 x 0.1 = 0.3 s. The new entry joins the list it
    // reads but not that length, so frame 0 appears when the 17th step passes 0.3 s.
    tail->getFrames().emplace_back(AnimationFrame::create(frames.list[0], 1));
    runner.run(16);  // 0.286 s of 0.3 s
    EXPECT_EQ(sprite->shown, (std::vector<int>{1, 2, 3}));
    runner.run();
    EXPECT_EQ(sprite->shown.back(), 0);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST(Animate, LoopsAndEmptyAnimations) {
    FrameRunner runner;
    Frames frames(2);
    RefPtr<FakeSprite> sprite = FakeSprite::create();
    // Two frames of 0.1 s played twice last 0.4 s.
    sprite->runAction(Animate::create(Animation::createWithSpriteFrames(frames.list, 0.1f, 2)));
    runner.run(23);  // 0.41 s of 0.4 s
    EXPECT_EQ(sprite->shown, (std::vector<int>{0, 1, 0, 1}));
    // With every frame missing an animation has no length: it ends at once, showing nothing.
    RefPtr<FakeSprite> empty = FakeSprite::create();
    empty->runAction(Animate::create(Animation::createWithSpriteFrames(std::vector<Ref*>(), 0.05f)));
    runner.run();
    EXPECT_TRUE(empty->shown.empty());
    EXPECT_EQ(empty->numberOfRunningActions(), 0u);
}

namespace {
struct EaseCase {
    const char* name;
    // Puts the curve under test around the given action. Some factories also take a rate, so each
    // case hides its own call behind this one signature.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float atQuarter;  // progress shown at a quarter of the time
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EaseCase. A failing case is then reported by its name.
void PrintTo(const EaseCase& c, std::ostream* out) { *out << c.name; }
class Easing : public ::testing::TestWithParam<EaseCase> {};
}  // namespace

TEST_P(Easing, ReshapesTheTimeAndEndsExactly) {
    FrameRunner runner;
    RefPtr<Node> node = Node::create();
    node->runAction(GetParam().wrap(MoveTo::create(1, Vec2(100, 0))));
    runner.run(14);  // exactly a quarter of a second
    // The move goes from 0 to 100, so x is the eased progress times 100: EaseIn with rate 2 gives
    // 0.25 squared, 0.0625, and x = 6.25. The tolerance absorbs the rounding of the table's four
    // decimals.
    EXPECT_NEAR(node->getPositionX(), 100 * GetParam().atQuarter, 0.05);
    runner.run(42);
    // Compared exactly, because a curve has to land on its target and not merely near it.
    EXPECT_EQ(node->getPositionX(), 100);
}

// The negative values are right: elastic and back curves first swing behind the start, so
// EaseBackIn stands at about x = -6.4 after a quarter of the time.
INSTANTIATE_TEST_SUITE_P(
    Curves, Easing,
    ::testing::Values(
        EaseCase{"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.0625f},
        EaseCase{"EaseInRate035", [](ActionInterval* a) { return EaseIn::create(a, 0.35f); }, 0.6156f},
        EaseCase{"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.5f},
        EaseCase{"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.125f},
        EaseCase{"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.0055f},
        EaseCase{"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.9116f},
        EaseCase{"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, -0.0078f},
        EaseCase{"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0641f},
        EaseCase{"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.8174f},
        EaseCase{"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, -0.0997f},
        EaseCase{"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.0273f},
        EaseCase{"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.4727f},
        EaseCase{"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.1172f}));
