/*
 * Runs the shared director by hand at a fixed step, so that tests control how far time moves.
 * Touches go straight to the view, and a tap sends its begin and end at one point with no frame
 * between them.
 */
#include "FrameRunner.h"

#include "engine/platform/GLView.h"

namespace testsupport {

using engine::Director;
using engine::GLView;
using Phase = engine::TouchDispatcher::Phase;

FrameRunner::FrameRunner(float frameWidth, float frameHeight) {
    GLView* view = GLView::create();
    view->setFrameSize(frameWidth, frameHeight);
    view->setDesignResolutionSize(480, 800, engine::ResolutionPolicy::ShowAll);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    director->setFixedDeltaTime(kFrame);
    director->setAnimationInterval(kFrame);
    director->mainLoop();
}

FrameRunner::~FrameRunner() {
    Director* director = Director::getInstance();
    director->end();
    director->mainLoop();
    // Reset last, so the closing loop still runs at the fixed step and later users of the shared
    // director do not inherit it.
    director->setFixedDeltaTime(0);
}

void FrameRunner::run(int frames) {
    for (int i = 0; i < frames; ++i) director()->mainLoop();
}

void FrameRunner::touch(Phase phase, float x, float y, int id) {
    director()->getOpenGLView()->handleTouch(phase, id, engine::Vec2(x, y));
}

void FrameRunner::tap(float x, float y, int id) {
    touch(Phase::Began, x, y, id);
    touch(Phase::Ended, x, y, id);
}

}  // namespace testsupport
