#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One request that reached the back end.
struct AudioCall {
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        PreloadEffect,
        PlayEffect,
        StopEffect,
        PauseEffects,
        ResumeEffects,
    };
    Kind kind;
    std::string path;     // the file, for preloads and plays
    bool loop = false;    // PlayMusic
    unsigned effect = 0;  // the id handed out by PlayEffect, or stopped by StopEffect

    // Stable lower-case names ("play_music", ...) for logs and state files.
    static const char* name(Kind kind);
};

// Plays nothing and records every call, in order: the silent back end of tests and of
// runs without a sound device.
class RecordingAudioBackend : public AudioBackend {
public:
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    void preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

private:
    void record(AudioCall::Kind kind, std::string path = {}, bool loop = false, unsigned effect = 0) {
        calls_.push_back({kind, std::move(path), loop, effect});
    }

    std::vector<AudioCall> calls_;
    unsigned lastEffect_ = 0;
};

}  // namespace engine
