#pragma once
#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "engine/base/Ref.h"

class CurlRequest;

// Completion and progress callbacks: a member function of the target receiving the request.
using SEL_HttpResponse = void (engine::Ref::*)(CurlRequest* request);
#define httpresponse_selector(method) static_cast<SEL_HttpResponse>(&method)

// Body kind of a command request; an empty body makes any kind a GET.
enum CurlType { CurlTypePost = 0, CurlTypePut = 1, CurlTypeDelete = 2 };

// Connect and total time-outs in seconds of the two kinds of transfer.
struct CurlTimeouts {
    long commandConnect = 4;
    long commandTotal = 18;
    long downloadConnect = 10;
    long downloadTotal = 10;
};

// One HTTP transfer on one libcurl easy handle. Owned by CurlManager from submission until
// its completion callback has returned; a callback reads it during the call and keeps nothing.
class CurlRequest : public engine::Ref {
public:
    // A command request: the body goes out raw under the method of its kind.
    static CurlRequest* createCommand(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                                      const std::string& body, CurlType kind, const CurlTimeouts& timeouts);
    // A download into a memory buffer: GET, or POST of the body when it is not empty; a body
    // longer than maxBytes fails the transfer.
    static CurlRequest* createDownload(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                                       int timeoutSwitch, engine::Ref* progressTarget,
                                       SEL_HttpResponse progressCallback, const std::string& body,
                                       const CurlTimeouts& timeouts, std::size_t maxBytes);

    const std::string& getUrl() const { return m_url; }
    CURL* getHandle() const { return m_handle; }
    const std::string& getResponse() const { return m_response; }
    long getStatus() const { return m_status; }
    int getFailed() const { return m_failed; }
    // Downloaded bytes, NUL-terminated after the last one; the size excludes the terminator.
    const char* getDownloadBuffer() const { return m_download.c_str(); }
    int getDownloadSize() const { return static_cast<int>(m_download.size()); }
    float getDownloadFraction() const { return m_downloadFraction; }
    float getUploadFraction() const { return m_uploadFraction; }
    bool isPng() const { return m_contentType == "image/png"; }
    bool isJpg() const { return m_contentType == "image/jpg" || m_contentType == "image/jpeg"; }

    // Called by the client when the transfer has ended.
    void finish(long status, bool failed);
    // Calls the target's callback with this request, whatever the status.
    void Complete();

    // No transfer handle could be made: the client completes the request as failed.
    bool cannotStart() const { return m_handle == nullptr; }

    // Called by the client at the start of each frame: from now on the write step takes at most
    // `allowance` bytes (at least one chunk) and adds them to *frameTotal; beyond that it pauses
    // the transfer, which the next startFrame() resumes. Without a call the request takes
    // whatever arrives.
    void startFrame(std::size_t allowance, std::size_t* frameTotal);

    // Command replies are the server's JSON: anything longer is refused. Downloads name their own cap.
    static constexpr std::size_t kMaxReplyBytes = 1u << 20;
    static constexpr std::size_t kMaxDownloadBytes = 16u << 20;
    // libcurl's receive buffer per transfer; a write step never sees more than this at once.
    static constexpr long kReceiveBufferBytes = 16 * 1024;

protected:
    CurlRequest() = default;
    ~CurlRequest() override;

private:
    void initCommand(const std::string& url, engine::Ref* target, SEL_HttpResponse callback, const std::string& body,
                     CurlType kind, const CurlTimeouts& timeouts);
    void initDownload(const std::string& url, engine::Ref* target, SEL_HttpResponse callback, int timeoutSwitch,
                      engine::Ref* progressTarget, SEL_HttpResponse progressCallback, const std::string& body,
                      const CurlTimeouts& timeouts);
    bool openHandle(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                    curl_write_callback writeStep, std::size_t maxBytes);
    void sendBody(const std::string& body, const char* customMethod);

    static size_t writeResponse(char* data, size_t size, size_t count, void* request);
    static size_t writeDownload(char* data, size_t size, size_t count, void* request);
    static int curlProgress(void* request, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadTotal,
                            curl_off_t uploadNow);
    size_t append(std::string& to, const char* data, size_t length);

    std::string m_url;
    CURL* m_handle = nullptr;
    std::size_t m_maxBytes = kMaxReplyBytes;
    std::size_t m_frameAllowance = 0;
    std::size_t m_frameSpent = 0;
    std::size_t* m_frameTotal = nullptr;
    bool m_paused = false;
    std::string m_postBody;
    std::string m_putBody;
    std::string m_deleteBody;
    std::string m_response;
    long m_status = 0;
    std::string m_contentType;
    int m_failed = 0;
    engine::RefPtr<engine::Ref> m_target;
    SEL_HttpResponse m_callback = nullptr;
    int m_timeoutSwitch = 0;
    engine::RefPtr<engine::Ref> m_progressTarget;
    SEL_HttpResponse m_progressCallback = nullptr;
    std::string m_download;
    float m_downloadFraction = 0;
    float m_uploadFraction = 0;
};
