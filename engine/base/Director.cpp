/*
 * Owns the per-frame machinery and drives it from mainLoop. Scene requests are only noted in
 * next_, and swapScenes carries them out between the tick and the drawing, so a swap does not tear
 * down a scene in the middle of the scheduler's update. A requested end likewise waits for the
 * start of the next mainLoop, where purge empties the director and leaves it ready for another
 * runWithScene.
 */
#include "engine/base/Director.h"

#include "engine/base/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Scheduler.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::getInstance() {
    // Lives for the whole process, like the platform it stands for.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(makeRef<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()) {
    scheduler_->scheduleUpdateForTarget(actionManager_.get(), schedule_selector(ActionManager::update),
                                        Scheduler::kSystemPriority);
}

void Director::setOpenGLView(GLView* view) { view_ = view; }

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(); }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    ended_ = false;
    next_ = scene;
}

void Director::replaceScene(Scene* scene) {
    // Asking for the running scene also cancels a replacement that was still pending.
    if (!scene) return;
    // Replacing the running scene by itself would only tear it down.
    next_ = scene == running_.get() ? RefPtr<Scene>() : RefPtr<Scene>(scene);
}

void Director::startAnimation() {
    // Only a real start zeroes the next dt; a call while already animating must not swallow a
    // frame's time.
    if (!animating_) nextDeltaTimeZero_ = true;
    animating_ = true;
}

Mat4 Director::getProjectionMatrix() const {
    const Size size = getWinSize();
    return Mat4::orthographic(0, size.width, 0, size.height, -1024, 1024);
}

void Director::purgeCachedData() {
    for (const auto& purger : purgers_) purger();
}

float Director::nextDeltaTime() {
    const auto now = std::chrono::steady_clock::now();
    float dt = fixedDeltaTime_ > 0 ? fixedDeltaTime_ : std::chrono::duration<float>(now - lastFrame_).count();
    // The zero applies to a fixed frame time too. On the very first frame lastFrame_ still has its
    // initial value, so a measured difference would mean nothing.
    if (nextDeltaTimeZero_ || dt < 0) dt = 0;
    nextDeltaTimeZero_ = false;
    lastFrame_ = now;
    return dt;
}

void Director::mainLoop() {
    if (endPending_) {
        purge();
        return;
    }
    // Runs even while the animation is stopped, so queued work still gets through.
    scheduler_->runQueuedFunctions();
    if (animating_) {
        deltaTime_ = nextDeltaTime();
        scheduler_->update(deltaTime_);
        if (next_) swapScenes();
        drawScene();
        ++totalFrames_;
    }
    AutoreleasePool::shared().drain();
}

void Director::swapScenes() {
    // Keeps the outgoing scene alive through its exit hooks. next_ is emptied before they run, so
    // a replaceScene made inside a hook stays pending for the next frame's swap.
    RefPtr<Scene> old = running_;
    running_ = next_;
    next_ = RefPtr<Scene>();
    ++sceneEntries_;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    running_->onEnter();
}

void Director::drawScene() {
    if (!view_ || !view_->isOpenGLReady()) return;
    view_->makeCurrent();
    view_->beginFrame();
    if (running_) running_->visit(Mat4());
    view_->swapBuffers();
}

void Director::purge() {
    endPending_ = false;
    if (RefPtr<Scene> leaving = running_) {
        running_ = RefPtr<Scene>();
        leaving->onExit();
        leaving->cleanup();
    }
    // Cleared after the exit hooks, so a scene requested by one of them is dropped as well.
    next_ = RefPtr<Scene>();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    // unscheduleAll also dropped the action manager's own update; without this, actions would
    // stand still in a later run.
    scheduler_->scheduleUpdateForTarget(actionManager_.get(), schedule_selector(ActionManager::update),
                                        Scheduler::kSystemPriority);
    touchDispatcher_->removeAllDelegates();
    keypadDispatcher_->removeAllDelegates();
    if (view_) view_->end();
    view_ = RefPtr<GLView>();
    AutoreleasePool::shared().drain();
    animating_ = true;
    nextDeltaTimeZero_ = true;
    ended_ = true;
}

}  // namespace engine
