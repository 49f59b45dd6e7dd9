/*
 * Replaces the running scene by id and holds one reference to the scene it shows. goToScene()
 * moves the ids first, then switchScene() builds the scene for the current id; if none comes back,
 * the ids are restored. Ids and scene pointer are static, so the getters need no instance. The
 * listeners are subscribed in the constructor and removed in the destructor.
 */
#include "SceneManager.h"

#include "AlertCommand.h"
#include "CounterRefresh.h"
#include "DataManager.h"
#include "HttpServerManager.h"
#include "LoadingCommand.h"
#include "QKSoundManager.h"
#include "ResourceManager.h"
#include "SceneFactory.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

SceneID SceneManager::m_preSceneID = kSceneNone;
SceneID SceneManager::m_curSceneID = kSceneNone;
engine::Scene* SceneManager::m_curScene = nullptr;

namespace {
template <class Listener>
Listener* listen() {
    // The extra reference keeps the listener alive until unlisten() gives it back.
    Listener* listener = Listener::create();
    listener->retain();
    listener->addOB();
    return listener;
}

template <class Listener>
void unlisten(Listener* listener) {
    // Unsubscribing comes first, since the release may destroy the listener.
    listener->delOB();
    listener->release();
}
}  // namespace

SceneManager::SceneManager()
    : m_coinListener(listen<CoinReplace>()),
      m_goldListener(listen<GoldReplace>()),
      m_loadingListener(listen<LoadingCommand>()),
      m_alertListener(listen<AlertCommand>()) {}

SceneManager::~SceneManager() {
    unlisten(m_coinListener);
    unlisten(m_goldListener);
    unlisten(m_loadingListener);
    unlisten(m_alertListener);
}

void SceneManager::goToScene(SceneID id) {
    if (id == m_curSceneID) return;
    // Saved for the way back: with ids 1 (previous) and 5 (current), a failed switch to 6 makes
    // them 5 and 6, then 1 and 5 again.
    const SceneID previous = m_preSceneID;
    m_preSceneID = m_curSceneID;
    m_curSceneID = id;
    if (!switchScene()) {
        // No scene for the id: the running one stays, and so do the ids.
        engine::logDebug("SceneManager", "no scene for id %d: staying on %d", int(id), int(m_preSceneID));
        m_curSceneID = m_preSceneID;
        m_preSceneID = previous;
    }
}

bool SceneManager::switchScene() {
    engine::Director* director = engine::Director::getInstance();
    // A wait that turned touch off must not leave the next screen deaf.
    director->getTouchDispatcher()->setDispatchEvents(true);
    // Built before the old scene is touched, so a null result leaves the running one whole.
    engine::Scene* scene = createScene(m_curSceneID);
    if (!scene) return false;

    // No previous id means the first switch, when there is no old scene to clear or release.
    if (m_preSceneID != kSceneNone) {
        m_curScene->removeAllChildrenWithCleanup(true);
        m_curScene->release();
        m_curScene = nullptr;
        director->replaceScene(scene);
        if (!menuMusicStarted) {
            menuMusicStarted = true;
            QKSoundManager::sharedManager()->playbackgroundMusic(2);
        }
    } else {
        ResourceManager* resources = ResourceManager::GetInstance();
        // These are image keys, so the image table must be set before the first switch. The scene
        // is already built by now; its own set-up ran before these sheets were loaded.
        for (const char* sheet : {"btn_sP", "saoguangP", "firstP"})
            resources->loadResourceFromPList(resources->getLocalImageString(sheet));
        director->runWithScene(scene);
    }
    m_curScene = scene;
    // Balanced by the release at the next replacement.
    m_curScene->retain();
    return true;
}

void SceneManager::loginin() { scLoginin(); }

void SceneManager::scLoginin() { Singleton<HttpServerManager>::GetInstance()->login(); }

// Builds the scene of the current id anew; the ids do not move.
void SceneManager::goToSceneCallBack(engine::Ref*) { switchScene(); }

void SceneManager::LoginStep_1() { uploadSaveIfAllowed(); }

void SceneManager::LoginStep_2(CurlRequest*) { switchScene(); }

void uploadSaveIfAllowed() {
    HttpServerManager* facade = Singleton<HttpServerManager>::GetInstance();
    // The network is asked about only when the first two checks pass.
    if (facade->isLogin() && DataManager::GetInstance()->uploadAllowed && facade->getNetWorkIsOk()) facade->upAllData();
}
