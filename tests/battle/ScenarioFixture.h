#pragma once
// Whole runs from a save on disk. The record a case describes is written as the save before
// the battle starts; the sounds and trace lines are recorded; the device clock advances with
// the frames; and every frame is watched for the distance ticks and the hero's deaths, so a
// case can tell what happened on which frame.
#include <functional>
#include <string>
#include <vector>

#include "AudioRecorder.h"
#include "BattleEndFixture.h"
#include "NodeTap.h"
#include "ResourceManager.h"
#include "SaveFiles.h"

namespace engine {
class Node;
}

class Scenario : public BattleEnd {
protected:
    // The buttons that are not found by their image, in design points.
    static constexpr float kClaimY = 208.41f;
    static constexpr float kPotionX = 243.75f, kPotionY = 775.01f;
    // A button's callback runs when its 0.2 s bounce ends.
    static constexpr int kBounce = 12;

    void SetUp() override;
    void TearDown() override;

    // Writes the record (the line-up, stamina 5, then `edit`) as the save and enters the battle.
    void startFromSave(const std::string& lineup, const std::function<void(UserInfo&)>& edit = {});
    // The same in the lethal map: its enemies outgun any starting hero, so the first contact kills.
    static constexpr int kLethalMap = 55;  // starts at 570000 m by the formula, the next at 585000 m
    void startLethal(const std::string& lineup, const std::function<void(UserInfo&)>& edit = {});

    // One frame, watched.
    void step();
    void fly(int frames) {
        for (int i = 0; i < frames; ++i) step();
    }
    // Frames until `done` holds, at most `limit`; the frames taken, or -1.
    int flyUntil(const std::function<bool()>& done, int limit);
    // The policy of a lethal world: stay under the lowest enemy above the hero of a kind above 1.
    void steerIntoDanger();
    // Steers into danger until the hero dies; the frame of the death, or -1 after `limit` frames.
    int flyIntoDeath(int limit = 56 * 30);
    // The revive box's distance to the next map.
    std::string boxDistance() const;
    // A tap in design points, outside any frame.
    void tap(float x, float y) { runner.tap(x, y); }
    // Taps a button and flies until its callback has run.
    void press(float x, float y) {
        tap(x, y);
        fly(kBounce + 1);
    }
    // The same for the shown button drawn from an image key ("pause", "fuhuo_btn_1").
    void tap(const char* imageKey) { ASSERT_TRUE(testsupport::tapNode(imageQuery(imageKey))); }
    void press(const char* imageKey) {
        tap(imageKey);
        fly(kBounce + 1);
    }

    // The run distance grew by 10 on each of these frames and by nothing else.
    bool distanceOnlyInTicksOfTen() const { return onlyTens; }
    int ticksBetween(int from, int to) const;

    // The player file as it is on disk.
    int savedNumber(const char* key) const { return testsupport::savedNumber(saves.path(), key); }
    // The bytes of the plain file, its enciphered copy and the copy's sidecar.
    std::vector<std::string> saveFiles() const { return testsupport::saveFiles(saves.path()); }
    // The copy deciphers to the plain file and its sidecar matches it.
    bool saveFilesAgree() const { return testsupport::saveFilesAgree(saves.path()); }

    // Whether the node is a sprite showing the image of the key.
    static bool showsImage(const engine::Node* node, const std::string& key);
    // Whether a descendant of the node is a text label saying exactly this.
    static bool saysText(const engine::Node* node, const std::string& text);
    // Whether the recording shows a call of this kind ("play_effect", "play_music") for the file.
    bool played(const std::string& kind, const std::string& file) const;
    // The file of the last music played.
    std::string lastMusic() const;

    int frame = 0;
    std::vector<int> tickFrames;   // frames on which the run distance grew
    std::vector<int> deathFrames;  // frames on which the hero went down
    std::vector<std::string> traces;
    testsupport::AudioRecorder audio;

private:
    bool onlyTens = true;
    int lastDistance = 0;
    bool wasDead = false;
};
