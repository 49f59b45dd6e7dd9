// Scene switching by id: the first switch, the menu music, the same id, an id without a
// scene, the id current before the build, touch turned back on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "BaseLayer.h"
#include "BaseScene.h"
#include "LoadingCommand.h"
#include "SceneFactory.h"
#include "SceneManager.h"
#include "ScreenScene.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

using testing::ElementsAre;

// SetUp does not launch here. The tests call launch() themselves, so the first one can look at the
// state right after it, before further frames have run.
class SceneManagerTest : public AppFixture {
protected:
    SceneManager* scenes() { return Singleton<SceneManager>::GetInstance(); }
    // Counts the log lines that begin with "play_music". rfind with position 0 can match at index
    // 0 alone, so it works as a prefix test: "play_music a.mp3 loop" adds 1, "pause_music" adds 0.
    static int musicStarts(const std::vector<std::string>& lines) {
        int n = 0;
        for (const std::string& line : lines) n += line.rfind("play_music", 0) == 0;
        return n;
    }
};

TEST_F(SceneManagerTest, FirstSwitchLoadsTheFirstSheetsAndPlaysNoMusic) {
    ASSERT_TRUE(launch());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* frame : {"btn_s_0004.png", "btn_s_star.png", "saoguang_0035.png", "tips_bot_r.png"})
        EXPECT_NE(frames->spriteFrameByName(frame), nullptr) << frame;
    EXPECT_EQ(frames->spriteFrameByName("prop_5_0000.png"), nullptr) << "the hall's sheets come later";
    EXPECT_FALSE(scenes()->menuMusicStarted);
    runFrames(3);
    EXPECT_EQ(musicStarts(audio.lines()), 0) << "the loading screen is silent";
}

TEST_F(SceneManagerTest, TheHallStartsMenuMusicOnceForTheProcess) {
    ASSERT_TRUE(launch());
    // A result above 0 is taken as having reached the hall. It is asserted because the checks
    // below make no sense in another scene.
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    EXPECT_TRUE(scenes()->menuMusicStarted);
    // ElementsAre wants exactly one line, so this also shows that nothing else was logged on the
    // way to the hall.
    EXPECT_THAT(audio.lines(), ElementsAre(testing::EndsWith("/background2.mp3 loop")));
    // Leaves the hall and enters it again. The second visit must not add a start to the log.
    scenes()->goToScene(kSceneShop);
    scenes()->goToScene(kSceneHall);
    runFrames(2);
    EXPECT_EQ(musicStarts(audio.lines()), 1);
}

TEST_F(SceneManagerTest, AskingForTheCurrentIdRebuildsNothing) {
    ASSERT_TRUE(launch());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    scenes()->goToScene(kSceneShop);
    engine::Scene* shop = SceneManager::getCurrentScene();
    scenes()->goToScene(kSceneShop);
    EXPECT_EQ(SceneManager::getCurrentScene(), shop);
    // The pointer check above covers the manager. Running a frame also shows that no replacement
    // was waiting in the director.
    runFrames(1);
    EXPECT_EQ(runningScene(), shop);
}

TEST_F(SceneManagerTest, ReplacedSceneLosesItsLayersAtOnceAndLeavesAndPurgesAtTheNextFrame) {
    ASSERT_TRUE(launch());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    int purges = 0;
    engine::Director::getInstance()->addCachePurger([&purges] { ++purges; });
    // Holds a reference of its own, so the old scene can still be asked about after the director
    // has let go of it.
    engine::RefPtr<engine::Scene> hall(runningScene());
    scenes()->goToScene(kScenePet);
    // goToScene strips the children straight away, while the scene itself stays the running one
    // until the director swaps it on the next frame. Both states are checked before and after that
    // frame.
    EXPECT_EQ(hall->getChildrenCount(), 0u);
    EXPECT_TRUE(hall->isRunning()) << "its own leave waits for the frame";
    EXPECT_EQ(purges, 0);
    runFrames(1);
    EXPECT_FALSE(hall->isRunning());
    EXPECT_EQ(purges, 1) << "leaving purges the cached data";
    EXPECT_EQ(runningScene(), SceneManager::getCurrentScene());
}

