// Building named frame animations from the sprite-frame cache and running them whole or split.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FrameRunner.h"
#include "GLTestContext.h"
#include "QKAnimation.h"
#include "QKSprite.h"
#include "TempDir.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace engine;

namespace {

// Counts the callbacks of a run and the frame the sprite showed at each.
class Calls : public Ref {
public:
    // Both callbacks get the Calls object itself as their data, so record can check that the
    // argument arrived.
    void mid(Node*, void* data) { record("mid", data); }
    void end(Node*, void* data) { record("end", data); }
    // Notes the callback's name, with a "?" added if the data is not this object. Wrong data thus
    // shows up as "end?" in the compared list.
    void record(const char* what, void* data) { seen.push_back(std::string(what) + (data == this ? "" : "?")); }
    std::vector<std::string> seen;
};

// Frames "<prefix>_0000.png" ... of one pixel each, cut from an 8 × 1 strip.
class AnimationTest : public testsupport::GLTest<8, 8> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        testsupport::writePng(dir.file("strip.png"), 8, 1, [](int x, int) { return Color4B(x * 30, 0, 0, 255); });
        texture = TextureCache::getInstance()->addImage(dir.file("strip.png"));
        sprite = RefPtr<QKSprite>(new QKSprite());
        sprite->release();
        calls = RefPtr<Calls>(new Calls());
        calls->release();
    }
    void TearDown() override {
        // The sprite goes before the frames and textures it shows, and all of them go before the
        // base TearDown, while the GL context is still there to free textures.
        sprite = RefPtr<QKSprite>();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
    // Registers the frames 0 to count - 1 and leaves out the one numbered missing; the default -1
    // leaves out none. Frame i is cut at x = i, which lets shows() read the frame number from the
    // sprite.
    void addFrames(const std::string& prefix, int count, int missing = -1) {
        for (int i = 0; i < count; ++i) {
            if (i == missing) continue;
            char name[64];
            std::snprintf(name, sizeof name, "%s_%04d.png", prefix.c_str(), i);
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::createWithTexture(texture, Rect(float(i), 0, 1, 1)), name);
        }
    }
    // Depends on addFrames placing frame i at x = i. It says nothing about frames registered in
    // another way.
    bool shows(int frame) const { return sprite->getTextureRect().origin.x == float(frame); }

    testsupport::TempDir dir;
    // Not retained here. The texture cache keeps it until TearDown.
    Texture2D* texture = nullptr;
    RefPtr<QKSprite> sprite;
    RefPtr<Calls> calls;
};

}  // namespace

TEST_F(AnimationTest, BuildingSkipsMissingFramesAndReplacesByName) {
    addFrames("boster_1", 8, 3);
    // Asks for eight frames from number 0 on. Number 3 is not in the cache and is skipped without
    // failing the rest, which leaves 7.
    sprite->createAnimation(1, "boster_1", "boster_1", 8, 0, 0.05f);
    QKAnimation* animation = sprite->getAnimationByName("boster_1");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->frameCount(), 7);
    EXPECT_FLOAT_EQ(animation->getAnimation()->getDelayPerUnit(), 0.05f);

    // The name decides what is replaced, not the id. The animation under id 1 goes away and the
    // new one is found under id 2.
    sprite->createAnimation(2, "boster_1", "boster_1", 2, 4, 0.1f);  // frames 4 and 5
    EXPECT_EQ(sprite->animationCount(), 1u);
    EXPECT_EQ(sprite->getAnimationByName("boster_1")->frameCount(), 2);
    EXPECT_EQ(sprite->getAnimationByID(1), nullptr);

    // Ids need not be unique, unlike names. This adds a second animation with id 2, and a lookup
    // by id returns the first it meets.
    sprite->createAnimation(2, "other", "boster_1", 1, 0, 0.1f);
    EXPECT_EQ(sprite->getAnimationByID(2)->getName(), "boster_1");  // the earlier of a shared id
    EXPECT_EQ(sprite->getAnimationByName("missing"), nullptr);

    int numbers[] = {7, 3, 0};
    sprite->createAnimationByArray(3, "picked", "boster_1", 3, numbers, 0.1f);
    EXPECT_EQ(sprite->getAnimationByName("picked")->frameCount(), 2);  // 3 is missing
}

