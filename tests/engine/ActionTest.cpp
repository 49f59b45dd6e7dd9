/*
 * Tests the action system frame by frame, with FrameRunner standing in for the game loop at 1/56 s
 * per frame. The table-driven part runs each kind of action on a Paintable and checks both the
 * frame on which it ends and the state it leaves. The later tests cover what actions do together:
 * callback order within a sequence, the rate of endless repeats, pausing, and stopping or
 * restarting during and between ticks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FrameRunner.h"
#include "Recorder.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/RGBAProtocol.h"

using namespace engine;
using testsupport::FrameRunner;
using Log = std::vector<std::string>;

namespace {

// A node with opacity and flips, as sprites have.
class Paintable : public Node, public RGBAProtocol {
public:
    // The new node is handed to the autorelease pool, so a caller that needs it for longer has to
    // hold it in a RefPtr.
    static Paintable* create() {
        auto* node = new Paintable();
        node->autorelease();
        return node;
    }
    void setColor(const Color3B& color) override { color_ = color; }
    const Color3B& getColor() const override { return color_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    uint8_t getOpacity() const override { return opacity_; }

private:
    Color3B color_;
    uint8_t opacity_ = 255;
};

struct EndState {
    const char* name;
    // A function rather than a finished action, because the table is built when the tests are
    // registered. The action is then made inside the running test.
    std::function<FiniteTimeAction*()> make;
    // The duration times 56, rounded up: 0.5 s is exactly 28 frames, 0.4 s is 22.4 and so ends on
    // frame 23, and 0.1 s is 5.6 and ends on frame 6.
    int framesToFinish;  // frames of 1/56 s until the action is done
    std::function<void(Paintable*)> expect;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const EndState& c, std::ostream* out) { *out << c.name; }

class ActionEndState : public ::testing::TestWithParam<EndState> {};

}  // namespace

TEST_P(ActionEndState, EndsExactlyOnItsLastFrame) {
    FrameRunner runner;
    RefPtr<Paintable> node = Paintable::create();
    // The table's results build on these start values. MoveBy (5, -5), for example, goes from (10,
    // 20) to (15, 15).
    node->setPosition(10, 20);
    node->setScale(1);
    node->setRotation(30);
    node->setOpacity(100);
    node->runAction(GetParam().make());
    // Stops one frame short, where the action must still be running. For one-frame actions this
    // runs no frame at all, and the action already counts from runAction().
    runner.run(GetParam().framesToFinish - 1);
    EXPECT_EQ(node->numberOfRunningActions(), 1u) << "ended early";
    runner.run();
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << "still running";
    GetParam().expect(node.get());
}

// From the start angle of 30, RotateBy -180 ends at -150. RotateTo 330 ends at -30, the same
// direction reached by a turn of 60 degrees instead of 300. Actions without duration, such as Hide
// or a fade over 0 s, still need one frame.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ActionEndState,
    ::testing::Values(
        EndState{"MoveTo", [] { return MoveTo::create(0.5f, Vec2(100, 200)); }, 28,
                 [](Paintable* n) { EXPECT_EQ(n->getPosition(), Vec2(100, 200)); }},
        EndState{"MoveBy", [] { return MoveBy::create(1, Vec2(5, -5)); }, 56,
                 [](Paintable* n) { EXPECT_EQ(n->getPosition(), Vec2(15, 15)); }},
        EndState{"JumpTo", [] { return JumpTo::create(1.5f, Vec2(50, 0), 80, 1); }, 84,
                 [](Paintable* n) { EXPECT_EQ(n->getPosition(), Vec2(50, 0)); }},
        EndState{"JumpBy", [] { return JumpBy::create(0.5f, Vec2(0, 10), 30, 2); }, 28,
                 [](Paintable* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 30)); }},
        EndState{"ScaleTo", [] { return ScaleTo::create(0.4f, 0); }, 23,
                 [](Paintable* n) {
                     EXPECT_EQ(n->getScaleX(), 0);
                     EXPECT_EQ(n->getScaleY(), 0);
                 }},
        EndState{"ScaleToXY", [] { return ScaleTo::create(0.2f, 2, 3); }, 12,
                 [](Paintable* n) {
                     EXPECT_EQ(n->getScaleX(), 2);
                     EXPECT_EQ(n->getScaleY(), 3);
                 }},
        EndState{"ScaleBy", [] { return ScaleBy::create(0.2f, 1.5f); }, 12,
                 [](Paintable* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 1.5f); }},
        EndState{"RotateBy", [] { return RotateBy::create(0.2f, -180); }, 12,
                 [](Paintable* n) { EXPECT_FLOAT_EQ(n->getRotation(), -150); }},
        EndState{"RotateToShortWay", [] { return RotateTo::create(0.1f, 330); }, 6,
                 [](Paintable* n) { EXPECT_FLOAT_EQ(n->getRotation(), -30); }},
        EndState{"FadeOut", [] { return FadeOut::create(0.5f); }, 28,
                 [](Paintable* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        EndState{"FadeIn", [] { return FadeIn::create(0.5f); }, 28,
                 [](Paintable* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        EndState{"FadeTo", [] { return FadeTo::create(1, 30); }, 56,
                 [](Paintable* n) { EXPECT_EQ(n->getOpacity(), 30); }},
        EndState{"FadeOutInNoTime", [] { return FadeOut::create(0); }, 1,
                 [](Paintable* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        EndState{"DelayTime", [] { return DelayTime::create(1); }, 56,
                 [](Paintable* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 20)); }},
        EndState{"Hide", [] { return Hide::create(); }, 1, [](Paintable* n) { EXPECT_FALSE(n->isVisible()); }},
        EndState{"SequenceOfMoves",
                 [] {
                     // Each move takes 14 frames, so the sequence ends on frame 28 with both
                     // offsets added to (10, 20).
                     return Sequence::create({MoveBy::create(0.25f, Vec2(1, 0)), MoveBy::create(0.25f, Vec2(0, 1))});
                 },
                 28, [](Paintable* n) { EXPECT_EQ(n->getPosition(), Vec2(11, 21)); }},
        EndState{"SpawnLastsAsTheLongest",
                 [] {
                     return Spawn::create({MoveTo::create(0.5f, Vec2(0, 0)), ScaleTo::create(1, 2)});
                 },
                 56,
                 [](Paintable* n) {
                     // The move is over after 28 of the 56 frames, and its end position has to
                     // hold while the scaling goes on.
                     EXPECT_EQ(n->getPosition(), Vec2(0, 0));
                     EXPECT_EQ(n->getScale(), 2);
                 }},
        EndState{"RepeatThreeTimes", [] { return Repeat::create(MoveBy::create(0.25f, Vec2(2, 0)), 3); }, 42,
                 [](Paintable* n) { EXPECT_EQ(n->getPosition(), Vec2(16, 20)); }},
        EndState{"ReverseUndoes",
                 [] {
                     // The second move is the reverse of an equal one, so the node ends where it
                     // began. Together they last 0.2 s, which is 11.2 frames and so ends on the
                     // 12th.
                     return Sequence::create(
                         {MoveBy::create(0.1f, Vec2(7, 7)), MoveBy::create(0.1f, Vec2(7, 7))->reverse()});
                 },
                 12, [](Paintable* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 20)); }}));

TEST(Actions, InstantMembersOfASequenceRunExactlyOnceInTheirTurn) {
    FrameRunner runner;
    Log log;
    RefPtr<Recorder> node = Recorder::create(&log, "n");
    // The callbacks refer to the local log, so they must not run after this test has ended. The
    // text pointer is copied and points to a literal.
    auto mark = [&](const char* what) { return CallFunc::create([&log, what] { log.push_back(what); }); };
    node->runAction(Sequence::create(
        {mark("start"), DelayTime::create(0.5f), mark("half"), mark("again"), DelayTime::create(0.5f), mark("end")}));
    runner.run();
    EXPECT_EQ(log, (Log{"start"}));
    // This reaches frame 28, exactly 0.5 s. Both callbacks after the first delay run in that same
    // frame, in order, without a frame each.
    runner.run(27);
    EXPECT_EQ(log, (Log{"start", "half", "again"}));
    runner.run(28);
    EXPECT_EQ(log, (Log{"start", "half", "again", "end"}));
    // A finished sequence must not run its last callback again.
    runner.run(10);
    EXPECT_EQ(log.size(), 4u);
}

TEST(Actions, RepeatForeverKeepsItsRateAndRepeatsThePauseToo) {
    FrameRunner runner;
    RefPtr<Node> node = Node::create();
    // Turns in steps: 0.2 s still, then -180 degrees in 0.2 s, for ever.
    node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.2f), RotateBy::create(0.2f, -180)})));
    // One round of 0.4 s is 22.4 frames, so the time left over at the end of a round has to carry
    // into the next. Rounds of 23 whole frames would need 115 frames for five, but only 112 are
    // run. Five rounds of -180 degrees give -900.
    runner.run(56 * 2);  // 2 s = 5 rounds
    EXPECT_NEAR(node->getRotation(), -900, 1e-2);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST(Actions, CallbacksGetNodeAndDataAndStartingDuringATickWaitsForTheNext) {
    FrameRunner runner;
    Log log;
    RefPtr<Recorder> node = Recorder::create(&log, "n");
    struct Catcher : Node {
        Node* seen = nullptr;
        void* data = nullptr;
        void got(Node* n, void* d) {
            seen = n;
            data = d;
        }
    };
    RefPtr<Catcher> catcher(new Catcher());
    // The object begins with one reference of its own and the RefPtr added another. Dropping the
    // first leaves the RefPtr as sole owner.
    catcher->release();
    int payload = 7;
    // The data pointer is handed through as it is, so payload has to live until the callback has
    // run.
    node->runAction(CallFuncND::create(catcher.get(), callfuncND_selector(Catcher::got), &payload));
    // An action started by another action's callback is first stepped by the next tick.
    node->runAction(CallFunc::create([&] { node->runAction(CallFunc::create([&] { log.push_back("second"); })); }));
    runner.run();
    EXPECT_EQ(catcher->seen, node.get());
    EXPECT_EQ(catcher->data, &payload);
    // The first tick ran the outer callback, but the action that callback started has not been
    // stepped yet.
    EXPECT_TRUE(log.empty());
    runner.run();
    EXPECT_EQ(log, (Log{"second"}));
}

TEST(Actions, PausedTargetsFreezeAndStopByTag) {
    FrameRunner runner;
    RefPtr<Node> node = Node::create();
    // 56 points in one second is one point per frame, so positions can be read as counts of active
    // frames.
    Action* move = node->runAction(MoveBy::create(1, Vec2(56, 0)));
    move->setTag(3);
    runner.run(10);
    node->pauseSchedulerAndActions();
    runner.run(10);
    // The ten paused frames add nothing: 20 frames have passed, but the node has moved only 10.
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    node->resumeSchedulerAndActions();
    runner.run(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    EXPECT_EQ(node->getActionByTag(3), move);
    node->stopActionByTag(3);
    runner.run(10);
    // Stopping leaves the node where it was; it neither jumps to the end of the move nor returns
    // to the start.
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST(Actions, StoppedActionsGoAtOnceAndARestartedTargetStepsOnceAfterTheOthers) {
    FrameRunner runner;
    Log log;
    bool released = false;
    // Its destructor sets the flag. Since the callback holds it by RefPtr, the flag shows when the
    // action itself has been freed.
    struct Witness : Ref {
        explicit Witness(bool* flag) : released(flag) {}
        ~Witness() override { *released = true; }
        bool* released;
    };
    RefPtr<Node> a = Node::create(), b = Node::create(), c = Node::create();
    auto everyTick = [&log](Node* node, const char* name, RefPtr<Witness> witness = {}) {
        // A sequence with nothing but a callback takes no time. Repeated for ever, it still has to
        // run once per tick and not spin within one.
        node->runAction(RepeatForever::create(
            Sequence::create({CallFunc::create([&log, name, witness] { log.push_back(name); })})));
    };
    everyTick(a.get(), "a");
    everyTick(b.get(), "b", makeRef<Witness>(&released));
    everyTick(c.get(), "c");
    runner.run();
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    b->stopAllActions();
    // Checked before any further tick: stopping frees the action and all its callback holds at
    // once, not at the next step.
    EXPECT_TRUE(released);
    // Stopped and restarted twice between ticks: one running action, stepped once, last.
    everyTick(b.get(), "b");
    b->stopAllActions();
    everyTick(b.get(), "b");
    log.clear();
    runner.run();
    // Stopping took b out of its old place between a and c, so the restarted b is stepped after
    // both. Its single entry shows that the action stopped in between left nothing behind.
    EXPECT_EQ(log, (Log{"a", "c", "b"}));
    EXPECT_EQ(b->numberOfRunningActions(), 1u);
}
