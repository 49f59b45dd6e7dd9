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
};