TEST_F(AnimationTest, FrameNumbersArePaddedToFourPlacesSignIncluded) {
    // The sign takes up one of the four places, as with %04d: -3 becomes -003. A number that needs
    // more room, such as 12345, is written in full.
    const std::vector<std::pair<int, const char*>> names = {
        {0, "n_0000.png"}, {42, "n_0042.png"}, {12345, "n_12345.png"}, {-3, "n_-003.png"}, {-1234, "n_-1234.png"}};
    std::vector<int> numbers;
    for (size_t i = 0; i < names.size(); ++i) {
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(texture, Rect(float(i), 0, 1, 1)), names[i].second);
        numbers.push_back(names[i].first);
    }
    sprite->createAnimationByArray(1, "numbered", "n", static_cast<int>(numbers.size()), numbers.data(), 0.1f);
    QKAnimation* animation = sprite->getAnimationByName("numbered");
    ASSERT_EQ(animation->frameCount(), static_cast<int>(names.size()));
    // Compares with the cached frame by address, so a wrongly built name cannot pass by finding a
    // frame that merely looks alike.
    for (int i = 0; i < animation->frameCount(); ++i)
        EXPECT_EQ(animation->getFrame(i)->getSpriteFrame(),
                  SpriteFrameCache::getInstance()->spriteFrameByName(names[static_cast<size_t>(i)].second))
            << names[static_cast<size_t>(i)].second;
}

TEST_F(AnimationTest, PartsShareFramesAndFramesOutsideAreNull) {
    addFrames("a", 4);
    sprite->createAnimation(1, "a", "a", 4, 0, 0.1f);
    QKAnimation* animation = sprite->getAnimationByName("a");
    // The part starts at frame 1 and holds the same frame objects as the whole animation, so a
    // change to a frame would show in both.
    Animation* part = animation->getAnimation(1, 2);
    ASSERT_EQ(part->getFrames().size(), 2u);
    EXPECT_EQ(part->getFrames()[0].get(), animation->getFrame(1));
    EXPECT_EQ(animation->getFrame(-1), nullptr);
    EXPECT_EQ(animation->getFrame(4), nullptr);
    // Sets the loop count on the animation itself and returns it, so runs started later are
    // affected as well.
    EXPECT_EQ(animation->getAnimationRepeat(3)->getLoops(), 3u);
    EXPECT_EQ(animation->getAnimation()->getLoops(), 3u);  // the animation itself changed
}

// One way to run an animation of eight frames: where to split it, whether the middle callback gets
// a target, and whether the first frame is appended. The rest is the expected callbacks and the
// frame left showing.
struct SplitCase {
    const char* name;
    int split;
    bool midTarget;
    bool append;
    std::vector<std::string> callbacks;
    int lastFrame;
};

