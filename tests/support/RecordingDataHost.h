#pragma once
// A data host that records what the game data asks of the layers above it, for the tests of
// any layer: the scene id is set by the test; counter refreshes and messages are kept as lines
// ("coins 5", "gems 2", "message TEXT"). Host is the host class the recording stands in for.
#include <string>
#include <vector>

#include "DataHost.h"

namespace testsupport {

template <class Host = DataHost>
struct RecordingDataHost : Host {
    int sceneId = 0;
    std::vector<std::string> calls;

    int currentSceneId() override { return sceneId; }
    void refreshCoinCounter(int coins) override { calls.push_back("coins " + std::to_string(coins)); }
    void refreshGemCounter(int gems) override { calls.push_back("gems " + std::to_string(gems)); }
    void showMessage(const std::string& text) override { calls.push_back("message " + text); }
};

}  // namespace testsupport
