/*
 * Checks the audio engine at two levels. Most tests put a recorder behind the shared engine and
 * compare the calls that reach it with an expected list, which shows which requests the engine
 * passes on and which it drops. The device tests open the SDL_mixer backend on a dummy driver,
 * play a generated WAV file and ask SDL_mixer itself for the music state. The engine is a
 * singleton, so a test that swaps its backend has to put the earlier one back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "AudioRecorder.h"
#include "TempDir.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudioBackend.h"

namespace {

using engine::AudioEngine;
using Lines = std::vector<std::string>;

TEST(AudioEngine, MusicCallsFollowThePlayPauseResumeRules) {
    struct Case {
        const char* what;
        std::function<void(AudioEngine&)> run;
        Lines expected;
    };
    const Case cases[] = {
        {"resume or pause before any music does nothing",
         [](AudioEngine& audio) {
             audio.resumeBackgroundMusic();
             audio.pauseBackgroundMusic();
         },
         {}},
        {"pause and resume once each",
         [](AudioEngine& audio) {
             audio.playBackgroundMusic("background2.mp3", true);
             audio.pauseBackgroundMusic();
             // Dropped, since the music is already paused; the second resume below is dropped in
             // the same way. The backend sees one call of each.
             audio.pauseBackgroundMusic();
             audio.resumeBackgroundMusic();
             audio.resumeBackgroundMusic();
         },
         {"play_music background2.mp3 loop", "pause_music", "resume_music"}},
        {"a stopped tune does not resume",
         [](AudioEngine& audio) {
             audio.playBackgroundMusic("once.wav", false);
             audio.pauseBackgroundMusic();
             audio.stopBackgroundMusic();
             // Stopping also ends the paused state, so this adds no line to the expected calls.
             audio.resumeBackgroundMusic();
         },
         {"play_music once.wav", "pause_music", "stop_music"}},
        {"new music replaces paused music and plays",
         [](AudioEngine& audio) {
             // The loop argument is left out here, and the expected lines show that it then
             // defaults to looping.
             audio.playBackgroundMusic("a.mp3");
             audio.pauseBackgroundMusic();
             audio.playBackgroundMusic("b.mp3");
             // Starting b.mp3 cleared the pause left by a.mp3, so there is nothing to resume. The
             // pause that follows does go through, as b.mp3 is playing.
             audio.resumeBackgroundMusic();
             audio.pauseBackgroundMusic();
         },
         {"play_music a.mp3 loop", "pause_music", "play_music b.mp3 loop", "pause_music"}},
        {"effects are always forwarded",
         [](AudioEngine& audio) {
             audio.preloadEffect("get_coin.wav");
             audio.pauseAllEffects();
             audio.playEffect("get_coin.wav");
             audio.resumeAllEffects();
             // Effects have no paused state in the engine, unlike music, so a repeated resume is
             // passed on as well.
             audio.resumeAllEffects();
             // Id 0 names no effect, so this call is not forwarded and has no line in the expected
             // list.
             audio.stopEffect(0);
         },
         {"preload_effect get_coin.wav", "pause_effects", "play_effect get_coin.wav", "resume_effects",
          "resume_effects"}},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case, so that its lines hold the calls of that case alone.
        testsupport::AudioRecorder recorder;
        c.run(*AudioEngine::getInstance());
        EXPECT_EQ(recorder.lines(), c.expected) << c.what;
    }
}

TEST(AudioEngine, EffectIdsAreDistinctAndStopNamesThem) {
    testsupport::AudioRecorder recorder;
    AudioEngine* audio = AudioEngine::getInstance();
    const unsigned first = audio->playEffect("a.wav");
    const unsigned second = audio->playEffect("a.wav");
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    audio->stopEffect(first);
    // Two plays and one stop. This must be an ASSERT, because the checks below index the third
    // call.
    ASSERT_EQ(recorder.calls().size(), 3u);
    EXPECT_EQ(recorder.calls()[2].kind, engine::AudioCall::Kind::StopEffect);
    EXPECT_EQ(recorder.calls()[2].effect, first);
}

// A short silent 16-bit mono WAV file.
std::string silentWav() {
    // 2205 samples at 22050 per second last 0.1 s and take 4410 bytes.
    const uint32_t rate = 22050, samples = 2205, dataBytes = samples * 2;
    std::string wav;
    // WAV numbers are little-endian, lowest byte first, whatever the host's order: 22050 is 0x5622
    // and is written as 22 56 00 00.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>(v >> (8 * i) & 0xff);
    };
    auto put16 = [&](uint16_t v) {
        for (int i = 0; i < 2; ++i) wav += static_cast<char>(v >> (8 * i) & 0xff);
    };
    wav += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus 4410
    // bytes of data gives 4446.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    // Length of the format block, which is the six fields that follow.
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    put32(rate * 2);  // bytes per second
    put16(2);         // block align
    put16(16);        // bits per sample
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

// SDL's dummy driver stands in for a sound card, so this runs on machines without one.
class MixerDevice : public ::testing::Test {
protected:
    // Has to be set before the device is opened, as SDL reads the variable when it starts its
    // audio.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(MixerDevice, PlaysPausesAndStopsWithTheDummyDriver) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("beep.wav"), silentWav());
    auto device = engine::MixerAudioBackend::open();
    // Stops the test before the backend is swapped, so a failed open leaves the shared engine as
    // it was.
    ASSERT_NE(device, nullptr);
    AudioEngine* audio = AudioEngine::getInstance();
    // setBackend hands back the backend it replaces. It is kept and restored at the end, so that
    // later tests do not play through this device.
    auto previous = audio->setBackend(std::move(device));

    audio->preloadEffect(dir.file("beep.wav"));
    const unsigned first = audio->playEffect(dir.file("beep.wav"));
    const unsigned second = audio->playEffect(dir.file("beep.wav"));
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    // A file that cannot be played gives id 0, which is why real ids must differ from 0.
    EXPECT_EQ(audio->playEffect(dir.file("missing.wav")), 0u);
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->stopEffect(first);

    // Looping matters here: the file lasts only 0.1 s and could otherwise end before the checks
    // below.
    audio->playBackgroundMusic(dir.file("beep.wav"), true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio->pauseBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio->resumeBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    audio->stopBackgroundMusic(true);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    audio->playBackgroundMusic(dir.file("missing.mp3"));
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    audio->setBackend(std::move(previous));
}

TEST_F(MixerDevice, WithoutADeviceTheEngineKeepsPlayingSilently) {
    // Overrides the dummy driver chosen in SetUp, so that opening a device fails. TearDown clears
    // the variable again.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testsupport::AudioRecorder recorder;
    AudioEngine* audio = AudioEngine::getInstance();
    EXPECT_FALSE(audio->openDevice());
    audio->playBackgroundMusic("background1.mp3");
    // The failed open left the recorder in place as the backend, so the call still arrives there.
    EXPECT_EQ(recorder.lines(), Lines{"play_music background1.mp3 loop"});
}

}  // namespace
