#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Mat4.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class Projection { TwoD };

// Runs the frames. One frame (mainLoop), in order: the functions queued for the frame thread;
// the scheduler tick (actions, per-frame updates, timers); the scene swap, when one is pending;
// drawing; draining the release pool. Input is dispatched by the platform before mainLoop.
class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }
    // The design size, whatever the pixel size of the surface.
    Size getWinSize() const;

    // Both take effect at the swap point of the frame: after the tick, before drawing.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // How many scenes have come on stage so far, each swap one: a scene that takes the place
    // (or the address) of the one before is a new entry all the same.
    uint64_t getSceneEntries() const { return sceneEntries_; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // Stopped: frames run no tick and draw nothing. The first frame after a start gets dt = 0.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // A fixed frame time for deterministic runs; 0 measures the clock.
    void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    float getDeltaTime() const { return deltaTime_; }
    uint64_t getTotalFrames() const { return totalFrames_; }

    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    void setProjection(Projection projection) { projection_ = projection; }
    // Design points to clip space.
    Mat4 getProjectionMatrix() const;

    // Caches register how to drop what nothing else holds; purgeCachedData runs them all.
    void addCachePurger(std::function<void()> purger) { purgers_.push_back(std::move(purger)); }
    void purgeCachedData();

    // Leaves at the next frame: the running scene leaves the stage, everything scheduled,
    // running and registered is dropped, and isEnded() turns true.
    void end() { endPending_ = true; }
    bool isEnded() const { return ended_; }

    void mainLoop();

private:
    Director();
    float nextDeltaTime();
    void swapScenes();
    void drawScene();
    void purge();

    std::unique_ptr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    RefPtr<GLView> view_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    std::vector<std::function<void()>> purgers_;

    double animationInterval_ = 1.0 / 60;
    float fixedDeltaTime_ = 0;
    float deltaTime_ = 0;
    bool animating_ = true;
    bool nextDeltaTimeZero_ = true;
    bool displayStats_ = false;
    bool endPending_ = false;
    bool ended_ = false;
    Projection projection_ = Projection::TwoD;
    uint64_t totalFrames_ = 0;
    uint64_t sceneEntries_ = 0;
    std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace engine
