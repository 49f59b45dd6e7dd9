/*
 * Passes music and effect requests to the installed back end and keeps the little state needed to
 * filter them. That state is music_: pause is forwarded only while it is Playing and resume only
 * while it is Paused, so back ends need no such checks. Effects have no state here. backend_ is
 * never null, which is why the methods use it unchecked.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"

namespace engine {

// Created at the first call, with the silent recorder installed.
AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()) {}

std::unique_ptr<AudioBackend> AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The state described the old back end; the new one has not been asked to play anything.
    music_ = Music::Stopped;
    if (!backend) backend = std::make_unique<RecordingAudioBackend>();
    // After the swap the parameter holds the previous back end, whose ownership goes to the
    // caller. A caller that ignores the result destroys it.
    std::swap(backend, backend_);
    return backend;
}

bool AudioEngine::openDevice() {
    std::unique_ptr<AudioBackend> device = MixerAudioBackend::open();
    if (!device) {
        // The current back end stays installed, so calls keep working.
        logInfo("audio", "no sound device, playing silently");
        return false;
    }
    setBackend(std::move(device));
    return true;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) { backend_->preloadMusic(path); }

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    // A failed play counts as stopped, so a later pause or resume is not forwarded.
    music_ = backend_->playMusic(path, loop) ? Music::Playing : Music::Stopped;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    backend_->stopMusic(releaseData);
    music_ = Music::Stopped;
}

void AudioEngine::pauseBackgroundMusic() {
    if (music_ != Music::Playing) return;
    backend_->pauseMusic();
    music_ = Music::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    if (music_ != Music::Paused) return;
    backend_->resumeMusic();
    music_ = Music::Playing;
}

void AudioEngine::preloadEffect(const std::string& path) { backend_->preloadEffect(path); }

unsigned AudioEngine::playEffect(const std::string& path) { return backend_->playEffect(path); }

void AudioEngine::stopEffect(unsigned id) {
    // 0 is what a failed playEffect returns, so callers may pass its result on without a check.
    if (id != 0) backend_->stopEffect(id);
}

void AudioEngine::pauseAllEffects() { backend_->pauseAllEffects(); }

void AudioEngine::resumeAllEffects() { backend_->resumeAllEffects(); }

}  // namespace engine
