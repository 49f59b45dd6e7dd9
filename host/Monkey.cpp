/*
 * Plays the game at random from one seeded generator: before a frame it may give the host an
 * input, and after the frame the watches check the state the game was left in. beforeFrame takes
 * the first thing that applies, in a fixed order: a stay in the background, a payment answer, a
 * gesture under way, a trip home, then a random move. Nothing is sent until the hall has come up
 * with its resources loaded. The draws share one generator, so adding, dropping or reordering one
 * changes the rest of the game a seed plays.
 */
#include "Monkey.h"

#include <cstdlib>
#include <vector>

#include "AppReport.h"
#include "GemPacks.h"
#include "HostControl.h"
#include "OpenPurchases.h"
#include "SceneManager.h"
#include "ScreenGlance.h"
#include "StateReport.h"
#include "ViolationLog.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "engine/support/NodeQuery.h"

namespace host {

using Phase = engine::TouchDispatcher::Phase;

namespace {

// The random points drawn with chance(480) and chance(800) repeat this size, so they have to
// change along with it.
constexpr float kWidth = 480, kHeight = 800;
const char* const kSpendTrace = "HttpServerManager::subNowMb";

// Fractions are cut off in the log text: a touch at (239.7, 400.2) reads "down 239 400", while the
// touch itself keeps them.
std::string point(const char* verb, float x, float y) {
    return std::string(verb) + " " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
}

// How much a shown node draws the monkey's finger: buttons and tabs most, scroll views (the
// cells under them) next, any picture or text a little.
int weightOf(const engine::NodeInfo& node) {
    // The weights are relative: with one button, one scroll view and one picture shown, they are
    // drawn 8, 3 and 1 times in 12.
    if (node.kind == "button") return 8;
    if (node.kind == "scroll") return 3;
    return 1;
}

}  // namespace

// Both callbacks hold `this`, so the monkey has to outlive their last call. trip_ takes a
// reference to growth_, which therefore has to stay declared before it in the class.
Monkey::Monkey(long seed, ViolationLog& log, const std::string& dataDir)
    : rng_(static_cast<std::mt19937::result_type>(seed)),
      log_(log),
      wallet_(log),
      saves_(log, dataDir),
      touch_(log),
      growth_(log),
      trip_(log, growth_) {
    StateReport::shared().add("growth", [this] { return growth_.report(); });
    watchTrace([this](const std::string& line) {
        // The amount is read right behind the trace name: a line with "HttpServerManager::subNowMb
        // 30" notes 30, as atoi skips the blank. With no number there it notes 0.
        if (const size_t at = line.find(kSpendTrace); at != std::string::npos)
            wallet_.noteSpend(std::atoi(line.c_str() + at + std::char_traits<char>::length(kSpendTrace)));
    });
}

bool Monkey::failed() const { return !log_.empty(); }

// `playerAct` is false for what reaches the game without the player: context resets, share
// answers, and repeated or unasked payments. Those are logged but not passed to the wallet as an
// act.
void Monkey::send(long frame, const std::string& input, bool playerAct) {
    log_.noteInput(frame, input);
    if (playerAct) wallet_.notePlayerAct(frame);
}

void Monkey::beforeFrame(long frame, HostControl& host) {
    if (!started_) {
        if (SceneManager::getCurrentSceneId() != kSceneHall || !SceneManager::GetInstance()->resourcesLoaded) return;
        started_ = true;
        wallet_.start();
        // kTripFrames is 1680, so a hall first seen at frame 200 puts the first trip at frame
        // 1880.
        nextTrip_ = frame + kTripFrames;
    }
    if (backgroundUntil_ >= 0) {
        if (frame < backgroundUntil_) return;
        backgroundUntil_ = -1;
        host.foreground();
        send(frame, "foreground");
        return;
    }
    // Payments come before the gesture, so an answer can arrive while the finger is down. The
    // gesture comes before the trip, so no trip begins in the middle of one.
    if (pay(frame, host)) return;
    if (gesture_.start >= 0) return continueGesture(frame, host);
    const ScreenGlance glance = ScreenGlance::now();
    if (!trip_.active() && frame >= nextTrip_) {
        trip_.begin(frame);
        // The next trip is counted from this one's start, not its end. The first step is taken on
        // this same frame.
        nextTrip_ = frame + kTripFrames;
        send(frame, "going home");
    }
    if (trip_.active()) {
        const std::string input = trip_.step(frame, host, glance);
        if (!input.empty()) send(frame, input);
        return;
    }
    act(frame, host, glance);
}

bool Monkey::pay(long frame, HostControl& host) {
    if (repeatAt_ >= 0 && frame >= repeatAt_) {
        repeatAt_ = -1;
        reportPaid(frame, host, repeatItem_, "pay repeated ");
        return true;
    }
    // On frames divisible by 8 there is one chance in four of looking, so a waiting payment is
    // looked at about once in 32 frames. Two answers in five are then cancellations.
    if (frame % 8 != 0 || chance(4) != 0) return false;
    const std::string item = host.pendingPayment();
    if (item.empty()) return false;
    if (chance(5) < 2) {
        host.answerPayment(false);
        send(frame, "pay cancel");
        return true;
    }
    // Has to come before the answer, which closes the purchase: asked afterwards, isOpen could no
    // longer tell a payment from a repeat.
    notePaidIfOpen(frame, item);
    host.answerPayment(true);
    send(frame, "pay ok " + item);
    if (chance(3) == 0) {
        repeatItem_ = item;
        // The repeat comes 1 to 200 frames later. There is one slot, so a newer repeat replaces
        // one still waiting.
        repeatAt_ = frame + 1 + chance(200);
    }
    return true;
}

bool Monkey::notePaidIfOpen(long frame, const std::string& item) {
    // The game cannot tell a cancelled purchase from one still waiting (no answer reaches it),
    // and holds one open purchase per item however often it was started: a paid answer for an
    // item it holds open is a payment to it, and only the first of two such answers is.
    const int itemId = std::atoi(item.c_str());
    if (!OpenPurchases::getInstance()->isOpen(itemId)) return false;
    wallet_.notePaid(frame, findGemPack(itemId) != nullptr);
    return true;
}

void Monkey::reportPaid(long frame, HostControl& host, const std::string& item, const char* input) {
    const bool open = notePaidIfOpen(frame, item);
    host.reportPaid(item);
    send(frame, input + item + (open ? " (open)" : ""), false);
}

void Monkey::act(long frame, HostControl& host, const ScreenGlance& glance) {
    // A gesture keeps act from being called, so a due second tap waits for it. A tap pressed at
    // frame 100 for 4 frames lifts at 104; a second one due at 102 goes down at 105 at the
    // earliest.
    if (secondTapAt_ >= 0 && frame >= secondTapAt_) {
        secondTapAt_ = -1;
        press(frame, host, {secondX_, secondY_}, 1, {secondX_, secondY_});
        return;
    }
    if (chance(6) != 0) return;
    // The bounds are cumulative, in thousandths: 600 aimed taps, 100 taps anywhere, 140 drags, 90
    // back keys, 25 trips to the background, 10 context resets, 20 unasked payments, 15 share
    // answers. Moving one bound changes the share of both its neighbours.
    const long roll = chance(1000);
    if (roll < 600) {
        const engine::Vec2 at = target(glance);
        press(frame, host, at, 1 + chance(4), at);
        if (chance(8) == 0) {
            // A second tap while the first one's button bounces.
            secondTapAt_ = frame + 2 + chance(10);
            secondX_ = at.x;
            secondY_ = at.y;
        }
    } else if (roll < 700) {
        const engine::Vec2 anywhere(static_cast<float>(chance(480)), static_cast<float>(chance(800)));
        press(frame, host, anywhere, 1, anywhere);
    } else if (roll < 840) {
        const engine::Vec2 from = target(glance);
        press(frame, host, from, 4 + chance(30), {static_cast<float>(chance(480)), static_cast<float>(chance(800))});
    } else if (roll < 930) {
        host.back();
        send(frame, "back");
    } else if (roll < 955) {
        host.background();
        send(frame, "background");
        backgroundUntil_ = frame + 5 + chance(150);
    } else if (roll < 965) {
        host.glReset();
        send(frame, "glreset", false);
    } else if (roll < 985) {
        // A paid answer that closes no open purchase: gem packs 1 to 6, carrier items above.
        reportPaid(frame, host, std::to_string(1 + chance(12)), "pay unasked ");
    } else {
        host.answerShare();
        wallet_.noteShare(frame);
        send(frame, "share answered", false);
    }
}

engine::Vec2 Monkey::target(const ScreenGlance& glance) {
    engine::Node* root = engine::Director::getInstance()->getRunningScene();
    // A box takes the finger first, as a modal box does the player's eye.
    if (glance.topBox && chance(10) < 9) root = glance.topBox;
    std::vector<engine::NodeInfo> shown;
    std::vector<int> weights;
    if (root && chance(10) < 9)
        for (engine::NodeInfo& node : engine::describeNodes(root)) {
            const engine::Vec2 centre(node.world.getMidX(), node.world.getMidY());
            if (node.shown != engine::NodeShown::Shown || node.kind == "node" || node.world.size.width <= 0 ||
                centre.x < 0 || centre.x > kWidth || centre.y < 0 || centre.y > kHeight)
                continue;
            // Weights and nodes are filled in step, since the index drawn from the one picks from
            // the other. The weight is taken first because the move empties the node's strings.
            weights.push_back(weightOf(node));
            shown.push_back(std::move(node));
        }
    if (shown.empty()) return {static_cast<float>(chance(480)), static_cast<float>(chance(800))};
    const engine::NodeInfo& node = shown[std::discrete_distribution<size_t>(weights.begin(), weights.end())(rng_)];
    // Somewhere inside it, near the middle.
    const float dx = (static_cast<float>(chance(61)) - 30) / 100 * node.world.size.width;
    // chance(61) - 30 runs from -30 to 30, so the point stays within 30% of the size from the
    // middle: a button 100 wide centred at x 240 is hit between 210 and 270.
    const float dy = (static_cast<float>(chance(61)) - 30) / 100 * node.world.size.height;
    return {node.world.getMidX() + dx, node.world.getMidY() + dy};
}

// Only puts the finger down; the stored gesture makes later frames move and lift it. `frames` has
// to be at least 1, as continueGesture divides by it.
void Monkey::press(long frame, HostControl& host, const engine::Vec2& at, long frames, const engine::Vec2& to) {
    host.touch(Phase::Began, at);
    send(frame, point(frames > 1 && (to.x != at.x || to.y != at.y) ? "drag from" : "down", at.x, at.y));
    gesture_ = {frame, frame + frames, at.x, at.y, to.x, to.y};
}

void Monkey::continueGesture(long frame, HostControl& host) {
    // The position follows from the frame number, not from the last move: a drag from x 100 to 300
    // over frames 50 to 60 is at 200 on frame 55.
    const float t = static_cast<float>(frame - gesture_.start) / static_cast<float>(gesture_.end - gesture_.start);
    const engine::Vec2 at(gesture_.fromX + (gesture_.toX - gesture_.fromX) * t,
                          gesture_.fromY + (gesture_.toY - gesture_.fromY) * t);
    if (frame < gesture_.end) {
        host.touch(Phase::Moved, at);
        return;
    }
    host.touch(Phase::Ended, at);
    send(frame, point("up", at.x, at.y));
    gesture_ = {};
}

void Monkey::afterFrame(long frame) {
    // A new glance is needed, as the frame just run may have changed the scene or its top box.
    const ScreenGlance glance = ScreenGlance::now();
    saves_.check(frame);
    wallet_.check(frame, glance);
    if (backgroundUntil_ < 0) touch_.check(frame, glance);
    trip_.check(frame, glance);
}

}  // namespace host
