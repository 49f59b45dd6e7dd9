#pragma once
#include <string>

namespace engine {

// What the audio engine asks of a sound back end. Paths are full paths; the engine has
// already filtered out the calls that make no sense in its state (a resume without a
// pause, say), so back ends only play.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    // Replaces any music that is playing. False when the file cannot be played.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // Plays the effect once; returns an id, never reused, or 0 when nothing plays.
    virtual unsigned playEffect(const std::string& path) = 0;
    // Does nothing when that effect has already finished.
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
};

}  // namespace engine
