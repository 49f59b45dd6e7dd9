#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The sound device through SDL2_mixer. Effects are decoded once and kept by path.
class MixerAudioBackend : public AudioBackend {
public:
    // Null when SDL finds no audio driver or the mixer cannot open the device.
    static std::unique_ptr<MixerAudioBackend> open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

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
    MixerAudioBackend() = default;
    _Mix_Music* musicFor(const std::string& path);
    Mix_Chunk* chunkFor(const std::string& path);

    std::unordered_map<std::string, _Mix_Music*> music_;
    std::string playingMusic_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    // The effect id last started on each mixer channel.
    std::vector<unsigned> channelEffects_;
    unsigned lastEffect_ = 0;
};

}  // namespace engine
