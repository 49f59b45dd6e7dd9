#pragma once
#include <curl/curl.h>

#include <string>
#include <vector>

#include "CurlRequest.h"
#include "engine/base/Ref.h"

// The game's HTTP client: every transfer runs on one libcurl multi handle, driven once per
// frame on the GL thread, and each finished request goes to its target's callback from there.
class CurlManager : public engine::Ref {
public:
    static CurlManager* sharedManager();

    // Registers update() with the engine's scheduler: every frame, priority 0, not paused.
    void Start();
    // The per-frame step: starts the requests submitted since the last frame, performs the
    // transfers once and delivers every finished one. The frame time is not used. The
    // transfers share kFrameByteBudget received bytes per update in equal parts (one receive
    // buffer each at least), so a server streaming without end cannot hold a frame and no
    // transfer starves the others; the rest waits in libcurl for later frames.
    void update(float dt);
    // Received bytes the last update() took, over all transfers.
    std::size_t getLastUpdateBytes() const { return m_frameBytes; }
    static constexpr std::size_t kFrameByteBudget = 256 * 1024;

    // The list takes the request over; its transfer starts in the next update. Null is ignored.
    void AddCurlRequest(CurlRequest* request);
    // Takes the request off the client without completing it.
    void RemoveCurlRequest(CurlRequest* request);
    void RemoveAllCurlRequest();
    CurlRequest* getRequestByCurl(CURL* handle) const;
    std::size_t getRequestCount() const { return m_live.size(); }

    // The game server's base URL, ending with a slash; commands are appended to it directly.
    void setServerUrl(const std::string& url) { m_serverUrl = url; }
    const std::string& getServerUrl() const { return m_serverUrl; }
    void setTimeouts(const CurlTimeouts& timeouts) { m_timeouts = timeouts; }
    const CurlTimeouts& getTimeouts() const { return m_timeouts; }

    // A command to the server: POST of the body, a GET when the body is empty.
    void sendCommand(const std::string& cmd, engine::Ref* target, SEL_HttpResponse callback,
                     const std::string& body = std::string());
    void sendCommandPut(const std::string& cmd, engine::Ref* target, SEL_HttpResponse callback,
                        const std::string& body);
    void sendCommandDel(const std::string& cmd, engine::Ref* target, SEL_HttpResponse callback,
                        const std::string& body);
    // A GET of a full URL.
    void urlSendComment(const std::string& url, engine::Ref* target, SEL_HttpResponse callback);
    // A download of a full URL into memory; time-outs apply only when timeoutSwitch is above 0.
    // A body longer than maxBytes fails the download.
    void fileSendComment(const std::string& url, engine::Ref* target, SEL_HttpResponse callback, int timeoutSwitch,
                         engine::Ref* progressTarget, SEL_HttpResponse progressCallback, const std::string& body,
                         std::size_t maxBytes = CurlRequest::kMaxDownloadBytes);

    // "name=value" of the last cookie the handle knows (printed under a heading), "" when none.
    static std::string printCookie(CURL* handle);
    // Keeps digits, ASCII letters and ~ ! * ( ) ' and writes every other byte as %xx.
    static std::string urlencode(const std::string& text);

private:
    struct LiveRequest {
        engine::RefPtr<CurlRequest> request;
        bool joined = false;
    };

    CurlManager();
    ~CurlManager() override;

    void sendToServer(const std::string& cmd, engine::Ref* target, SEL_HttpResponse callback, const std::string& body,
                      CurlType kind);
    void startSubmitted();
    void startFrame();
    bool isLive(const CurlRequest* request) const;
    void drainFinished();
    void deliver(CurlRequest* request, long status, bool failed);

    CURLM* m_multi = nullptr;
    CURLSH* m_cookies = nullptr;
    std::vector<LiveRequest> m_live;
    std::string m_serverUrl;
    CurlTimeouts m_timeouts;
    std::size_t m_frameBytes = 0;
};
