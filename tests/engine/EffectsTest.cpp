// Render textures, particle systems and the edit box.
#include <gtest/gtest.h>

#include <cstdlib>

#include "FrameRunner.h"
#include "GLTestContext.h"
#include "TempDir.h"
#include "engine/base/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/RenderTexture.h"
#include "engine/widgets/Scale9Sprite.h"

using namespace engine;
using testsupport::GLTestContext;
using Phase = TouchDispatcher::Phase;

namespace {

using namespace testsupport::colors;

// Gives each test a GL context, a temporary folder with two small pictures and a root node to
// draw. Tests change the tree, call redraw and read single pixels back, so the pictures use plain
// colours that are easy to tell apart.
class EffectsTest : public testsupport::GLTest<40, 40> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // Top half green, bottom half red.
        testsupport::writePng(dir.file("updown.png"), 4, 4, [](int, int y) { return y < 2 ? kGreen : kRed; });
        testsupport::writePng(dir.file("white.png"), 6, 6, [](int, int) { return kWhite; });
        root = RefPtr<Node>(Node::create());
    }
    void TearDown() override {
        // The order matters: the nodes go first, so that they no longer hold textures when the
        // cache is emptied, and both happen before the base fixture tears down.
        root = RefPtr<Node>();
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
    void redraw() {
        // Clears to black first, so a pixel that nothing covers reads as kBlack and not as a
        // leftover of the last drawing.
        GLTestContext::clear(kBlack);
        testsupport::drawTree(root.get());
    }
    // Writes a particle description and returns its path. It emits for 0.5 s, each particle lives
    // 0.2 s, and at most 10 exist at once. Speed 0 with a constant size and opaque white keeps
    // them all on the emitter, so the pixel there is predictable. Extra keys go in just before the
    // closing tags.
    std::string particles(const std::string& extra = "") {
        const std::string path = dir.file("burst.plist");
        testsupport::writeFile(path, R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>maxParticles</key><real>10</real><key>duration</key><real>0.5</real>
<key>particleLifespan</key><real>0.2</real><key>emissionRate</key><real>100</real>
<key>speed</key><real>0</real><key>startParticleSize</key><real>6</real><key>finishParticleSize</key><real>6</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real><key>startColorBlue</key><real>1</real>
<key>startColorAlpha</key><real>1</real><key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
<key>angleVariance</key><real>360</real><key>textureFileName</key><string>white.png</string>)" +
                                         extra + "</dict></plist>");
        return path;
    }

    testsupport::TempDir dir;
    RefPtr<Node> root;
};

}  // namespace

TEST_F(EffectsTest, RenderTextureShowsWhatWasDrawnIntoItUprightAcrossAContextLoss) {
    RenderTexture* target = RenderTexture::create(8, 8);
    ASSERT_NE(target, nullptr);
    RefPtr<Sprite> picture(Sprite::create(dir.file("updown.png")));
    // Nearest-pixel sampling on both textures keeps the colours from blending at the edges, so
    // exact comparisons work.
    picture->getTexture()->setAliasTexParameters();
    target->getTexture()->setAliasTexParameters();
    picture->setPosition(Vec2(4, 4));
    // Draws into the target's texture and not the screen. The 4 x 4 picture is centred at (4, 4)
    // and covers 2 to 6, with blue left around it. With the target placed at 16 to 24, the picture
    // ends up on 18 to 22 of the screen.
    auto paint = [&] {
        target->beginWithClear(0, 0, 1, 1);
        picture->visit(Mat4());
        target->end();
    };
    paint();
    target->setPosition(Vec2(20, 20));  // centred: covers 16..24
    root->addChild(target);
    redraw();
    EXPECT_EQ(pixel(16, 16), kBlue);
    EXPECT_EQ(pixel(19, 21), kGreen);  // the picture's top stays on top
    EXPECT_EQ(pixel(19, 18), kRed);
    EXPECT_EQ(pixel(25, 25), kBlack);

    // Nothing is painted again before the checks, so the contents must have been kept outside the
    // lost context.
    ASSERT_TRUE(GLTestContext::recreate());  // the picture comes back, and the target works again
    redraw();
    EXPECT_EQ(pixel(16, 16), kBlue);
    EXPECT_EQ(pixel(19, 21), kGreen);
    EXPECT_EQ(pixel(19, 18), kRed);
    // Changes the contents without the picture, so that the next loss can tell the latest contents
    // from the first ones.
    target->beginWithClear(1, 0, 0, 1);
    target->end();
    redraw();
    EXPECT_EQ(pixel(19, 21), kRed);
    ASSERT_TRUE(GLTestContext::recreate());  // the latest picture is the one kept
    redraw();
    EXPECT_EQ(pixel(19, 21), kRed);
    // Both the target and the picture's own texture have to work in the new context for this to
    // give the old result.
    paint();
    redraw();
    EXPECT_EQ(pixel(19, 21), kGreen);
    EXPECT_EQ(pixel(16, 16), kBlue);
}

