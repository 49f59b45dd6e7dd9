#pragma once
// The screens headless over the built asset pack, without the battle: a small configuration,
// a fresh save folder, the screens registered as the app registers them, a recording audio
// back end, and frames at 1/56 s.
//
// A case starts from a save: startAt(id, edit) gives a new player's record to edit(), writes it
// with the game's own save manager (a valid copy and sidecar; "fx1" 1 and "fx2" 2, so the
// start's one-time repairs leave it alone), loads it back as a start does (so heroes 2 and 3
// come back unowned: set them in memory after startAt for the 7-row variants and enter again),
// loads the hall's sprite sheets as the loading screen does, and enters the scene.
//
// The device clock stands still at kClockSeconds, and each case begins on a scene no case enters,
// so that its first enter() is a real switch.
//
// Observing: the three save files read back (tests/support/SaveFiles.h), the boxes and the
// busy overlay of the running scene, the global touch switch and the sounds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AlertLayer.h"
#include "AudioRecorder.h"
#include "FrameRunner.h"
#include "GLTestContext.h"
#include "GameDataFixture.h"
#include "SaveFiles.h"
#include "SceneID.h"

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine

class UserInfo;

class ScreenFixture : public testsupport::GLTest<480, 800> {
protected:
    // Frames of a pressed button's 0.2 s bounce, and of a gem purchase's first 0.5 s poll.
    static constexpr int kBounce = 13;
    static constexpr int kPurchasePoll = 29;
    // A box opens in 0.4 s before its buttons are where they show.
    static constexpr int kBoxOpening = 24;
    static constexpr int64_t kClockSeconds = 1700000000;

    void SetUp() override;
    void TearDown() override;

    // Enters the scene through the scene manager and runs one frame; the scene on stage.
    engine::Scene* enter(SceneID id);
    // The save from a new player's record changed by edit, loaded as a start loads it, then the scene.
    engine::Scene* startAt(SceneID id, const std::function<void(UserInfo&)>& edit = {});
    void run(int frames) { runner.run(frames); }
    // A tap in design points, then one frame.
    void tap(float x, float y);
    // A tap on the centre of the node, then `frames` frames (by default until a bounced
    // button's callback has run).
    void tapNode(const engine::Node* node, int frames = kBounce);
    // The same on the first shown sprite of the image key under the root; fails the case when
    // none is shown.
    void tapImage(const std::string& imageKey, const engine::Node* root, int frames = kBounce);
    // A plain box's OK and close: waits for the box to open, taps its button (the first shown)
    // and waits for the button's bounce.
    void pressOk() { press("alert_qd_a"); }
    void pressClose() { press("btn_close"); }
    void press(const char* imageKey);

    // The save files on disk: a key of the plain file (-1 or "" when missing); the plain file,
    // its copy and the sidecar are one valid save.
    int savedNumber(const char* key) const { return testsupport::savedNumber(saves.path(), key); }
    std::string savedText(const char* key) const { return testsupport::savedText(saves.path(), key); }
    std::vector<BaobaoInfo> savedPets() const { return testsupport::savedPets(saves.path()); }
    bool saveFilesAgree() const { return testsupport::saveFilesAgree(saves.path()); }
    std::vector<std::string> saveFiles() const { return testsupport::saveFiles(saves.path()); }

    // The running scene's screen layer (null for a scene of another kind).
    static engine::Layer* screen();
    // The running scene's alert boxes, oldest first; the busy overlay's text ("" when none).
    std::vector<AlertLayer*> boxes() const;
    std::string busyText() const;
    // The text of a box: its labels, joined.
    static std::string textOf(const engine::Node* node);
    // Nodes under the root drawn from the picture of an image key (its file or its sheet frame),
    // shown: they and their parents visible, on the screen or not (testsupport::visibleNodes).
    static int countShown(const engine::Node* root, const std::string& imageKey);
    // Those nodes, the highest on the screen first.
    static std::vector<engine::Node*> shownImages(const engine::Node* root, const std::string& imageKey);
    // The nodes under the root (the root too) that answer yes, hidden ones too, in drawing order.
    static std::vector<engine::Node*> findAll(const engine::Node* root,
                                              const std::function<bool(const engine::Node*)>& matches);
    // The global touch switch of the engine's dispatcher.
    static bool touchOn();
    // Draws the running scene as a frame would and saves it as build/screenshots/NAME.png; false
    // when it could not be written.
    bool savePicture(const std::string& name);
    // The text of a digit label; "" for any other node.
    static std::string digitsOf(const engine::Node* node);
    // Effects played since the last call, by file name ("ui_button.wav").
    std::vector<std::string> takeEffects();

    testsupport::SaveDirectory saves;
    testsupport::AudioRecorder audio;
    testsupport::FrameRunner runner;
};
