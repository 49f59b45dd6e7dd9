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
    // A download into a memory buffer: GET, or POST of the body when it is not empty.
    static CurlRequest* createDownload(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                                       int timeoutSwitch, engine::Ref* progressTarget,
                                       SEL_HttpResponse progressCallback, const std::string& body,
                                       const CurlTimeouts& timeouts);

    const std::string& getUrl() const { return url_; }
    CURL* getHandle() const { return handle_; }
    const std::string& getResponse() const { return response_; }
    long getStatus() const { return status_; }
    int getFailed() const { return failed_; }
    // Downloaded bytes, NUL-terminated after the last one; the size excludes the terminator.
    const char* getDownloadBuffer() const { return download_.c_str(); }
    int getDownloadSize() const { return static_cast<int>(download_.size()); }
    float getDownloadFraction() const { return downloadFraction_; }
    float getUploadFraction() const { return uploadFraction_; }
    bool isPng() const { return contentType_ == "image/png"; }
    bool isJpg() const { return contentType_ == "image/jpg" || contentType_ == "image/jpeg"; }

    // Called by the client when the transfer has ended.
    void finish(long status, bool failed);
    // Calls the target's callback with this request, whatever the status.
    void Complete();

    // No transfer handle could be made: the client completes the request as failed.
    bool cannotStart() const { return handle_ == nullptr; }

    // Responses and downloads larger than this fail instead of exhausting memory.
    static constexpr std::size_t kMaxBodyBytes = 64u << 20;

protected:
    CurlRequest() = default;
    ~CurlRequest() override;

private:
    void initCommand(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                     const std::string& body, CurlType kind, const CurlTimeouts& timeouts);
    void initDownload(const std::string& url, engine::Ref* target, SEL_HttpResponse callback, int timeoutSwitch,
                      engine::Ref* progressTarget, SEL_HttpResponse progressCallback, const std::string& body,
                      const CurlTimeouts& timeouts);
    bool openHandle(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                    curl_write_callback writeStep);
    void sendBody(const std::string& body, const char* customMethod);

    static size_t writeResponse(char* data, size_t size, size_t count, void* request);
    static size_t writeDownload(char* data, size_t size, size_t count, void* request);
    static int curlProgress(void* request, curl_off_t downloadTotal, curl_off_t downloadNow,
                            curl_off_t uploadTotal, curl_off_t uploadNow);
    static size_t append(std::string& to, const char* data, size_t length);

    std::string url_;
    CURL* handle_ = nullptr;
    std::string postBody_;
    std::string putBody_;
    std::string deleteBody_;
    std::string response_;
    long status_ = 0;
    std::string contentType_;
    int failed_ = 0;
    engine::RefPtr<engine::Ref> target_;
    SEL_HttpResponse callback_ = nullptr;
    int timeoutSwitch_ = 0;
    engine::RefPtr<engine::Ref> progressTarget_;
    SEL_HttpResponse progressCallback_ = nullptr;
    std::string download_;
    float downloadFraction_ = 0;
    float uploadFraction_ = 0;
};
