// The way home over a scripted screen, frame by frame: a run's honor chain may take its
// time, box after box, and a run's HUD buttons their time to come on, while a box that never
// closes, boxes that never stop coming, buttons that never come on and a screen with nothing
// to close are still caught; a box still coming up is waited for.
#include <gtest/gtest.h>

#include <vector>

#include "GameDataFixture.h"
#include "GrowthWatch.h"
#include "HomeTrip.h"
#include "HostControl.h"
#include "ScreenGlance.h"
#include "ViolationLog.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kBattle = 3, kHall = 5, kHeroes = 9, kResult = 10;

// What the screen shows: nothing to act on but the way-home buttons, an alert box, an award
// box, or a run whose HUD buttons are still coming on (nothing takes the pause button).
enum class Shown { Nothing, Alert, Award, HudWaking };

// Says yes to every tap and keeps what was tapped.
class TapRecorder : public host::HostControl {
public:
    void touch(engine::TouchDispatcher::Phase, const engine::Vec2&) override {}
    bool tapNode(const engine::NodeQuery&, int, std::string&) override { return ++taps, true; }
    void back() override { ++backs; }
    void background() override {}
    void foreground() override {}
    void glReset() override {}
    int taps = 0, backs = 0;
};

struct Stretch {
    int scene;
    Shown shown;
    long frames;
};

struct Trip {
    const char* name;
    std::vector<Stretch> screen;
    bool caught;
};

void PrintTo(const Trip& trip, std::ostream* out) { *out << trip.name; }

// Awards of the small tables' record and best-run lists (3 and 1), each with its confirmation.
std::vector<Stretch> honorChain(int awards, long framesEach) {
    std::vector<Stretch> chain;
    for (int i = 0; i < awards; ++i) {
        chain.push_back({kBattle, Shown::Award, framesEach});
        chain.push_back({kBattle, Shown::Alert, framesEach});
    }
    return chain;
}

std::vector<Stretch> operator+(std::vector<Stretch> a, const std::vector<Stretch>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class HomeTripCheck : public ::testing::TestWithParam<Trip> {};

TEST_P(HomeTripCheck, AllowsTheBoxesThatCloseAndCatchesWhatNeverEnds) {
    ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig()));
    host::ViolationLog log;
    host::GrowthWatch growth(log);
    host::HomeTrip trip(log, growth);
    TapRecorder host;
    long frame = 0;
    trip.begin(frame);
    for (const Stretch& stretch : GetParam().screen) {
        const engine::RefPtr<engine::Node> box(engine::Node::create());  // each stretch its own box
        for (long i = 0; i < stretch.frames && trip.active(); ++i) {
            host::ScreenGlance glance;
            glance.scene = stretch.scene;
            glance.topBox = stretch.shown == Shown::Alert ? box.get() : nullptr;
            glance.layered = glance.topBox != nullptr;
            glance.awardBox = stretch.shown == Shown::Award ? box.get() : nullptr;
            glance.hudWaking = stretch.shown == Shown::HudWaking;
            trip.step(frame, host, glance);
            trip.check(++frame, glance);
        }
    }
    EXPECT_FALSE(trip.active()) << "the trip ended, at the hall or caught";
    EXPECT_EQ(!log.empty(), GetParam().caught) << log.list().toStyledString();
}

const std::vector<Stretch> kPauseMenu = {{kBattle, Shown::Nothing, 30}};
const std::vector<Stretch> kResultToHall = {{kResult, Shown::Nothing, 40}, {kHall, Shown::Nothing, 1}};
// A downed hero until the next one flies: 2.5 s, the 1.15 s revive, 1 s more.
const std::vector<Stretch> kNextHeroComing = {{kBattle, Shown::HudWaking, 260}};

INSTANTIATE_TEST_SUITE_P(
    Trips, HomeTripCheck,
    ::testing::Values(Trip{"every award of a run claimed and confirmed", kPauseMenu + honorChain(4, 40) + kResultToHall,
                           false},
                      Trip{"alert boxes closed on a screen",
                           std::vector<Stretch>(5, {kHeroes, Shown::Alert, 50}) + kResultToHall, false},
                      Trip{"an alert box that never closes", {{kHeroes, Shown::Alert, 600}}, true},
                      Trip{"an award box that never closes",
                           kPauseMenu + honorChain(1, 40) + std::vector<Stretch>{{kBattle, Shown::Award, 600}}, true},
                      Trip{"boxes that never stop coming", kPauseMenu + honorChain(20, 40), true},
                      Trip{"nothing on screen to close", {{kHeroes, Shown::Nothing, 600}}, true},
                      Trip{"a downed hero waiting for the next one", kNextHeroComing + kPauseMenu + kResultToHall,
                           false},
                      Trip{"HUD buttons that never come on", {{kBattle, Shown::HudWaking, 1200}}, true}),
    [](const ::testing::TestParamInfo<Trip>& param) {
        std::string name = param.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace


// A box still zooming in is left alone until it has come up: its buttons are not where they
// will be, and a tap at them lands on the screen behind the box.
TEST(HomeTripStep, WaitsForABoxToComeUpBeforeTappingItsButtons) {
    ASSERT_TRUE(testsupport::loadConfig(testsupport::smallConfig()));
    host::ViolationLog log;
    host::GrowthWatch growth(log);
    host::HomeTrip trip(log, growth);
    TapRecorder host;
    const engine::RefPtr<engine::Node> box(engine::Node::create());
    host::ScreenGlance glance;
    glance.scene = kHeroes;
    glance.topBox = box.get();
    glance.layered = true;
    trip.begin(0);
    long frame = 0;
    for (float scale : {0.0f, 0.4f, 1.2f}) {
        box->setScale(scale);
        frame += 100;
        EXPECT_EQ(trip.step(frame, host, glance), "") << "scale " << scale;
    }
    EXPECT_EQ(host.taps + host.backs, 0);
    box->setScale(1.0f);
    EXPECT_EQ(trip.step(frame + 100, host, glance), "tapimage btn_close");
    EXPECT_EQ(host.taps, 1);
}