TEST_F(EffectsTest, FiniteParticleSystemEmitsThenRemovesItself) {
    EXPECT_EQ(ParticleSystem::create(dir.file("missing.plist")), nullptr);
    ParticleSystem* system = ParticleSystem::create(particles());
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    EXPECT_FALSE(system->isBlendAdditive());
    system->setAutoRemoveOnFinish(true);
    system->setPosition(Vec2(20, 20));
    root->addChild(system);

    srand48(7);
    // The first number that seed 7 gives. After seeding again, the same number must still come
    // next; had the particles drawn from this generator, the sequence would have moved on.
    const long expected = lrand48();
    srand48(7);
    for (int i = 0; i < 10; ++i) system->update(1.f / 56);
    EXPECT_EQ(lrand48(), expected);  // the game's random sequence is untouched
    EXPECT_GT(system->getParticleCount(), 0u);
    // 10 updates make 0.18 s. At 100 a second that is room for about 17 particles, so the limit of
    // 10 is what holds them back.
    EXPECT_LE(system->getParticleCount(), 10u);
    redraw();
    EXPECT_EQ(pixel(20, 20), kWhite);
    // Brings the total to 50 updates, 0.89 s. That is past 0.5 s of emission plus 0.2 s of life,
    // so the last particle is gone and the system has left its parent.
    for (int i = 0; i < 40; ++i) system->update(1.f / 56);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

namespace {

// Turns each delegate call into a short text, so that kind, order and content are compared as one
// list.
class Log : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("text " + text); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(EffectsTest, EditBoxTakesTheKeyboardOnATapAndKeepsItsLimit) {
    testsupport::FrameRunner frames;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // The scene comes on stage only with a frame, and the box needs a running scene to get its
    // taps.
    frames.run();
    // Without a background sprite no box is made.
    EXPECT_EQ(EditBox::create(Size(300, 40), nullptr), nullptr);
    EditBox* box = EditBox::create(Size(300, 40), Scale9Sprite::create(dir.file("white.png")));
    ASSERT_NE(box, nullptr);
    Log log;
    box->setDelegate(&log);
    box->setMaxLength(4);
    box->setPlaceHolder("\xe7\x82\xb9\xe5\x87\xbb\xe8\xbe\x93\xe5\x85\xa5");
    box->setPosition(Vec2(240, 400));
    scene->addChild(box);
    frames.run();
    EXPECT_EQ(box->getLabel()->getString(), box->getPlaceHolder());

    frames.tap(240, 600);  // outside
    EXPECT_FALSE(box->isEditing());
    frames.tap(240, 400);
    ASSERT_TRUE(box->isEditing());
    // Five bytes but three characters: a, b and one UTF-8 character of three bytes.
    IMEDispatcher::getInstance()->dispatchInsertText("ab\xe4\xbd\xa0", 5);
    IMEDispatcher::getInstance()->dispatchInsertText("cdef", 4);
    // The limit of 4 counts characters, not bytes, so of "cdef" only the c fits. The literal is
    // split because a c right after \xa0 would be read as another hex digit.
    EXPECT_EQ(box->getText(),
              "ab\xe4\xbd\xa0"
              "c");
    IMEDispatcher::getInstance()->dispatchDeleteBackward();
    box->setInputFlag(EditBoxInputFlag::Password);
    // One star per character, not per byte: three are left after the deletion.
    EXPECT_EQ(box->getLabel()->getString(), "***");
    // A line break is not inserted; it ends the editing, and the delegate hears "end" before
    // "return".
    IMEDispatcher::getInstance()->dispatchInsertText("\n", 1);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin", "text ab\xe4\xbd\xa0",
                                                    "text ab\xe4\xbd\xa0"
                                                    "c",
                                                    "text ab\xe4\xbd\xa0", "end", "return"}));
    // The box belongs to the scene and lives longer than the local log, so it must let go of the
    // pointer here.
    box->setDelegate(nullptr);
}
