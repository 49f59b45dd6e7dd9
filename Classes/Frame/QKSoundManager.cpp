/*
 * Resolves a file name through the resource manager and hands the full path to the audio engine,
 * unless the mute flag of its kind is set or no path is found.
 */
#include "QKSoundManager.h"

#include <cstdio>

#include "ResourceManager.h"
#include "Utility.h"
#include "engine/audio/AudioEngine.h"

namespace {
std::string fullPath(const std::string& path) { return ResourceManager::GetInstance()->fullPathFromRelativePath(path); }
}  // namespace

// Made at the first call and kept for the rest of the run.
QKSoundManager* QKSoundManager::sharedManager() {
    static QKSoundManager* instance = nullptr;
    if (!instance) {
        instance = new QKSoundManager();
        instance->init();
    }
    return instance;
}

bool QKSoundManager::init() {
    m_backgroundMute = false;
    m_effectMute = false;
    return true;
}

void QKSoundManager::setBackgroundMute(bool mute) {
    m_backgroundMute = mute;
    if (mute)
        engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    else
        engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void QKSoundManager::playBackground(const std::string& path) {
    // A request made while muted is dropped, not remembered: unmuting later only resumes what was
    // paused.
    if (m_backgroundMute) return;
    const std::string full = fullPath(path);
    if (!full.empty()) engine::AudioEngine::getInstance()->playBackgroundMusic(full, true);
}

void QKSoundManager::playEffect(const std::string& path) {
    if (m_effectMute) return;
    const std::string full = fullPath(path);
    if (!full.empty()) engine::AudioEngine::getInstance()->playEffect(full);
}

void QKSoundManager::playbackgroundMusic(int n) { playBackground("background" + Utility::intToString(n) + ".mp3"); }

void QKSoundManager::stopbackgroundMusic(bool release) {
    engine::AudioEngine::getInstance()->stopBackgroundMusic(release);
}

void QKSoundManager::playFishDyingEffect(int n) {
    char name[32];
    // At least two digits: 7 gives FishDying07.mp3, 123 gives FishDying123.mp3. Even the longest
    // int fits the 32 characters.
    std::snprintf(name, sizeof name, "FishDying%02d.mp3", n);
    playEffect(name);
}
