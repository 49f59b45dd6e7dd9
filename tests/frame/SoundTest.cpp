// The sound manager's two mutes and its file names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "QKSoundManager.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

// SetUp lifts both mutes and empties the audio log last, so lines written by the launch or by
// unmuting cannot reach a test's exact comparison.
class SoundTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(launch());
        sound()->setBackgroundMute(false);
        sound()->setEffectMute(false);
        audio.clear();
    }
    static QKSoundManager* sound() { return QKSoundManager::sharedManager(); }
};

TEST_F(SoundTest, MutedMusicNeverStarts) {
    sound()->setBackgroundMute(true);
    sound()->playbackgroundMusic(2);
    sound()->playbackgroundMusic(1);
    // The effect is logged although music is muted, so the two mutes are independent and the log
    // is known to be recording.
    sound()->playUiButton();
    EXPECT_THAT(audio.lines(), ElementsAre("play_effect " + audioPath("ui_button.wav")));
}

TEST_F(SoundTest, MutedEffectsLeaveTheMusicPlaying) {
    sound()->setEffectMute(true);
    sound()->playbackgroundMusic(1);
    sound()->playGetCoin();
    sound()->playFishDyingEffect(3);
    EXPECT_THAT(audio.lines(), ElementsAre(EndsWith("/background1.mp3 loop")));
}

TEST_F(SoundTest, MusicNumbersNameTheirFiles) {
    sound()->playbackgroundMusic(2);
    sound()->playbackgroundMusic(12);  // no such file: nothing plays
    // Changing the volume adds no line, as the exact match below allows for the one start of music
    // 2.
    sound()->setBackgroundVolume(0.5f);
    EXPECT_THAT(audio.lines(), ElementsAre("play_music " + audioPath("background2.mp3") + " loop"));
}

TEST_F(SoundTest, UnmutingResumesPausedMusicButStartsNone) {
    // With nothing playing, this pair logs neither a pause nor a resume. The same pair after a
    // start logs one of both.
    sound()->setBackgroundMute(true);
    sound()->setBackgroundMute(false);
    EXPECT_THAT(audio.lines(), ElementsAre()) << "no music was playing";
    sound()->playbackgroundMusic(2);
    sound()->setBackgroundMute(true);
    sound()->setBackgroundMute(false);
    EXPECT_THAT(audio.lines(), ElementsAre(testing::StartsWith("play_music"), "pause_music", "resume_music"));
}

}  // namespace
