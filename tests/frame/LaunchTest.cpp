// The start of the library: the launch in its order, its failure path, the music switch,
// a later nativeInit after a lost context, and the app leaving and coming back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "GLTestContext.h"
#include "JavaDoubles.h"
#include "NativeInit.h"
#include "QKSoundManager.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "UserInfo.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"

namespace {

using testing::ElementsAre;

class LaunchTest : public AppFixture {};

// ElementsAre compares the whole list, so an extra, missing or swapped Java call fails the test.
// The device id is expected twice in a row.
TEST_F(LaunchTest, RunsTheStartUpInOrderAndEntersTheLoadingScreen) {
    ASSERT_TRUE(launch());
    // The save load (a new player here: the new-player login with the device id), then the
    // facade, the music question, and the loading screen's coin report (no quick login).
    EXPECT_THAT(javaCalls(), ElementsAre("checkNetData:HttpServerManager::login_2", "getDeviceIdentifier:",
                                         "getDeviceIdentifier:", "checkNetData:HttpServerManager::init",
                                         "getMusicState:v", "checkNetData:com/zof/drimlox/TarvuLoginTv(I)V"));
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getOpenGLView(), engine::GLView::sharedOpenGLView());
    // An exact comparison of doubles, which holds only if the launch sets the interval to this
    // same quotient.
    EXPECT_EQ(director->getAnimationInterval(), 1.0 / 56);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_TRUE(testsupport::readFile(saves.file("user.xml")).size() > 0) << "the save was loaded or made";
    // One frame has to run before the director's running scene is compared with the scene that
    // SceneManager holds.
    runFrames(1);
    EXPECT_EQ(runningScene(), SceneManager::getCurrentScene());
}

// 1080x1920 has another shape than 480x800: the width scales by 2.25 and the height by 2.4. The
// design size must keep both its numbers all the same, while the frame size keeps the real pixels.
TEST_F(LaunchTest, ScreenSizeIsTheDesignSizeWhateverThePixels) {
    ASSERT_TRUE(launch(1080, 1920));
    EXPECT_EQ(SCREEN_WIDTH, 480);
    EXPECT_EQ(SCREEN_HIGH, 800);
    const engine::Size design = engine::GLView::sharedOpenGLView()->getDesignResolutionSize();
    EXPECT_EQ(design.width, 480);
    EXPECT_EQ(design.height, 800);
    EXPECT_EQ(engine::GLView::sharedOpenGLView()->getFrameSize().width, 1080);
}

TEST_F(LaunchTest, MissingResourceListShowsTheBoxAndStopsTheStartUp) {
    // The list itself can be read, but its entry points to a file that does not exist. The
    // override must be in place before launch(), which reads the list.
    overrideAsset("Image_android.plist",
                  "<plist version=\"1.0\"><dict><key>LoadingPlist</key><string>nowhere.plist</string></dict></plist>");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(launch());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("错误: 资源管理器启动失败"), std::string::npos);
    // A normal launch makes six Java calls; here there must be none, so the start-up has to stop
    // before the first of them.
    EXPECT_THAT(javaCalls(), ElementsAre()) << "no facade, no music question, no scene";
    EXPECT_TRUE(testsupport::readFile(saves.file("user.xml")).empty()) << "the save is not loaded";
    // Frames can still be run after the failed launch, and none of them may bring up a scene.
    runFrames(3);
    EXPECT_EQ(runningScene(), nullptr);
}

TEST_F(LaunchTest, MusicOffMutesMusicAndEffectsBeforeTheFirstScene) {
    // Set before launch(), because the launch asks for the music state once on its way.
    testsupport::setJavaMusicState(false);
    ASSERT_TRUE(launch());
    EXPECT_TRUE(QKSoundManager::sharedManager()->isBackgroundMute());
    EXPECT_TRUE(QKSoundManager::sharedManager()->isEffectMute());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    // Covers the whole way from the start through the loading screen to the hall, for music and
    // effects alike.
    for (const std::string& line : audio.lines()) EXPECT_EQ(line.find("play_"), std::string::npos) << line;
}

TEST_F(LaunchTest, LaterNativeInitPostsTheForegroundEventOnceAndTouchesNoScene) {
    ASSERT_TRUE(launch());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    struct Counter : engine::Ref {
        int posts = 0;
        void count(engine::Ref*) { ++posts; }
    } counter;
    // The observer is added only once the hall is up, so the count covers the second nativeInit
    // and nothing from the launch.
    engine::NotificationCenter::getInstance()->addObserver(&counter, callfuncO_selector(Counter::count),
                                                           "event_come_to_foreground");
    // The scene, the coins and an emptied audio log are noted before the context is lost, so that
    // a second start-up would show as a difference in one of them.
    engine::Scene* hall = runningScene();
    const int coins = UserInfo::GetInstance()->getMyCoin();
    audio.clear();

    // The new context must exist before nativeInit is called, as on a device that has lost its old
    // one.
    ASSERT_TRUE(testsupport::GLTestContext::recreate());
    nativeInit(480, 800);
    runFrames(2);
    EXPECT_EQ(counter.posts, 1);
    EXPECT_EQ(runningScene(), hall);
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
    EXPECT_EQ(UserInfo::GetInstance()->getMyCoin(), coins);
    EXPECT_THAT(audio.lines(), ElementsAre());
    // The counter lives on the stack while the notification center outlives the test, so it must
    // be taken off before it goes out of scope.
    engine::NotificationCenter::getInstance()->removeAllObservers(&counter);
}

TEST_F(LaunchTest, BackgroundStopsFramesAndSoundAndForegroundResumesThem) {
    ASSERT_TRUE(launch());
    ASSERT_GT(runUntilScene(kSceneHall), 0);
    engine::Director* director = engine::Director::getInstance();
    engine::Application* app = engine::Application::getInstance();
    audio.clear();

    app->applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    // Read after the app has left, so the five runFrames calls below must add nothing to it.
    const uint64_t frames = director->getTotalFrames();
    runFrames(5);
    EXPECT_EQ(director->getTotalFrames(), frames) << "no frame runs in the background";
    EXPECT_THAT(audio.lines(), ElementsAre("pause_music", "pause_effects"));

    audio.clear();
    app->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    runFrames(1);
    // Exactly one more frame: those asked for in the background are not made up for later.
    EXPECT_EQ(director->getTotalFrames(), frames + 1);
    // Leaving and coming back both handle the music first and then the effects, and neither starts
    // a sound anew.
    EXPECT_THAT(audio.lines(), ElementsAre("resume_music", "resume_effects"));
    EXPECT_EQ(SceneManager::getCurrentSceneId(), kSceneHall);
}

}  // namespace
