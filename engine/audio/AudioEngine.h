#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Background music and sound effects. The back end is chosen at start: the sound device
// through SDL2_mixer, or a recorder that plays nothing (the default, and what tests and
// headless runs read back).
class AudioEngine {
public:
    static AudioEngine* getInstance();

    // Installs a back end and hands back the previous one; the music state starts over.
    std::unique_ptr<AudioBackend> setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return backend_.get(); }
    // Opens the sound device; without one keeps a recorder, so nothing fails for want of
    // a device. True when the device opened.
    bool openDevice();

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic(bool releaseData = false);
    // Pausing only affects music that plays; resuming only music that was paused.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    void preloadEffect(const std::string& path);
    // 0 when the effect could not be played.
    unsigned playEffect(const std::string& path);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();

private:
    AudioEngine();

    enum class Music { Stopped, Playing, Paused };

    std::unique_ptr<AudioBackend> backend_;
    Music music_ = Music::Stopped;
};

}  // namespace engine
