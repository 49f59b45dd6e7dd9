#pragma once

namespace engine {

// The program's single application. Constructing the subclass makes it the application; the
// platform calls run() once on the frame thread and then drives the frames itself, and calls
// the background and foreground hooks on that same thread.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Returns false when the program cannot start; no scene runs then.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Runs the launch handler; true when it succeeded.
    bool run();
    // True once run() has answered false: the program stopped at its start-up.
    bool launchFailed() const { return launchFailed_; }

private:
    bool launchFailed_ = false;
};

}  // namespace engine
