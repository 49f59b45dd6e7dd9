/*
 * Steps the engine's scheduler frame by frame and checks what fires, in which order and on which
 * frame. Small nodes count or log their own callbacks; a test schedules them, lets a FrameRunner
 * advance a chosen number of frames, and compares the counts or the log. The expected numbers rest
 * on frames of 1/56 s, so another frame length in the runner would invalidate them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "FrameRunner.h"
#include "Recorder.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Scheduler.h"

using namespace engine;
using testsupport::FrameRunner;
using Log = std::vector<std::string>;

namespace {

// Counts its timer's firings.
class Counter : public Node {
public:
    // The new node's first reference goes to the autorelease pool, so a test that runs frames
    // keeps its own in a RefPtr.
    static Counter* create() {
        auto* node = new Counter();
        node->autorelease();
        return node;
    }
    void tick(float dt) {
        ++fired;
        lastDt = dt;
    }
    int fired = 0;
    float lastDt = 0;
};

}  // namespace

// C's action comes first although it was started last, then the updates at -1 (B) and 5 (C before
// A, in the order they registered), then the timers grouped by target.
TEST(Scheduler, OneTickRunsActionsThenUpdatesByPriorityThenTimersByTargetOrder) {
    FrameRunner runner;
    Log log;
    RefPtr<Recorder> a = Recorder::create(&log, "A");
    RefPtr<Recorder> b = Recorder::create(&log, "B");
    RefPtr<Recorder> c = Recorder::create(&log, "C");
    // B schedules a timer before A does, so B's timers run first, each target's in its order.
    b->schedule(schedule_selector(Recorder::tickB), 0);
    a->schedule(schedule_selector(Recorder::tickB), 0);
    a->schedule(schedule_selector(Recorder::tickA), 0);
    b->schedule(schedule_selector(Recorder::tickA), 0);
    c->scheduleUpdateWithPriority(5);
    b->scheduleUpdateWithPriority(-1);
    a->scheduleUpdateWithPriority(5);
    c->runAction(CallFunc::create(c.get(), callfunc_selector(Recorder::called)));

    runner.run();

    EXPECT_EQ(log, (Log{"C.called", "B.update", "C.update", "A.update", "B.b", "B.a", "A.b", "A.a"}));
}

// Frames are 1/56 s; a timer restarts from zero when it fires, so an interval rounds up to
// whole frames, and exact multiples of the frame land on the frame they name.
struct FiringCase {
    float interval;
    int frames;
    int expected;
};

void PrintTo(const FiringCase& c, std::ostream* out) {
    *out << "interval " << c.interval << " over " << c.frames << " frames";
}

class TimerFirings : public ::testing::TestWithParam<FiringCase> {};

// The expected count is frames / ceil(interval * 56), rounded down. For 0.04 s the product is
// 2.24, so 3 frames a firing, and 56 / 3 gives 18; for 0.3 s it is 16.8, so 17 frames, and 56 / 17
// gives 3.
TEST_P(TimerFirings, FiresOncePerRoundedUpInterval) {
    FrameRunner runner;
    RefPtr<Counter> node = Counter::create();
    node->schedule(schedule_selector(Counter::tick), GetParam().interval);
    runner.run(GetParam().frames);
    EXPECT_EQ(node->fired, GetParam().expected);
}

// Rows one frame apart, such as 55 and 56 for 1 s, pin the firing to its frame. As 1/56 has no
// exact binary form, the summed time may fall a hair short of the interval, and that must not cost
// a further frame.
INSTANTIATE_TEST_SUITE_P(Intervals, TimerFirings,
                         ::testing::Values(FiringCase{0, 10, 10},      // every frame
                                           FiringCase{0.04f, 56, 18},  // 3 frames each
                                           FiringCase{0.05f, 56, 18},  // 3 frames each
                                           FiringCase{0.2f, 56, 4},    // 12 frames each
                                           FiringCase{0.3f, 16, 0},    // 17 frames each
                                           FiringCase{0.3f, 17, 1}, FiringCase{0.3f, 56, 3},
                                           FiringCase{0.5f, 27, 0},  // exactly 28 frames
                                           FiringCase{0.5f, 28, 1}, FiringCase{0.5f, 56, 2},
                                           FiringCase{1.0f, 55, 0},                              // exactly 56 frames
                                           FiringCase{1.0f, 56, 1}, FiringCase{2.5f, 140, 1}));  // exactly 140 frames

TEST(Scheduler, OneShotsAndRepeatCounts) {
    FrameRunner runner;
    RefPtr<Counter> now = Counter::create();
    RefPtr<Counter> later = Counter::create();
    RefPtr<Counter> thrice = Counter::create();
    now->scheduleOnce(schedule_selector(Counter::tick), 0);
    later->scheduleOnce(schedule_selector(Counter::tick), 0.1f);  // 5.6 frames: the 6th
    // The repeat count of 2 comes on top of the first firing, so there are three firings, one a
    // frame.
    thrice->schedule(schedule_selector(Counter::tick), 0, 2, 0);

    runner.run();
    EXPECT_EQ(now->fired, 1);
    EXPECT_EQ(thrice->fired, 1);
    runner.run(4);
    EXPECT_EQ(later->fired, 0);
    runner.run();
    EXPECT_EQ(later->fired, 1);
    // The callback is handed the time that really passed, 6 / 56 = 0.107 s, not the 0.1 s asked
    // for.
    EXPECT_NEAR(later->lastDt, 6 * FrameRunner::kFrame, 1e-5);
    runner.run(20);
    EXPECT_EQ(now->fired, 1);
    EXPECT_EQ(later->fired, 1);
    EXPECT_EQ(thrice->fired, 3);
    EXPECT_FALSE(now->isScheduled(schedule_selector(Counter::tick)));
}

// 0.5 s is 28 frames: 20 before the pause, 7 after it, and the firing on the next one. A restarted
// count would make it later, and counting the 30 paused frames would make it too early.
TEST(Scheduler, SchedulingAgainKeepsTheTimeAndPausingFreezesIt) {
    FrameRunner runner;
    RefPtr<Counter> node = Counter::create();
    node->schedule(schedule_selector(Counter::tick), 0.5f);
    runner.run(20);
    node->schedule(schedule_selector(Counter::tick), 0.5f);  // no second timer, time kept
    node->pauseSchedulerAndActions();
    runner.run(30);
    EXPECT_EQ(node->fired, 0);
    node->resumeSchedulerAndActions();
    runner.run(7);
    EXPECT_EQ(node->fired, 0);
    runner.run();
    EXPECT_EQ(node->fired, 1);
}

// The node never joins a scene, so its timers depend on being registered with the scheduler and
// not on the node running; cleanup() is what ends them.
TEST(Scheduler, TimersOfANodeOffStageRunUntilCleanup) {
    FrameRunner runner;
    RefPtr<Counter> node = Counter::create();
    EXPECT_FALSE(node->isRunning());
    node->schedule(schedule_selector(Counter::tick), 0);
    runner.run(3);
    EXPECT_EQ(node->fired, 3);
    node->cleanup();
    runner.run(3);
    EXPECT_EQ(node->fired, 3);
}

namespace {
// Its timer, on firing, unschedules itself and schedules itself again, and adds a timer to
// another node: neither new timer runs in the tick that made it.
class Rescheduler : public Node {
public:
    static Rescheduler* create() {
        auto* node = new Rescheduler();
        node->autorelease();
        return node;
    }
    void tick(float dt) {
        ++fired;
        // The timer being fired is removed and replaced while the scheduler is still in its tick,
        // which must neither lose the new one nor run it at once.
        unschedule(schedule_selector(Rescheduler::tick));
        schedule(schedule_selector(Rescheduler::tick), 0);
        if (other && !other->isScheduled(schedule_selector(Counter::tick)))
            other->schedule(schedule_selector(Counter::tick), 0);
    }
    int fired = 0;
    RefPtr<Counter> other;
};
}  // namespace

TEST(Scheduler, TimersMadeDuringATickFirstRunInTheNext) {
    FrameRunner runner;
    RefPtr<Rescheduler> node = Rescheduler::create();
    node->other = Counter::create();
    node->schedule(schedule_selector(Rescheduler::tick), 0);
    runner.run();
    EXPECT_EQ(node->fired, 1);
    EXPECT_EQ(node->other->fired, 0);
    // Two more frames bring the node to 3 but the counter to 2, as the counter's timer was made
    // during the first.
    runner.run(2);
    EXPECT_EQ(node->fired, 3);
    EXPECT_EQ(node->other->fired, 2);
}

// Targets run in the order they were scheduled: first, killer, victim. The victim's timer was due
// later in the same tick, so the lack of victim.a shows that a running tick notices the removal.
TEST(Scheduler, CleanupDuringATickStopsTheTargetsLaterTimersAtOnce) {
    FrameRunner runner;
    Log log;
    RefPtr<Recorder> first = Recorder::create(&log, "first");
    RefPtr<Recorder> victim = Recorder::create(&log, "victim");
    struct Killer : Node {
        Recorder* victim = nullptr;
        void tick(float) { victim->cleanup(); }
    };
    RefPtr<Killer> killer(new Killer());
    // RefPtr took a reference of its own, so the one from new is given up here; otherwise the node
    // would leak.
    killer->release();
    killer->victim = victim.get();
    first->schedule(schedule_selector(Recorder::tickA), 0);
    killer->schedule(static_cast<SEL_SCHEDULE>(&Killer::tick), 0);
    victim->schedule(schedule_selector(Recorder::tickA), 0);
    runner.run();
    EXPECT_EQ(log, (Log{"first.a", "victim.cleanup"}));
}

TEST(Scheduler, PerformInMainThreadRunsAtTheStartOfTheNextFrame) {
    FrameRunner runner;
    Log log;
    RefPtr<Recorder> node = Recorder::create(&log, "node");
    node->scheduleUpdate();
    std::thread worker([&] {
        runner.director()->getScheduler()->performInMainThread([&] {
            log.push_back("queued");
            // Queued while running: waits for the frame after.
            runner.director()->getScheduler()->performInMainThread([&] { log.push_back("requeued"); });
        });
    });
    // Joining first means the function is queued before the frame begins, and that the worker is
    // gone when the log is read.
    worker.join();
    EXPECT_TRUE(log.empty());
    runner.run();
    EXPECT_EQ(log, (Log{"queued", "node.update"}));
    runner.run();
    EXPECT_EQ(log, (Log{"queued", "node.update", "requeued", "node.update"}));
}

TEST(Scheduler, APausedNodeKeepsWhatItStartsWhilePausedUntilResumedOrCleanedUp) {
    FrameRunner runner;
    RefPtr<Counter> node = Counter::create();
    node->pauseSchedulerAndActions();
    node->schedule(schedule_selector(Counter::tick), 0);
    // 0.1 s is 5.6 frames, so the six frames after resuming finish the move at x = 10.
    node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    runner.run(3);
    EXPECT_EQ(node->fired, 0);
    EXPECT_EQ(node->getPositionX(), 0);
    node->resumeSchedulerAndActions();
    runner.run(6);
    EXPECT_EQ(node->fired, 6);
    EXPECT_EQ(node->getPositionX(), 10);

    // Clean-up forgets the pause: a node that schedules again afterwards runs, as a box that
    // keeps polling after it was taken off the stage does.
    node->pauseSchedulerAndActions();
    node->cleanup();
    node->schedule(schedule_selector(Counter::tick), 0);
    runner.run();
    // Six firings from before plus one; had the pause outlived cleanup(), the count would stay at
    // 6.
    EXPECT_EQ(node->fired, 7);
}
