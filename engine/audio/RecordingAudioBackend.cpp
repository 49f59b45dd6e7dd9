/*
 * Stands in for a sound device by appending each request to a list that can be read back in order.
 * Plays report success without looking at the file, so the engine's state moves on as if sound
 * were heard. Effect ids are counted as in a real back end, which lets a recorded stop be matched
 * to its play.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

const char* AudioCall::name(Kind kind) {
    // There is no default case, so compilers that check switches over enums can point out a kind
    // added without a name.
    switch (kind) {
        case Kind::PreloadMusic: return "preload_music";
        case Kind::PlayMusic: return "play_music";
        case Kind::StopMusic: return "stop_music";
        case Kind::PauseMusic: return "pause_music";
        case Kind::ResumeMusic: return "resume_music";
        case Kind::PreloadEffect: return "preload_effect";
        case Kind::PlayEffect: return "play_effect";
        case Kind::StopEffect: return "stop_effect";
        case Kind::PauseEffects: return "pause_effects";
        case Kind::ResumeEffects: return "resume_effects";
    }
    // Reached only for a value outside the enumerators.
    return "unknown";
}

void RecordingAudioBackend::preloadMusic(const std::string& path) { record(AudioCall::Kind::PreloadMusic, path); }

bool RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    record(AudioCall::Kind::PlayMusic, path, loop);
    return true;
}

// The release flag is not recorded; both forms of stop look the same in the list.
void RecordingAudioBackend::stopMusic(bool) { record(AudioCall::Kind::StopMusic); }
void RecordingAudioBackend::pauseMusic() { record(AudioCall::Kind::PauseMusic); }
void RecordingAudioBackend::resumeMusic() { record(AudioCall::Kind::ResumeMusic); }
void RecordingAudioBackend::preloadEffect(const std::string& path) { record(AudioCall::Kind::PreloadEffect, path); }

unsigned RecordingAudioBackend::playEffect(const std::string& path) {
    // The counter is raised before the call is recorded, so the first id is 1 and 0 stays free for
    // "nothing plays". clear() does not reset it, so ids stay unique across cleared recordings.
    record(AudioCall::Kind::PlayEffect, path, false, ++lastEffect_);
    return lastEffect_;
}

void RecordingAudioBackend::stopEffect(unsigned id) { record(AudioCall::Kind::StopEffect, {}, false, id); }
void RecordingAudioBackend::pauseAllEffects() { record(AudioCall::Kind::PauseEffects); }
void RecordingAudioBackend::resumeAllEffects() { record(AudioCall::Kind::ResumeEffects); }

}  // namespace engine
