#pragma once
// The one place where scenes change. A screen is asked for by its id; the manager builds its
// scene and replaces the running one at once, without transition. It knows the running scene
// and its id, starts the menu music at its first replacement, and holds the listeners of the
// five frame events for its whole life.
#include "SceneID.h"
#include "Singleton.h"
#include "engine/base/Ref.h"

namespace engine {
class Scene;
}
class AlertCommand;
class BattleScene;
class CurlRequest;
struct CoinCounter;
struct GoldCounter;
template <class Counter>
class CounterCommand;
class LoadingCommand;

class SceneManager : public Singleton<SceneManager>, public engine::Ref {
public:
    // Registers the listeners: coins, gems, busy overlay, alerts.
    SceneManager();
    ~SceneManager() override;

    // Nothing happens for the id already current. The new id is current before the new scene
    // is built, the new scene only after; the first switch loads the first sheets and runs
    // the scene, the first replacement starts music 2.
    void goToScene(SceneID id);

    static engine::Scene* getCurrentScene() { return m_curScene; }
    // Meaningful only while the battle (3) runs; the battle library defines it.
    static BattleScene* getBattleScene();
    static SceneID getCurrentSceneId() { return m_curSceneID; }

    // The quick login of the game-server facade.
    void loginin();
    void scLoginin();
    void testJava() {}

    void LoadResources(float) {}
    void goToSceneCallBack(engine::Ref* sender);
    // Uploads the save when the facade and the save allow it, as the loading screen does.
    void LoginStep_1();
    void LoginStep_2(CurlRequest* request);

    // Set once every hall sheet is loaded; never cleared.
    bool resourcesLoaded = false;
    bool menuMusicStarted = false;

private:
    bool switchScene();

    static SceneID m_preSceneID;
    static SceneID m_curSceneID;
    static engine::Scene* m_curScene;

    CounterCommand<CoinCounter>* m_coinListener;
    CounterCommand<GoldCounter>* m_goldListener;
    LoadingCommand* m_loadingListener;
    AlertCommand* m_alertListener;
};

// The save upload of the end of loading: when the facade is logged in, the save passed its
// check at start and the network is there.
void uploadSaveIfAllowed();
