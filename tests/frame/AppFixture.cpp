/*
 * Brings the file search, the JVM, the scene manager and the director to a launch state before
 * each test, and ends the director after it. SetUp has to run before launch(), which enters the
 * game through nativeInit. Frames then advance through runFrames(), which keeps frame_ in step
 * with the main loop and which runUntilScene() calls one frame at a time.
 */
#include "AppFixture.h"

#include "GLTestContext.h"
#include "JavaDoubles.h"
#include "JniHelper.h"
#include "JvmFixture.h"
#include "NativeInit.h"
#include "SceneManager.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

void AppFixture::SetUp() {
    ASSERT_TRUE(testsupport::GLTestContext::begin(480, 800));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetsRoot(GAME_BINARY_DIR "/assets/pack");
    // The overrides folder comes first, so a file written there by overrideAsset() is found before
    // the pack's file of the same name.
    files->setSearchPaths({overrides.path(), ""});
    ASSERT_EQ(JNI_OnLoad(testsupport::startJvm(testsupport::javaDoublesClassPath()), nullptr), 65540);
    testsupport::setJavaMusicState(true);
    testsupport::takeJavaCalls();
    // An earlier case's launch in this process left the menu music started and the hall's
    // sheets marked loaded; a launch finds neither in a fresh process.
    SceneManager* scenes = SceneManager::GetInstance();
    scenes->menuMusicStarted = false;
    scenes->resourcesLoaded = false;
    // The app's surface: no GL of its own (the test context serves the textures).
    engine::GLView::setSharedOpenGLView(engine::GLView::create());
    engine::Director::getInstance()->setFixedDeltaTime(1.0f / 56);
}

void AppFixture::TearDown() {
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->mainLoop();
    engine::GLView::setSharedOpenGLView(nullptr);
}

bool AppFixture::launch(int width, int height) {
    nativeInit(width, height);
    return SceneManager::getCurrentSceneId() == kSceneLoading;
}

void AppFixture::runFrames(int n) {
    for (int i = 0; i < n; ++i, ++frame_) engine::Director::getInstance()->mainLoop();
}

int AppFixture::runUntilScene(SceneID id, int limit) {
    for (int i = 0; i < limit; ++i) {
        runFrames(1);
        engine::Scene* scene = runningScene();
        // The id alone does not settle it: the director must also be running the manager's current
        // scene. The result counts from the fixture's start, not from this call: after 10 earlier
        // frames, a scene that comes 5 frames later gives 15.
        if (SceneManager::getCurrentSceneId() == id && scene && scene == SceneManager::getCurrentScene()) return frame_;
    }
    return -1;
}

void AppFixture::overrideAsset(const std::string& name, const std::string& contents) {
    testsupport::writeFile(overrides.file(name), contents);
}

engine::Scene* AppFixture::runningScene() const { return engine::Director::getInstance()->getRunningScene(); }

std::vector<std::string> AppFixture::javaCalls() { return testsupport::takeJavaCalls(); }