TEST_F(SceneManagerTest, TheNewIdIsCurrentWhileTheSceneIsBuilt) {
    ASSERT_TRUE(launch());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    // The scene base hides its backdrop when the id being built is the battle's.
    auto visibleBackdrops = [](engine::Scene* scene) {
        int visible = 0;
        for (const auto& child : scene->getChildren()) visible += child->getZOrder() == -1 && child->isVisible();
        return visible;
    };
    EXPECT_EQ(visibleBackdrops(SceneManager::getCurrentScene()), 1);
    scenes()->goToScene(kSceneBattle);
    EXPECT_EQ(visibleBackdrops(SceneManager::getCurrentScene()), 0);
}

// A screen that posts the busy overlay from its set-up, as the hall does.
struct PostingLayer : BaseLayer {
    // Static because the layer is created inside goToScene, where the test has no pointer to it.
    static engine::Scene* seenDuringBuild;
    static PostingLayer* create() { return engine::createObject<PostingLayer>(); }
    bool init() override {
        // Taken before BaseLayer::init, while the scene that will hold this layer is still being
        // built.
        seenDuringBuild = SceneManager::getCurrentScene();
        LoadingCommand::create()->postOB_ON("正在连接服务器，获取信息");
        return BaseLayer::init();
    }
};
engine::Scene* PostingLayer::seenDuringBuild = nullptr;

TEST_F(SceneManagerTest, TheOldSceneIsCurrentWhileTheNewOneIsBuilt) {
    ASSERT_TRUE(launch());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    // Replaces the scene built for this id with one around PostingLayer. The last line of the test
    // clears it, so later switches to the id do not build PostingLayer.
    setSceneCreator(kSceneUserinfo,
                    [] { return static_cast<engine::Scene*>(engine::createObject<ScreenScene<PostingLayer>>()); });
    engine::RefPtr<engine::Scene> hall(SceneManager::getCurrentScene());
    scenes()->goToScene(kSceneUserinfo);
    EXPECT_EQ(PostingLayer::seenDuringBuild, hall.get());
    // The overlay went onto the hall's alert layer and left with the hall's children.
    EXPECT_EQ(hall->getChildrenCount(), 0u);
    auto* screen = dynamic_cast<BaseScene*>(SceneManager::getCurrentScene());
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen, hall.get());
    EXPECT_EQ(screen->getAlertLayer()->getChildrenCount(), 0u) << "the player never sees it";
    setSceneCreator(kSceneUserinfo, nullptr);
}

TEST_F(SceneManagerTest, AnIdWithoutASceneKeepsTheRunningOne) {
    ASSERT_TRUE(launch());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    engine::Scene* hall = SceneManager::getCurrentScene();
    // An id with no scene behind it. The refused switch must leave the id, the scene and its
    // children alone, and the shop switch below shows that the manager still works afterwards.
    scenes()->goToScene(SceneID(4));
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
    EXPECT_EQ(SceneManager::getCurrentScene(), hall);
    EXPECT_GT(hall->getChildrenCount(), 0u);
    scenes()->goToScene(kSceneShop);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneShop);
}

TEST_F(SceneManagerTest, EverySwitchTurnsTouchBackOn) {
    ASSERT_TRUE(launch());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    engine::TouchDispatcher* touch = engine::Director::getInstance()->getTouchDispatcher();
    // Turned off by hand so that the switch has something to undo. No frame is run before the
    // check, so goToScene itself must turn it on.
    touch->setDispatchEvents(false);
    scenes()->goToScene(kSceneChar);
    EXPECT_TRUE(touch->isDispatchEvents());
}

}  // namespace
