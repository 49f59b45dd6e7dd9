#pragma once
// Starts the game as the app's Java side does (JNI_OnLoad's VM, then nativeInit on the frame
// thread) over the built asset pack, a fresh save folder, the Java doubles and a recording
// audio back end, and runs its frames at the fixed step of 1/56 s. CTest runs every case in a
// process of its own; run together, a case's launch finds the scene manager's flags as a fresh
// process has them, but the scene ids and sheets an earlier case left (the game keeps them for
// the process).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioRecorder.h"
#include "GameDataFixture.h"
#include "SceneID.h"
#include "TempDir.h"

namespace engine {
class Scene;
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The first nativeInit: the launch; true when it entered the loading screen.
    bool launch(int width = 480, int height = 800);
    void runFrames(int n);
    // Runs frames until the scene id is current and on stage, at most `limit` frames; the
    // frame it came (counting from 1 after the launch), or -1.
    int runUntilScene(SceneID id, int limit = 200);
    // A file of the assets that takes the place of the pack's one of that name.
    void overrideAsset(const std::string& name, const std::string& contents);

    int frame() const { return frame_; }
    engine::Scene* runningScene() const;
    // The path the sound manager hands the audio engine for a file of the pack.
    static std::string audioPath(const std::string& file) { return GAME_BINARY_DIR "/assets/pack/" + file; }
    // What the library called on the Java side since the last take ("method:argument").
    std::vector<std::string> javaCalls();

    testsupport::SaveDirectory saves;
    testsupport::TempDir overrides;
    testsupport::AudioRecorder audio;

private:
    int frame_ = 0;
};
