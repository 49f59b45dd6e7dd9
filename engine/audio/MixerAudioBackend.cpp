/*
 * Plays music and effects through SDL2_mixer. Files are loaded at the first preload or play and
 * stay in two maps that own the SDL objects, so later plays of a path need no disk access. Music
 * has a single player, tracked by playingMusic_, while effects share a fixed set of mixer
 * channels. channelEffects_ ties each channel to the id it was last given, which lets stopEffect
 * find a sound by id.
 */
#include "engine/audio/MixerAudioBackend.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

// Upper limit of effects heard at once; one more is not played.
constexpr int kEffectChannels = 16;

// Decodes a file once and keeps it under its path.
template <class Data, class Load>
Data* loadCached(std::unordered_map<std::string, Data*>& cache, const std::string& path, Load load, const char* what) {
    auto found = cache.find(path);
    if (found != cache.end()) return found->second;
    Data* data = load(path.c_str());
    if (!data) {
        logWarning("audio", "cannot load %s %s: %s", what, path.c_str(), Mix_GetError());
        // Failures are not cached, so the next request for this path tries the file again.
        return nullptr;
    }
    return cache.emplace(path, data).first->second;
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("audio", "%s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // The 2 asks for stereo output and is unrelated to the effect channels allocated below.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning("audio", "%s", Mix_GetError());
        // Undoes the steps taken so far in reverse order, so a failed open leaves nothing
        // initialised by it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used. The object exists only once
    // the device is open, and the destructor relies on that.
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend);
    // Sized by the count the mixer reports; 0 marks a channel that has not played yet.
    backend->channelEffects_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kEffectChannels)), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops first because the chunks and tunes freed below could still be in use. They
    // are freed before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    for (auto& entry : music_) Mix_FreeMusic(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

_Mix_Music* MixerAudioBackend::musicFor(const std::string& path) {
    return loadCached(
        music_, path, [](const char* file) { return Mix_LoadMUS(file); }, "music");
}

Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& path) {
    return loadCached(
        chunks_, path, [](const char* file) { return Mix_LoadWAV(file); }, "effect");
}

void MixerAudioBackend::preloadMusic(const std::string& path) { musicFor(path); }

bool MixerAudioBackend::playMusic(const std::string& path, bool loop) {
    // The old tune stops even when the new one cannot play.
    Mix_HaltMusic();
    playingMusic_.clear();
    Mix_Music* music = musicFor(path);
    if (!music) return false;
    // -1 repeats without end, 1 plays the tune once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) return false;
    Mix_ResumeMusic();  // a paused tune must not leave the new one paused
    // Set only after a successful start, so stopMusic(true) releases the tune that was really
    // played.
    playingMusic_ = path;
    return true;
}

void MixerAudioBackend::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData) {
        auto found = music_.find(playingMusic_);
        if (found != music_.end()) {
            Mix_FreeMusic(found->second);
            // The entry must go with the data, or the next play would get a freed pointer from the
            // cache.
            music_.erase(found);
        }
    }
    playingMusic_.clear();
}

void MixerAudioBackend::pauseMusic() { Mix_PauseMusic(); }

void MixerAudioBackend::resumeMusic() { Mix_ResumeMusic(); }

void MixerAudioBackend::preloadEffect(const std::string& path) { chunkFor(path); }

unsigned MixerAudioBackend::playEffect(const std::string& path) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    // -1 picks the first free channel; with none free the result is negative and the effect is
    // dropped.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= channelEffects_.size()) return 0;
    // Overwrites the id of the effect that used this channel before. If effect 1 ended on channel
    // 0 and effect 2 now plays there, stopEffect(1) finds no match and leaves effect 2 alone.
    channelEffects_[static_cast<std::size_t>(channel)] = ++lastEffect_;
    return lastEffect_;
}

void MixerAudioBackend::stopEffect(unsigned id) {
    for (std::size_t channel = 0; channel < channelEffects_.size(); ++channel)
        if (channelEffects_[channel] == id && Mix_Playing(static_cast<int>(channel)))
            Mix_HaltChannel(static_cast<int>(channel));
}

// -1 addresses all effect channels; music is paused separately.
void MixerAudioBackend::pauseAllEffects() { Mix_Pause(-1); }

void MixerAudioBackend::resumeAllEffects() { Mix_Resume(-1); }

}  // namespace engine
