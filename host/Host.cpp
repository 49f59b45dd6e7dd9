/*
 * Runs the game library on a desktop, in a window or offscreen, and turns window events and
 * scripted calls into the touches, keys and life-cycle calls the game expects. run() readies the
 * files, Java, the view and then the library, and loops over the script, the drivers and one
 * director pass per frame, with window events first when there is a window. touch(), background()
 * and glReset() work on view_, which openView() sets, so they need a run in progress. The exit
 * code and the state report are settled before the director is ended and the view let go.
 */
#include "Host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "StateReport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/platform/EGLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/SDLWindowView.h"
#include "engine/render/GLState.h"
#include "engine/widgets/TextInput.h"

namespace host {

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {
constexpr int kWidth = 480, kHeight = 800;
// The mouse and scripted touches share this id; fingers are numbered from 1 up and never take it.
constexpr int kMouseTouch = 0;
}  // namespace

Host::Host(const HostOptions& options, InputScript script, GameLibrary library)
    : options_(options), script_(std::move(script)), library_(std::move(library)) {
    // The callback holds this, so the Host has to outlive the report's use of it. After a full run
    // with --frames 100 it gives 100: frames 0 to 99 ran, and frame_ was raised after each.
    StateReport::shared().add("frame", [this] { return Json::Value(static_cast<Json::Int64>(frame_)); });
    StateReport::shared().add("drawCalls", [] { return Json::Value(gl::drawCallsLastFrame()); });
}

bool Host::prepareFiles() {
    FileUtils* files = FileUtils::getInstance();
    files->setAssetsRoot(options_.assets.empty() ? GAME_DEFAULT_ASSETS : options_.assets);
    if (!options_.dataDir.empty()) {
        std::error_code failed;
        std::filesystem::create_directories(options_.dataDir, failed);
        if (!std::filesystem::is_directory(options_.dataDir)) {
            engine::logWarning("game", "cannot make the data directory %s", options_.dataDir.c_str());
            return false;
        }
        files->setWritablePath(options_.dataDir);
    }
    return true;
}

bool Host::openView() {
    if (options_.headless) {
        // Drawn offscreen when EGL gives a context; without one the frames still run, undrawn.
        offscreen_ = EGLView::create(kWidth, kHeight);
        // When this is null, requestScreenshots() asks for nothing, so an otherwise normal run
        // that was to take screenshots ends with code 1.
        if (offscreen_) {
            view_ = offscreen_;
        } else {
            engine::logWarning("game", "no offscreen GL context; frames run without drawing");
            view_ = GLView::create();
            view_->setFrameSize(kWidth, kHeight);
        }
    } else {
        window_ = SDLWindowView::create("game", kWidth, kHeight);
        if (!window_) return false;
        view_ = window_;
        setMessageBoxWindowed(true);
        AudioEngine::getInstance()->openDevice();  // headless runs keep the silent recorder
    }
    GLView::setSharedOpenGLView(view_);
    return true;
}

// Failed set-up returns 1 before the library is loaded. After the loop one code is chosen: a
// start-up that stopped (3) beats a failed script line (2), which beats a missing screenshot (1).
// A failed check (4) or an unwritten report (1) only ever replaces 0, so the earlier cause stays
// visible.
int Host::run() {
    if (!prepareFiles()) return 1;
    if (!options_.noJava) java_.begin(GAME_JAVA_JAR);
    if (!openView()) return 1;
    Director* director = Director::getInstance();
    // Each headless frame advances the game by the same 1/56 s however long it took to compute:
    // 168 frames are 3 s of game time.
    if (options_.headless) director->setFixedDeltaTime(1.0f / 56);
    if (!options_.server.empty() && library_.setServerUrl) library_.setServerUrl(options_.server);
    std::string error;
    library_.onLoad();
    const Size frame = view_->getFrameSize();
    library_.nativeInit(static_cast<int>(frame.width), static_cast<int>(frame.height));
    // After the launch, which seeds the draws from the wall clock.
    if (options_.seed) srand48(*options_.seed);

    bool scriptFailed = false;
    while (!director->isEnded() && (!options_.frames || frame_ < *options_.frames)) {
        if (window_ && !pumpWindowEvents()) break;
        if (!script_.runFrame(frame_, *this, error)) {
            engine::logWarning("game", "%s", error.c_str());
            scriptFailed = true;
            break;
        }
        for (FrameDriver* driver : drivers_) driver->beforeFrame(frame_, *this);
        java_.askPlayer(window_ != nullptr);
        // The input above can end the director, as glReset() does when the context cannot be
        // remade; leaving here skips the pass and does not count the frame.
        if (director->isEnded()) break;
        // Requested before the pass that draws the frame, but added to the total after it. A count
        // above 0 also means offscreen_ is set, which the failure test below relies on.
        const int shots = requestScreenshots();
        director->mainLoop();
        screenshotsTaken_ += shots;
        if (shots > 0 && offscreen_->lastScreenshotFailed()) screenshotsFailed_ = true;
        if (director->isEnded()) break;  // the frame was the director's last
        for (FrameDriver* driver : drivers_) driver->afterFrame(frame_);
        ++frame_;
        if (window_) pace();
    }

    // A failed line cut the run short: its frames and screenshots are not the ones asked for.
    int code = scriptFailed ? 2 : 0;
    engine::Application* app = engine::Application::getInstance();
    const bool launchFailed = app && app->launchFailed();
    if (launchFailed) {
        engine::logWarning("game", "the start-up stopped on its error box; exit code 3");
        code = 3;
    }
    if (!scriptFailed && !launchFailed &&
        (screenshotsFailed_ || screenshotsTaken_ < static_cast<int>(options_.screenshots.size()))) {
        // With --frames 100 a screenshot of frame 100 ends up here: the last frame is 99, so it
        // was never requested.
        engine::logWarning("game", "not every screenshot was written (they need --headless and a frame that ran)");
        code = 1;
    }
    const bool checkFailed =
        std::any_of(drivers_.begin(), drivers_.end(), [](const FrameDriver* driver) { return driver->failed(); });
    if (code == 0 && checkFailed) {
        engine::logWarning("game", "a check failed on the run (\"violations\" in the state report); exit code 4");
        code = 4;
    }
    if (!options_.state.empty() && !StateReport::shared().write(options_.state, error)) {
        engine::logWarning("game", "%s", error.c_str());
        if (code == 0) code = 1;
    }
    // After the frame limit, a closed window or a failed line the director is still going. It is
    // ended and given one more pass while the shared view is still set; only then is the view
    // dropped.
    if (!director->isEnded()) {
        director->end();
        director->mainLoop();
    }
    GLView::setSharedOpenGLView(nullptr);
    if (window_) SDL_Quit();
    return code;
}

int Host::requestScreenshots() {
    int requested = 0;
    for (const auto& shot : options_.screenshots)
        if (shot.frame == frame_ && offscreen_) {
            offscreen_->requestScreenshot(shot.file);
            ++requested;
        }
    return requested;
}

void Host::answerPayment(bool paid) { java_.answerPayment(paid); }

std::string Host::pendingPayment() { return java_.pendingPayment().value_or(""); }

void Host::reportPaid(const std::string& itemId) { java_.reportPaid(itemId); }

void Host::answerShare() { java_.answerShare(); }

void Host::touch(Phase phase, const Vec2& point) { view_->handleTouch(phase, kMouseTouch, point); }

bool Host::tapNode(const NodeQuery& query, int nth, std::string& why) {
    return tapShownNode(query, nth, kMouseTouch, why);
}

void Host::back() { Director::getInstance()->getKeypadDispatcher()->dispatchKeypad(KeypadDispatcher::Key::Back); }

void Host::background() {
    // Minimising, the platform's own event and a script can all report the same change. The flag
    // lets the first through, so the application hears of background and foreground strictly in
    // turn.
    if (inBackground_) return;
    inBackground_ = true;
    view_->cancelAllTouches();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void Host::foreground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

void Host::glReset() {
    // A headless run without a GL context has nothing to remake: that counts as success, and the
    // library is still initialised again below.
    const bool remade = offscreen_ ? offscreen_->recreateContext() : window_ ? window_->recreateContext() : true;
    if (!remade) {
        engine::logWarning("game", "the GL context could not be made again");
        Director::getInstance()->end();
        return;
    }
    const Size frame = view_->getFrameSize();
    library_.nativeInit(static_cast<int>(frame.width), static_cast<int>(frame.height));
}

void Host::typeText(const std::string& utf8) {
    IMEDispatcher::getInstance()->dispatchInsertText(utf8.data(), utf8.size());
}

void Host::deleteBackward() { IMEDispatcher::getInstance()->dispatchDeleteBackward(); }

bool Host::pumpWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also reports a finger as a made-up mouse with this id. Without the test one
                // finger would press twice, as the mouse's touch and as its own.
                if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
                view_->handleFrameTouch(
                    event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended, kMouseTouch,
                    window_->windowToFrame(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (!(event.motion.state & SDL_BUTTON_LMASK) || event.motion.which == SDL_TOUCH_MOUSEID) break;
                view_->handleFrameTouch(
                    Phase::Moved, kMouseTouch,
                    window_->windowToFrame(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Began
                                    : event.type == SDL_FINGERUP ? Phase::Ended
                                                                 : Phase::Moved;
                // SDL gives finger positions as fractions of the window, so x 0.25 on a frame 480
                // wide becomes 120.
                const Size size = view_->getFrameSize();
                // Finger ids after the mouse's, so the two never share a touch.
                view_->handleFrameTouch(phase, kMouseTouch + 1 + static_cast<int>(event.tfinger.fingerId & 0xffff),
                                        Vec2(event.tfinger.x * size.width, event.tfinger.y * size.height));
                break;
            }
            case SDL_KEYDOWN:
                // A held key repeats; ignoring repeats makes one press one step back. Return and
                // Backspace below do repeat, as text editing expects.
                if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                    back();
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) typeText("\n");
                if (event.key.keysym.sym == SDLK_BACKSPACE) deleteBackward();
                if (event.key.keysym.sym == SDLK_F5 && !event.key.repeat) glReset();  // debug: lose the context
                break;
            case SDL_TEXTINPUT: typeText(event.text.text); break;
            case SDL_APP_WILLENTERBACKGROUND: background(); break;
            case SDL_APP_WILLENTERFOREGROUND: foreground(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) background();
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) foreground();
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_->updateFrameSize();
                break;
            default: break;
        }
    }
    return true;
}

// Keeps a running due time, so the time a frame took comes out of its wait. Take a 20 ms interval
// and a frame started at 40 ms: if it ends at 45, the next is due at 60 and the sleep is 15 ms; if
// it ends at 70, 60 has passed, there is no sleep, and the schedule restarts from 70.
void Host::pace() {
    using Clock = std::chrono::steady_clock;
    const auto now = Clock::now();
    if (nextFrame_ == Clock::time_point()) nextFrame_ = now;
    nextFrame_ += std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Director::getInstance()->getAnimationInterval()));
    if (nextFrame_ > now)
        std::this_thread::sleep_until(nextFrame_);
    else
        nextFrame_ = now;  // late: do not rush to catch up
}

}  // namespace host
