/*
 * Drives the director frame by frame and checks when scenes change, what a stop or restart does to
 * the ticks, and how it ends. Scene changes are requests: they take effect in a later frame step,
 * not inside the call. The scenes write their life-cycle calls to a shared log, so one list
 * comparison covers both which calls came and in what order. The runner ends the director when it
 * goes, so a log must be declared before it and outlive it.
 */
#include <gtest/gtest.h>

#include "FrameRunner.h"
#include "Recorder.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Scene.h"

using namespace engine;
using testsupport::FrameRunner;
using Log = std::vector<std::string>;

namespace {

// A scene that logs under its name, with one logging child.
class LoggedScene : public Scene {
public:
    static LoggedScene* create(Log* log, std::string name) {
        auto* scene = createObject<LoggedScene>();
        scene->log_ = log;
        scene->name_ = name;
        scene->addChild(Recorder::create(log, name + "-child"));
        return scene;
    }
    void onEnter() override {
        // Logged before the base call, which passes the event on to the children. That is why a
        // scene's line stands before its child's in the expected logs; exit and cleanup work
        // alike.
        log_->push_back(name_ + ".enter");
        Scene::onEnter();
    }
    void onExit() override {
        log_->push_back(name_ + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        log_->push_back(name_ + ".cleanup");
        Scene::cleanup();
    }
    // Logs only once scheduleUpdate has been called on the scene.
    void update(float) override { log_->push_back(name_ + ".tick"); }

private:
    Log* log_ = nullptr;
    std::string name_;
};

}  // namespace

TEST(Director, AReplacementSwapsAfterTheTickOldSceneLeavingBeforeTheNewEnters) {
    Log log;  // outlives the runner, which ends the director
    FrameRunner runner;
    Director* director = runner.director();
    // Taken as a base, because the director is shared and may have counted entries before. The
    // checks below compare differences.
    const uint64_t entries = director->getSceneEntries();
    LoggedScene* first = LoggedScene::create(&log, "first");
    director->runWithScene(first);
    // The scene is only asked for so far; the next frame brings it on stage.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    runner.run();
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_EQ(director->getSceneEntries(), entries + 1);

    // Asked for from a timer of the running scene: the tick finishes, then the swap.
    first->scheduleUpdate();
    LoggedScene* second = LoggedScene::create(&log, "second");
    first->runAction(CallFunc::create([&] { director->replaceScene(second); }));
    log.clear();
    runner.run();
    // The request came during the tick, yet the old scene's tick is logged before its exit. The
    // old scene is left and cleaned up completely before the new one enters. No tick of the second
    // scene appears, as it never schedules one.
    EXPECT_EQ(log, (Log{"first.tick", "first.exit", "first-child.exit", "first.cleanup", "first-child.cleanup",
                        "second.enter", "second-child.enter"}));
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_EQ(director->getSceneEntries(), entries + 2);

    // Replacing the running scene by itself changes nothing.
    log.clear();
    director->replaceScene(second);
    runner.run();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_EQ(director->getSceneEntries(), entries + 2);

    // Two replacements within one frame: only the last comes on stage.
    director->replaceScene(LoggedScene::create(&log, "skipped"));
    LoggedScene* third = LoggedScene::create(&log, "third");
    director->replaceScene(third);
    runner.run();
    EXPECT_EQ(director->getRunningScene(), third);
    // One entry more, not two: the skipped scene was replaced while it was still waiting, so it
    // never entered.
    EXPECT_EQ(director->getSceneEntries(), entries + 3);
}

TEST(Director, WindowSizeIsTheDesignSizeWhateverThePixels) {
    // 9:16 pixels against a 3:5 design size, so the result cannot be the pixel size or a plain
    // scaling of it.
    FrameRunner runner(1080, 1920);
    EXPECT_EQ(runner.director()->getWinSize(), Size(480, 800));
}

namespace {
// Keeps the time step of each tick, so a test can tell a missing tick from one of length 0.
struct DtProbe : Node {
    std::vector<float> seen;
    void update(float dt) override { seen.push_back(dt); }
};
}  // namespace

TEST(Director, StoppedFramesRunNoTickAndTheFirstFrameAfterARestartGetsNoTime) {
    FrameRunner runner;
    RefPtr<DtProbe> probe(new DtProbe());
    probe->release();
    // The node is in no scene; its ticks come from the scheduler all the same.
    probe->scheduleUpdate();
    runner.run(2);
    runner.director()->stopAnimation();
    runner.run(5);
    runner.director()->startAnimation();
    runner.run(2);
    const float f = FrameRunner::kFrame;
    // Two normal steps, none for the five stopped frames, then 0 and a normal step. The first step
    // after the restart is 0 so that the time spent stopped does not reach the game as one big
    // jump.
    EXPECT_EQ(probe->seen, (std::vector<float>{f, f, 0, f}));
}

TEST(Director, QueuedFunctionsRunWhileStoppedAndPurgeRunsEveryRegisteredPurger) {
    FrameRunner runner;
    Director* director = runner.director();
    int ran = 0;
    director->stopAnimation();
    // Stopping halts the ticks but not this queue, so the function still runs in the next frame.
    director->getScheduler()->performInMainThread([&] { ++ran; });
    runner.run();
    EXPECT_EQ(ran, 1);
    director->startAnimation();
    int purged = 0;
    director->addCachePurger([&] { ++purged; });
    director->purgeCachedData();
    // No frame is run in between, so the purgers are called inside purgeCachedData itself.
    EXPECT_EQ(purged, 1);
}

TEST(Director, EndLeavesTheSceneAndDropsEverything) {
    Log log;
    {
        FrameRunner runner;
        Director* director = runner.director();
        LoggedScene* scene = LoggedScene::create(&log, "s");
        director->runWithScene(scene);
        runner.run();
        // A tick is now due, yet the expected log has none: a frame after end() tears the scene
        // down without ticking it.
        scene->scheduleUpdate();
        director->end();
        runner.run();
        EXPECT_TRUE(director->isEnded());
        EXPECT_EQ(director->getRunningScene(), nullptr);
        EXPECT_EQ(director->getOpenGLView(), nullptr);
    }
    // Checked after the runner is gone, which shows that its own shutdown does not leave the scene
    // a second time.
    EXPECT_EQ(log, (Log{"s.enter", "s-child.enter", "s.exit", "s-child.exit", "s.cleanup", "s-child.cleanup"}));
}
