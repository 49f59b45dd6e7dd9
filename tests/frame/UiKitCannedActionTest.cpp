// End states of the canned node animations, and the scale they set at the call.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FrameRunner.h"
#include "ScaleAnim.h"
#include "SpAnim.h"
#include "engine/base/RGBAProtocol.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// A bare node that stores colour and opacity itself, so that fades and tints have a target and the
// test can read back exactly what they wrote.
class Tinted : public Node, public RGBAProtocol {
public:
    static Tinted* create() { return createObject<Tinted>(); }
    void setColor(const Color3B& c) override { colour = c; }
    const Color3B& getColor() const override { return colour; }
    void setOpacity(uint8_t o) override { opacity = o; }
    uint8_t getOpacity() const override { return opacity; }
    Color3B colour;
    uint8_t opacity = 255;
};

// NaN cannot be a real scale, so it can mark a case. It compares unequal even to itself, which is
// why the test asks isnan instead of using ==.
constexpr float kUnset = NAN;

// One animation and the state it must leave. The last four fields describe the node after the
// whole run, while scaleAtCall describes it before a single frame has passed.
struct CannedCase {
    const char* name;
    std::function<void(Node*)> start;
    float seconds;      // enough for the whole animation
    float scaleAtCall;  // kUnset: the call leaves the scale alone
    float scale;
    Vec2 position;
    float rotation;
    int opacity;
};

class CannedActions : public ::testing::TestWithParam<CannedCase> {};

// Neither coordinate is zero and the two differ, so a move to a fixed point, a move by an offset
// and a swapped axis give different results.
const Vec2 kStart(100, 200);

}  // namespace

TEST_P(CannedActions, EndState) {
    const CannedCase c = GetParam();
    testsupport::FrameRunner runner;
    RefPtr<Tinted> node = Tinted::create();
    node->setPosition(kStart);
    // A start scale of 1.5 is neither 0 nor 1, the usual end values. A case that ends at 1.5
    // therefore shows that its animation left the scale alone.
    node->setScale(1.5f);
    c.start(node.get());
    // Checked before the runner moves, so this sees only what the call itself sets. An animation
    // that put its first scale in an action would still show 1.5 here.
    if (std::isnan(c.scaleAtCall))
        EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
    else
        EXPECT_FLOAT_EQ(node->getScale(), c.scaleAtCall);
    // Frames last 1/56 s. For openWin, 0.4 * 56 = 22.4 rounds up to 23, and two spare frames make
    // 25. A case whose seconds are too short fails on the running actions below.
    runner.run(static_cast<int>(std::ceil(c.seconds * 56)) + 2);
    // A finite animation must leave no action behind, so endless ones cannot be listed in the
    // table; runRotat is passed false there for that reason.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getScale(), c.scale, 1e-4);
    EXPECT_NEAR(node->getPositionX(), c.position.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), c.position.y, 1e-3);
    EXPECT_NEAR(node->getRotation(), c.rotation, 1e-3);
    EXPECT_EQ(node->opacity, c.opacity);
}

