#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace testsupport {

// Gives the audio engine a fresh recording back end for the life of the object and puts
// the previous back end back afterwards. Tests read what was played from it.
class AudioRecorder {
public:
    AudioRecorder() {
        auto recorder = std::make_unique<engine::RecordingAudioBackend>();
        recorder_ = recorder.get();
        previous_ = engine::AudioEngine::getInstance()->setBackend(std::move(recorder));
    }
    ~AudioRecorder() { engine::AudioEngine::getInstance()->setBackend(std::move(previous_)); }
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    const std::vector<engine::AudioCall>& calls() const { return recorder_->calls(); }
    void clear() { recorder_->clear(); }

    // The calls as "kind path" lines ("play_effect get_coin.wav", "pause_music"): easy to
    // compare with an expected list.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const engine::AudioCall& call : calls()) {
            std::string line = engine::AudioCall::name(call.kind);
            if (!call.path.empty()) line += " " + call.path;
            if (call.kind == engine::AudioCall::Kind::PlayMusic && call.loop) line += " loop";
            out.push_back(line);
        }
        return out;
    }

    // An effect whose path ends in the name was played.
    bool playedEffect(const std::string& name) const {
        for (const engine::AudioCall& call : calls())
            if (call.kind == engine::AudioCall::Kind::PlayEffect && call.path.size() >= name.size() &&
                call.path.compare(call.path.size() - name.size(), name.size(), name) == 0)
                return true;
        return false;
    }

private:
    engine::RecordingAudioBackend* recorder_ = nullptr;
    std::unique_ptr<engine::AudioBackend> previous_;
};

}  // namespace testsupport
