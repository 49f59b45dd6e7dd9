#pragma once
// `--monkey SEED`: random play with every frame checked. Taps and drags spread over the screen
// and aimed mostly at what is shown (buttons, cells, tabs, and a box's buttons when a box is
// up), second taps during a button's bounce, the back key, going to the background and back,
// GL context resets, the payment service's answers (paid, cancelled, repeated, and for no
// open purchase) and share answers at random instants; every 30 s of game time it goes home.
// The exit prompt is always answered "stay" (the headless host does). The same seed plays
// the same game. What the checks find is the state report's "violations".
#include <random>
#include <string>

#include "FrameDriver.h"
#include "GrowthWatch.h"
#include "HomeTrip.h"
#include "SaveWatch.h"
#include "TouchWatch.h"
#include "WalletWatch.h"

namespace engine {
struct Vec2;
}

namespace host {

class ViolationLog;
struct ScreenGlance;

class Monkey : public FrameDriver {
public:
    // `dataDir` is the writable directory with its save files, ending with a slash.
    Monkey(long seed, ViolationLog& log, const std::string& dataDir);

    void beforeFrame(long frame, HostControl& host) override;
    void afterFrame(long frame) override;
    bool failed() const override;

    static constexpr long kTripFrames = 30 * 56;

private:
    // Answers or repeats payments; true when it sent something.
    bool pay(long frame, HostControl& host);
    // A paid answer for the item about to reach the game: noted as a payment, and true, when
    // the game holds a purchase of the item open for it to close.
    bool notePaidIfOpen(long frame, const std::string& item);
    void reportPaid(long frame, HostControl& host, const std::string& item, const char* input);
    // One random move (or none) on a frame with no gesture under way.
    void act(long frame, HostControl& host, const ScreenGlance& glance);
    // A point on what is shown, or anywhere.
    engine::Vec2 target(const ScreenGlance& glance);
    void press(long frame, HostControl& host, const engine::Vec2& at, long frames, const engine::Vec2& to);
    void continueGesture(long frame, HostControl& host);
    void send(long frame, const std::string& input, bool playerAct = true);
    long chance(long below) { return std::uniform_int_distribution<long>(0, below - 1)(rng_); }

    std::mt19937 rng_;
    ViolationLog& log_;
    WalletWatch wallet_;
    SaveWatch saves_;
    TouchWatch touch_;
    GrowthWatch growth_;
    HomeTrip trip_;
    bool started_ = false;  // the hall has come once
    long nextTrip_ = 0;
    long backgroundUntil_ = -1;
    struct Gesture {
        long start = -1, end = -1;
        float fromX = 0, fromY = 0, toX = 0, toY = 0;
    } gesture_;
    long secondTapAt_ = -1;
    float secondX_ = 0, secondY_ = 0;
    std::string repeatItem_;
    long repeatAt_ = -1;
};

}  // namespace host