class AnimationSplit : public AnimationTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(AnimationSplit, RunsWholeOrInTwoParts) {
    const SplitCase c = GetParam();
    testsupport::FrameRunner runner;
    addFrames("crab_101", 8);
    sprite->createAnimation(1, "crab", "crab_101", 8, 0, 0.1f);
    sprite->runAnimationByName("crab", true, false, false, c.append, c.split, static_cast<SEL_CallFuncND>(&Calls::mid),
                               calls.get(), c.midTarget ? calls.get() : nullptr,
                               static_cast<SEL_CallFuncND>(&Calls::end), calls.get(), calls.get());
    // Long enough for eight frames of 0.1 s, so the checks below see a finished run with no action
    // left.
    runner.run(50);
    EXPECT_EQ(calls->seen, c.callbacks);
    EXPECT_TRUE(shows(c.lastFrame));
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

// Splitting takes a split frame before the last one and a target for the middle callback. Split 3
// of frames 0 to 7 qualifies, while 7 and -1 do not. Without a split the append flag has no effect
// either: those cases end on frame 7, even where it is set.
INSTANTIATE_TEST_SUITE_P(QKSprite, AnimationSplit,
                         ::testing::Values(SplitCase{"Split", 3, true, false, {"mid", "end"}, 7},
                                           SplitCase{"SplitAppendingTheFirstFrame", 3, true, true, {"mid", "end"}, 0},
                                           SplitCase{"AtTheLastFrameNoSplit", 7, true, true, {"end"}, 7},
                                           SplitCase{"NegativeNoSplit", -1, true, false, {"end"}, 7},
                                           SplitCase{"MidWithoutTargetNoSplit", 3, false, true, {"end"}, 7}),
                         [](const ::testing::TestParamInfo<SplitCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(AnimationTest, UnknownNamesDoNothingAndForeverKeepsRunning) {
    testsupport::FrameRunner runner;
    addFrames("b", 2);
    sprite->createAnimation(1, "b", "b", 2, 0, 0.1f);
    sprite->runAnimationByName("none");
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    // The end callback comes after each loop and not just once, and the action goes on running
    // afterwards.
    sprite->runAnimationByName("b", false, false, true, false, -1, nullptr, nullptr, nullptr,
                               static_cast<SEL_CallFuncND>(&Calls::end), calls.get(), calls.get());
    runner.run(40);  // 0.71 s: three loops of 0.2 s ended
    EXPECT_EQ(calls->seen.size(), 3u);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
}

// A run without callbacks started again, as an idle loop is after every hit, plays as a new
// one: from its first frame, with the flips asked now and the animation's length now.
TEST_F(AnimationTest, ARunStartedAgainPlaysAsANewOne) {
    testsupport::FrameRunner runner;
    addFrames("a", 4);
    sprite->createAnimation(1, "a", "a", 4, 0, 0.1f);
    // Starts a run with no callbacks at all. The flips and the forever flag are the parts that
    // change from one call to the next.
    auto play = [&](bool flipX, bool forever) {
        sprite->runAnimationByName("a", flipX, false, forever, false, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr);
    };
    play(true, true);
    runner.run(12);  // 0.21 s
    // At 0.21 s with 0.1 s a frame the third frame is showing, which is number 2.
    EXPECT_TRUE(shows(2));
    // Clears the endless run before the same animation is started again, so the two do not run
    // side by side.
    sprite->stopAllActions();
    play(true, true);
    runner.run(1);
    EXPECT_TRUE(shows(0));
    EXPECT_TRUE(sprite->isFlipX());
    sprite->stopAllActions();
    // Differs from the run before in both flip and length. Anything kept from that run would leave
    // the sprite flipped or the action still going.
    play(false, false);
    runner.run(30);  // 0.54 s: the run of 0.4 s is over
    EXPECT_TRUE(shows(3));
    EXPECT_FALSE(sprite->isFlipX());
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    play(false, false);  // the finished run once more
    runner.run(1);
    EXPECT_TRUE(shows(0));
    runner.run(30);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    // Two loops of four frames at 0.1 s make 0.8 s. After 30 frames, about 0.54 s, the run must
    // still be going, and 20 more frames take it past its end.
    sprite->getAnimationByName("a")->getAnimationRepeat(2);  // 0.8 s from now on
    play(false, false);
    runner.run(30);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    runner.run(20);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_TRUE(shows(3));
}

// A run with an end call started again calls again, each time the callee asked for then; the
// run kept for that lets go of its callee with the tree, so a parent its sprite calls is freed.
TEST_F(AnimationTest, ARunWithACallStartedAgainCallsAgainAndLetsGoOfItsCalleeWithTheTree) {
    testsupport::FrameRunner runner;
    addFrames("a", 2);
    sprite->createAnimation(1, "a", "a", 2, 0, 0.1f);
    RefPtr<Calls> other(new Calls());
    other->release();
    // Passes the callee as the data too, which is what record() compares with.
    auto play = [&](QKSprite* target, Ref* callee, SEL_CallFuncND call) {
        target->runAnimationByName("a", false, false, false, false, -1, nullptr, nullptr, nullptr, call, callee,
                                   callee);
    };
    const auto end = static_cast<SEL_CallFuncND>(&Calls::end);
    play(sprite.get(), calls.get(), end);
    runner.run(15);  // 0.27 s: the run of 0.2 s is over
    play(sprite.get(), calls.get(), end);
    runner.run(15);
    // Same animation and same callback, but another callee. It must get this one call, and the
    // first callee must stay at two.
    play(sprite.get(), other.get(), end);
    runner.run(15);
    EXPECT_EQ(calls->seen, (std::vector<std::string>{"end", "end"}));
    EXPECT_EQ(other->seen, (std::vector<std::string>{"end"}));

    // Sets a flag outside itself when destroyed, so the test can tell that it was freed without
    // touching the dead object.
    struct Parent : Node {
        explicit Parent(bool* flag) : freed(flag) {}
        ~Parent() override { *freed = true; }
        void ended(Node*, void*) { ++ends; }
        bool* freed;
        int ends = 0;
    };
    bool freed = false;
    {
        RefPtr<Node> root(Node::create());
        auto* parent = new Parent(&freed);
        root->addChild(parent);
        // Gives up the reference from new, so the root is left as the owner. The sprite below is
        // handed to its parent in the same way.
        parent->release();
        auto* body = new QKSprite();
        parent->addChild(body);
        body->release();
        body->createAnimation(1, "a", "a", 2, 0, 0.1f);
        // The sprite calls its own parent. If the run kept for replay still held the callee after
        // the removal, parent, sprite and run would keep one another alive and the flag would stay
        // false.
        play(body, parent, static_cast<SEL_CallFuncND>(&Parent::ended));
        runner.run(15);
        EXPECT_EQ(parent->ends, 1);
        // Removes the parent with cleanup, which is where the sprite below it has to let go of the
        // callee. The root holds nothing of the parent after this.
        parent->removeFromParentAndCleanup(true);
    }
    EXPECT_TRUE(freed);
}
