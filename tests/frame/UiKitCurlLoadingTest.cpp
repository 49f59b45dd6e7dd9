// The unused full-screen busy layer: its spinner and its touch wall.
#include <gtest/gtest.h>

#include <string>

#include "CurlLoadingLayer.h"
#include "FrameRunner.h"
#include "GLTestContext.h"
#include "QKAnimation.h"
#include "QKSprite.h"
#include "TempDir.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {

// Claims every touch behind the busy layer, and counts them.
class Behind : public Layer {
public:
    static Behind* create() { return createObject<Behind>(); }
    // The high number places this layer after the busy one in the touch order, and the last
    // argument makes it swallow what it claims.
    void registerWithTouchDispatcher() override {
        Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 20000, true);
    }
    bool touchBegan(Touch*) override { return ++touches, true; }
    int touches = 0;
};

// The drawing surface is only 8 by 8 pixels, since the test reads sizes, actions and touches and
// never looks at pixels.
class CurlLoadingTest : public testsupport::GLTest<8, 8> {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // Stands in for the spinner's sheet: 34 pixels in a row, one white pixel for each frame of
        // the animation.
        testsupport::writePng(dir.file("carb_loading.png"), 34, 1,
                              [](int, int) { return Color4B(255, 255, 255, 255); });
        std::string frames;
        for (int i = 0; i < 34; ++i) {
            char entry[160];
            // Frame i is the single pixel at x = i, named with four digits, from 0000 to 0033. The
            // longest entry is 92 characters, which fits the buffer with room to spare.
            std::snprintf(
                entry, sizeof entry,
                "<key>carb_loading_%04d.png</key><dict><key>frame</key><string>{{%d,0},{1,1}}</string></dict>", i, i);
            frames += entry;
        }
        testsupport::writeFile(
            dir.file("carb_loading.plist"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
                "</dict></dict></plist>");
        savedPaths = FileUtils::getInstance()->getSearchPaths();
        // Put at the front of the search order, so these small files are found before any others
        // of the same name.
        FileUtils::getInstance()->addSearchPath(dir.path(), true);
    }
    void TearDown() override {
        // The paths are restored and both caches emptied before the base class tears down, so that
        // no later test finds this sheet under the same names.
        FileUtils::getInstance()->setSearchPaths(savedPaths);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
    testsupport::TempDir dir;
    std::vector<std::string> savedPaths;
};

}  // namespace

TEST_F(CurlLoadingTest, SpinsForeverAndSwallowsEveryTouchOnceTouchIsOn) {
    testsupport::FrameRunner runner;
    RefPtr<Scene> scene(Scene::create());
    Director::getInstance()->runWithScene(scene.get());
    Behind* behind = Behind::create();
    behind->setTouchEnabled(true);
    scene->addChild(behind);
    CurlLoadingLayer* busy = CurlLoadingLayer::create();
    ASSERT_NE(busy, nullptr);
    scene->addChild(busy);
    runner.run();

    EXPECT_EQ(busy->getContentSize(), Size(480, 800));
    ASSERT_EQ(busy->getChildrenCount(), 1u);
    auto* spinner = dynamic_cast<QKSprite*>(busy->getChildren()[0].get());
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getPosition(), Vec2(240, 400));
    EXPECT_EQ(spinner->getAnimationByID(331)->frameCount(), 34);
    // After four seconds there is still exactly one action: the spin has neither run out nor been
    // started a second time on top of itself.
    runner.run(56 * 4);
    EXPECT_EQ(spinner->numberOfRunningActions(), 1u);

    // This first tap proves that the layer behind can be reached at all; without it, the unchanged
    // count at the end would prove nothing.
    runner.tap(10, 10);
    EXPECT_EQ(behind->touches, 1);  // its touch is off: nothing in the way
    busy->setTouchEnabled(true);
    runner.tap(10, 10);
    // With the tap before it, this covers two opposite corners of the 480 by 800 layer, so the
    // wall must span the screen and not just the spinner.
    runner.tap(470, 790);
    EXPECT_EQ(behind->touches, 1);
}
