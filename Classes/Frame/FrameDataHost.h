#pragma once
// What the game data and the services ask of the frame: the running scene, the counter
// refreshes and plain alerts, and the language table's texts.
#include "ServicesDataHost.h"

class FrameDataHost : public ServicesDataHost {
public:
    static FrameDataHost* shared();

    int currentSceneId() override;
    void refreshCoinCounter(int coins) override;
    void refreshGemCounter(int gems) override;
    void showMessage(const std::string& text) override;
    std::string localizedText(const std::string& key) override;
    void petDrawn(int id) override;
    bool showPaidPet(int id) override;

    // The battle HUD's steps live above the frame: the battle puts them here.
    struct HudSteps {
        void (*openHonorAward)(int list, int entry) = nullptr;
        void (*finishRunToResult)() = nullptr;
        void (*finishPaidRevive)() = nullptr;
        void (*resumeBattle)() = nullptr;
    };
    void setHudSteps(const HudSteps& steps) { m_hud = steps; }
    void openHonorAward(int list, int entry) override;
    void finishRunToResult() override;
    void finishPaidRevive() override;
    // The battle's item offers resume the run they paused when they close.
    void resumeBattle();

private:
    HudSteps m_hud;
};
