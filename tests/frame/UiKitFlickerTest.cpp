// The blink action: which slices of its time are highlighted, and what it leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "FlickerDelegate.h"
#include "FrameRunner.h"
#include "QKFlicker.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Keeps the last state the action set. Being a FlickerDelegate is what makes a node a target that
// the blink can switch.
class Blinker : public Node, public FlickerDelegate {
public:
    static Blinker* create() { return createObject<Blinker>(); }
    void setHighlight(bool on) override {
        highlight = on;
        ++calls;
    }
    bool highlight = false;
    int calls = 0;
};

// A moment in a blink and the state expected there. The duration is cut into two slices per count,
// so duration 2 and count 1 give two slices of 1 s: on at 0.9, off at 1.1.
struct SliceCase {
    float duration;
    unsigned count;
    double elapsed;
    bool highlighted;
};

class BlinkSlices : public ::testing::TestWithParam<SliceCase> {};

}  // namespace

TEST_P(BlinkSlices, EvenSlicesAreHighlighted) {
    const SliceCase c = GetParam();
    RefPtr<Blinker> node = Blinker::create();
    // Starts from the opposite state, so the check passes only if the action itself has set the
    // flag, and not because of a default.
    node->setHighlight(!c.highlighted);
    RefPtr<QKFlicker> action = QKFlicker::create(c.duration, c.count);
    action->startWithTarget(node.get());
    // One step carries the whole elapsed time, so the state has to follow from the time alone and
    // not from the number of updates. For 0.7 s, 0.7 / (1/6) = 4.2, which is slice 4, even and so
    // highlighted.
    action->step(static_cast<float>(c.elapsed));
    EXPECT_EQ(node->highlight, c.highlighted);
}

// flicker(1.0, 3): slices of 1/6 s, on in the even ones; a count of 0 never turns it off.
INSTANTIATE_TEST_SUITE_P(QKFlicker, BlinkSlices,
                         ::testing::Values(SliceCase{1, 3, 0.01, true}, SliceCase{1, 3, 0.17, false},
                                           SliceCase{1, 3, 0.34, true}, SliceCase{1, 3, 0.49, true},
                                           SliceCase{1, 3, 0.51, false}, SliceCase{1, 3, 0.7, true},
                                           SliceCase{1, 3, 0.9, false}, SliceCase{2, 1, 0.9, true},
                                           SliceCase{2, 1, 1.1, false}, SliceCase{1, 0, 0.5, true},
                                           SliceCase{1, 0, 0.99, true}),
                         [](const ::testing::TestParamInfo<SliceCase>& param) {
                             // Test names must be unique and may not hold a decimal point, so the
                             // time is written in hundredths of a second: 0.17 gives
                             // Duration1Count3At17Percent. Two rows that differ only in a fraction
                             // of their duration would clash.
                             const SliceCase& c = param.param;
                             return "Duration" + std::to_string(int(c.duration)) + "Count" + std::to_string(c.count) +
                                    "At" + std::to_string(int(c.elapsed * 100)) + "Percent";
                         });

TEST(QKFlicker, AFullRunEndsOffAndTheFlagStaysWhenStopped) {
    testsupport::FrameRunner runner;
    RefPtr<Blinker> node = Blinker::create();
    node->runAction(QKFlicker::create(1, 3));
    runner.run(57);  // the last update fell in [5/6, 1): off, and the action is gone
    EXPECT_FALSE(node->highlight);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    node->runAction(QKFlicker::create(1, 3));
    runner.run(2);
    // Two frames in, the blink is still in its first slice, so it is stopped while the highlight
    // is on.
    ASSERT_TRUE(node->highlight);
    node->stopAllActions();
    runner.run(20);
    EXPECT_TRUE(node->highlight);  // stopping does not switch it off
}

TEST(QKFlicker, ACountOfZeroStaysHighlightedAfterTheEnd) {
    testsupport::FrameRunner runner;
    RefPtr<Blinker> node = Blinker::create();
    node->runAction(QKFlicker::create(0.5f, 0));
    // The blink lasts 28 frames, so these 40 go well past its end. With no off slice, nothing ever
    // clears the flag.
    runner.run(40);
    EXPECT_TRUE(node->highlight);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST(QKFlicker, OtherTargetsAreLeftAloneAndCopiesKeepTheParameters) {
    testsupport::FrameRunner runner;
    RefPtr<Node> plain = Node::create();
    // A plain node is no FlickerDelegate: the action has nothing to switch, yet it must still run
    // out its 0.1 s and be removed like any other.
    plain->runAction(QKFlicker::create(0.1f, 2));
    runner.run(10);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);

    RefPtr<QKFlicker> original = QKFlicker::create(1, 3);
    // The reversed action keeps the same pattern and does not mirror it. At 0.2 s a mirrored blink
    // would be where the original is at 0.8 s, in slice 4, which is highlighted.
    for (QKFlicker* copy : {original->clone(), original->reverse()}) {
        RefPtr<Blinker> node = Blinker::create();
        EXPECT_FLOAT_EQ(copy->getDuration(), 1);
        copy->startWithTarget(node.get());
        copy->step(0.2f);
        EXPECT_FALSE(node->highlight);  // second of six slices
    }
}
