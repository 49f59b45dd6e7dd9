#include "GameApp.h"

#include "ConfigManager.h"
#include "CurlManager.h"
#include "DataManager.h"
#include "FrameDataHost.h"
#include "GlobleUnits.h"
#include "HttpServerManager.h"
#include "LuaBinding.h"
#include "QKSoundManager.h"
#include "ResourceManager.h"
#include "SaveNotice.h"
#include "SceneManager.h"
#include "ScreenSize.h"
#include "ShaderManager.h"
#include "XmlFile.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/GLView.h"
#include "engine/platform/MessageBox.h"
#include "engine/script/ScriptEngine.h"

// The order carries dependencies: the image table before any image key, the configuration
// before the player record is first made (inside the save load), and no event before the
// scene manager exists (it comes with the first scene).
bool GameApp::applicationDidFinishLaunching() {
    // The launch saves the player's files several times over (a new player, the save repairs):
    // each is flushed to disk once, when the launch is done.
    SaveHold saves;
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    director->setOpenGLView(view);
    SCREEN_WIDTH = 480;
    SCREEN_HIGH = 800;
    view->setDesignResolutionSize(SCREEN_WIDTH, SCREEN_HIGH, engine::ResolutionPolicy::ShowAll);
    ResourceManager::GetInstance()->setImageType(kImageTypeAndroid);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 56);
    director->setProjection(engine::Projection::TwoD);
    DataHost::install(FrameDataHost::shared());

    // A broken table would give wrong numbers everywhere: stop as for missing resources.
    if (!ConfigManager::GetInstance()->init()) {
        engine::MessageBox("配置表读取失败", "错误");
        return false;
    }
    if (!ResourceManager::GetInstance()->init()) {
        engine::MessageBox("资源管理器启动失败", "错误");
        return false;
    }
    DataManager::GetInstance()->init();
    SaveNotice::start();
    Singleton<ShaderManager>::GetInstance();
    CurlManager::sharedManager()->Start();
    Singleton<HttpServerManager>::GetInstance()->init();

    engine::ScriptEngine* lua = engine::ScriptEngine::create();
    engine::ScriptEngineManager::getInstance()->setScriptEngine(lua);
    tolua_game_open(lua->getLuaState());

    const bool mute = !GlobleUnits::getInstance()->MusicStaet();
    QKSoundManager::sharedManager()->setBackgroundMute(mute);
    QKSoundManager::sharedManager()->setEffectMute(mute);

    Singleton<SceneManager>::GetInstance()->goToScene(kSceneLoading);
    return true;
}

// A running battle hears "event_come_to_background" and pauses into its pause menu.
void GameApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    engine::AudioEngine::getInstance()->pauseAllEffects();
    engine::NotificationCenter::getInstance()->postNotification("event_come_to_background");
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    engine::AudioEngine::getInstance()->resumeAllEffects();
}