// Each row starts from position (100, 200), scale 1.5, rotation 0 and full opacity, so a value
// that differs from these is the animation's own work. For example, FlyToRight ends 140 to the
// right and sharkStart 11.25 to the left. A new row needs a name made of letters, digits or
// underscores, because the name becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    SpAnim, CannedActions,
    ::testing::Values(
        CannedCase{"openWin", SpAnim::openWin, 0.4f, 0, 1, kStart, 0, 255},
        CannedCase{"closeWin", SpAnim::closeWin, 0.2f, 0, 0, kStart, 0, 255},
        CannedCase{"popType1", SpAnim::popType1, 0.9f, 0, 1, kStart, 0, 255},
        CannedCase{"popType2", SpAnim::popType2, 1, kUnset, 1.5f, kStart, 0, 30},
        CannedCase{"popType4", [](Node* n) { SpAnim::popType4(n, 0.1f); }, 0.3f, 0, 0, kStart, 0, 255},
        CannedCase{"popType5", [](Node* n) { SpAnim::popType5(n, 0.1f); }, 2.7f, 0, 1, kStart, 0, 0},
        CannedCase{"popType6", [](Node* n) { SpAnim::popType6(n, 0.1f); }, 5.2f, 0, 1, Vec2(100, 900), 0, 255},
        CannedCase{"popType7", [](Node* n) { SpAnim::popType7(n, 0.1f); }, 1.6f, kUnset, 1.5f, Vec2(-150, 200), 0, 255},
        CannedCase{"runFastShan", [](Node* n) { SpAnim::runFastShan(n, 0.1f); }, 0.45f, 0, 1, kStart, 0, 255},
        CannedCase{"FlyToRight", [](Node* n) { SpAnim::FlyToRight(n, 0.1f); }, 0.6f, kUnset, 1.5f, Vec2(240, 200), 0,
                   255},
        CannedCase{"sharkStart", SpAnim::sharkStart, 0.02f, kUnset, 1.5f, Vec2(88.75f, 200), 0, 255},
        CannedCase{"clearScreen", SpAnim::clearScreen, 0.22f, kUnset, 20, Vec2(100, 1600), 0, 255},
        CannedCase{"runRotat", [](Node* n) { SpAnim::runRotat(n, 0.1f, 180, 0.25f, false); }, 0.35f, kUnset, 1.5f,
                   kStart, 180, 255},
        CannedCase{"runBigToCom", [](Node* n) { SpAnim::runBigToCom(n, 0.25f, 0.1f); }, 0.35f, 3.5f, 1, kStart, 0, 255},
        CannedCase{"runComToBig", [](Node* n) { SpAnim::runComToBig(n, 0.25f, 0.1f); }, 0.35f, kUnset, 2, kStart, 0,
                   255},
        CannedCase{"runFadeIn", [](Node* n) { SpAnim::runFadeIn(n, 0.2f, 0.1f); }, 0.3f, kUnset, 1.5f, kStart, 0, 255},
        CannedCase{"runFadeOut", [](Node* n) { SpAnim::runFadeOut(n, 0.25f, 0.25f); }, 0.5f, kUnset, 1.5f, kStart, 0,
                   0},
        CannedCase{"spDDHuang", SpAnim::spDDHuang, 0.3f, kUnset, 1.5f, kStart, 0, 255},
        CannedCase{"spBigSmall", [](Node* n) { SpAnim::spBigSmall(n, false); }, 0.1f, kUnset, 0.8f, kStart, 0, 255},
        CannedCase{"spSoBig", SpAnim::spSoBig, 0.3f, kUnset, 20, kStart, 0, 255},
        CannedCase{"ScaleAnim", [](Node* n) { ScaleAnim::run(n, 0.5f); }, 0.9f, 0, 0, kStart, 0, 255}),
    [](const ::testing::TestParamInfo<CannedCase>& param) { return std::string(param.param.name); });

// Covers what the table cannot: an animation started again on the same node, and one that never
// ends.
TEST(SpAnim, ShakesAddUpAndForeverRotationsRepeatTheirPause) {
    testsupport::FrameRunner runner;
    RefPtr<Node> node = Node::create();
    node->setPosition(kStart);
    SpAnim::sharkStart(node.get());
    runner.run(3);
    SpAnim::sharkStart(node.get());
    runner.run(3);
    // Each shake ends 11.25 left of where it began and does not return to the start, so two of
    // them leave x at 100 - 22.5 = 77.5.
    EXPECT_NEAR(node->getPositionX(), 100 - 2 * 11.25f, 1e-3);

    RefPtr<Node> turner = Node::create();
    // One cycle is a 0.25 s pause and then a 0.1 s turn, 0.35 s in all. The first turn ends at
    // 0.35 s, the second pause at 0.6 s and the second turn at 0.7 s. The three checks fall
    // between these times, so a loop that repeated the turn without its pause would already be
    // past 180 at the second check.
    SpAnim::runRotat(turner.get(), 0.1f, 180, 0.25f, true);
    runner.run(21);  // 0.375 s: the first turn is done
    EXPECT_NEAR(turner->getRotation(), 180, 1e-3);
    runner.run(12);  // 0.589 s: still pausing
    EXPECT_NEAR(turner->getRotation(), 180, 1e-3);
    runner.run(8);  // 0.732 s: the second turn is done
    // The angle keeps growing from turn to turn and is not wrapped back to 0 after a full circle.
    EXPECT_NEAR(turner->getRotation(), 360, 1e-3);
}

TEST(SpAnim, ButtonsGetTheGameBounce) {
    RefPtr<MenuItem> item = MenuItem::create(nullptr, nullptr);
    SpAnim::setScaleParam(item.get());
    EXPECT_TRUE(item->pressScale().enabled);
    EXPECT_FLOAT_EQ(item->pressScale().duration, 0.2f);
    EXPECT_FLOAT_EQ(item->pressScale().peak, 1.7f);
    EXPECT_FLOAT_EQ(item->pressScale().riseFraction, 0.5f);
}
