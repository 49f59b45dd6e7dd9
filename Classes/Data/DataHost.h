#pragma once
#include <string>

// What the game data asks of the layers above it: the running scene, the counter refresh and
// alert events, localised text, the device identity, the game-server facade, the publisher
// bridge and the battle HUD. Those layers install their implementation at launch; until then
// the neutral answers below hold (no scene, no events, empty texts), which is what tests and
// tools run with. Called on the GL thread only.
class DataHost {
public:
    virtual ~DataHost() = default;

    // The installed host, or the neutral one; never null.
    static DataHost& current();
    // Installs a host (not owned; it must outlive its use); null restores the neutral one.
    static void install(DataHost* host);

    // SceneManager::getCurrentSceneId().
    virtual int currentSceneId() { return 0; }
    // "m_coin_replace" / "m_gold_replace" to the running scene's base layer, if it has one.
    virtual void refreshCoinCounter(int coins) {}
    virtual void refreshGemCounter(int gems) {}
    // A plain alert box with an empty title, pop-one set.
    virtual void showMessage(const std::string& text) {}
    // The language table's text for a key.
    virtual std::string localizedText(const std::string& key) { return ""; }
    // DeviceUtility::getDeviceIdentifier(); empty when there is none.
    virtual std::string deviceIdentifier() { return ""; }
    // The new-player login (HttpServerManager::login_2). The neutral one only writes the new
    // player's defaults (DataManager::initData(false)).
    virtual void newPlayerLogin();
    // TarvuAndroid::task(n).
    virtual void reportTask(int n) {}
    // The battle HUD: open the award box of an honor; go on to the result screen.
    virtual void openHonorAward(int list, int entry) {}
    virtual void finishRunToResult() {}
    // The pet hub's draw tab, while scene 6 runs: the pet a draw gave (HttpServerManager::randPet);
    // the pet of a paid draw, true when the tab shows it as its result.
    virtual void petDrawn(int id) {}
    virtual bool showPaidPet(int id) { return false; }
    // The battle HUD: a revive paid through the payment bridge completes (paid item 1002).
    virtual void finishPaidRevive() {}
    // HttpServerManager::androidPay(order, item) and androidPay2(a, b).
    virtual void androidPay(const std::string& order, int item) {}
    virtual void androidPay2(int a, int b) {}
};
