#pragma once
#include <json/json.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CurlManager.h"
#include "engine/base/AutoreleasePool.h"

// What a completion callback saw; the request itself is gone once the callback returns.
struct CurlResult {
    long status = 0;
    int failed = 0;
    std::string response;
    std::string download;
    bool downloadTerminated = false;
    float downloadFraction = 0;
    int framesWaited = 0;
};

class CurlRecorder : public engine::Ref {
public:
    CurlRecorder() = default;
    ~CurlRecorder() override = default;

    void onDone(CurlRequest* request) {
        CurlResult result;
        result.status = request->getStatus();
        result.failed = request->getFailed();
        result.response = request->getResponse();
        result.download.assign(request->getDownloadBuffer(), static_cast<size_t>(request->getDownloadSize()));
        result.downloadTerminated = request->getDownloadBuffer()[request->getDownloadSize()] == '\0';
        result.downloadFraction = request->getDownloadFraction();
        results.push_back(result);
    }
    void onProgress(CurlRequest*) { ++progressCalls; }

    std::vector<CurlResult> results;
    int progressCalls = 0;
};

// Runs frames as the game does (client update, then the release pool) until `done` holds,
// bounded in time and count. Answers the number of frames run.
template <class Done>
int runFrames(Done done, double seconds = 15) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int frames = 0;
    while (!done() && frames < 100000 && std::chrono::steady_clock::now() < deadline) {
        CurlManager::sharedManager()->update(1.f / 56);
        engine::AutoreleasePool::shared().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++frames;
    }
    return frames;
}

inline Json::Value parseJson(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text);
    Json::parseFromStream(builder, in, &value, &errors);
    return value;
}
