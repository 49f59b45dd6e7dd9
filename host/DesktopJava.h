#pragma once
#include <jni.h>

#include <future>
#include <optional>
#include <string>
#include <thread>

namespace host {

// The desktop game's Java side: a JVM in this process running the game's own Java classes,
// so the library meets its device services (purchases, the exit prompt, the music switch,
// the device id) as on a phone. A purchase or an exit waits in the Java classes until the
// host has asked the player and answers it here.
class DesktopJava {
public:
    DesktopJava() = default;
    DesktopJava(const DesktopJava&) = delete;
    DesktopJava& operator=(const DesktopJava&) = delete;

    ~DesktopJava();

    // Starts the JVM with the game's classes on a thread of its own, beside what the caller
    // does next (opening the view, the library's start up to its first Java call). That call
    // waits for the JVM and hands it to the library (JNI_OnLoad); a JVM that did not start is
    // logged once and the game runs without.
    void begin(const std::string& classPath);

    // The item id of the oldest purchase waiting for the player's answer.
    std::optional<std::string> pendingPayment() const;
    // Answers it: a paid purchase reaches the library as the payment service's answer.
    void answerPayment(bool paid);

    // The paid answer for an item whether or not a purchase of it waits; the share answer.
    void reportPaid(const std::string& itemId);
    void answerShare();

    bool exitPending() const;
    // Answers the exit prompt; quitting ends the game through the library.
    void answerExit(bool quit);

    // Once per frame: with a window, asks the player about a waiting purchase or exit in a
    // dialog. Headless, a purchase waits for the script's answer and an exit prompt is
    // answered "stay" (nobody is there to ask).
    void askPlayer(bool windowed);

private:
    void handOver();

    std::string classPath_;
    std::future<JavaVM*> starting_;
    std::thread starter_;
};

}  // namespace host
