#pragma once
#include <chrono>
#include <vector>

#include "DesktopJava.h"
#include "FrameDriver.h"
#include "GameLibrary.h"
#include "HostControl.h"
#include "HostOptions.h"
#include "InputScript.h"

namespace engine {
class EGLView;
class GLView;
class SDLWindowView;
}  // namespace engine

namespace host {

// Runs the library's frames: headless at the fixed step as fast as possible, or in a window
// at the animation interval with the mouse, touches, keys and minimising as input.
class Host : public HostControl {
public:
    Host(const HostOptions& options, InputScript script, GameLibrary library);

    // The exit code: 0 after a normal run, 1 when the run could not start or finish, 2 when a
    // script line failed (a node to tap was not shown), 3 when the game's start-up stopped on
    // its error box (its frames still run, on no scene), 4 when the frame driver's checks failed.
    int run();
    // Made-up input and per-frame checks (the monkey), run in the order added; not owned,
    // each outlives run().
    void addDriver(FrameDriver* driver) { drivers_.push_back(driver); }

    void touch(engine::TouchDispatcher::Phase phase, const engine::Vec2& point) override;
    bool tapNode(const engine::NodeQuery& query, int nth, std::string& why) override;
    void back() override;
    void background() override;
    void foreground() override;
    void glReset() override;
    void typeText(const std::string& utf8) override;
    void deleteBackward() override;
    void answerPayment(bool paid) override;
    std::string pendingPayment() override;
    void reportPaid(const std::string& itemId) override;
    void answerShare() override;

private:
    bool prepareFiles();
    bool openView();
    // Handles pending window events; false when the window was closed.
    bool pumpWindowEvents();
    void pace();
    // Asks the offscreen view to save this frame for each screenshot due now; how many.
    int requestScreenshots();

    HostOptions options_;
    InputScript script_;
    GameLibrary library_;
    DesktopJava java_;
    std::vector<FrameDriver*> drivers_;
    engine::GLView* view_ = nullptr;
    engine::SDLWindowView* window_ = nullptr;
    engine::EGLView* offscreen_ = nullptr;
    bool inBackground_ = false;
    long frame_ = 0;
    std::chrono::steady_clock::time_point nextFrame_;  // when the window's next frame is due
    int screenshotsTaken_ = 0;
    bool screenshotsFailed_ = false;
};

}  // namespace host
