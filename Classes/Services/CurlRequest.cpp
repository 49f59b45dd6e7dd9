#include "CurlRequest.h"

#include <new>

namespace {
// Redirects beyond this many end the transfer as failed instead of looping until the time-out.
constexpr long kMaxRedirects = 5;
}  // namespace

CurlRequest* CurlRequest::createCommand(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                                        const std::string& body, CurlType kind, const CurlTimeouts& timeouts) {
    auto* request = new CurlRequest();
    request->initCommand(url, target, callback, body, kind, timeouts);
    request->autorelease();
    return request;
}

CurlRequest* CurlRequest::createDownload(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                                         int timeoutSwitch, engine::Ref* progressTarget,
                                         SEL_HttpResponse progressCallback, const std::string& body,
                                         const CurlTimeouts& timeouts) {
    auto* request = new CurlRequest();
    request->initDownload(url, target, callback, timeoutSwitch, progressTarget, progressCallback, body, timeouts);
    request->autorelease();
    return request;
}

CurlRequest::~CurlRequest() {
    if (handle_) curl_easy_cleanup(handle_);
}

// A request whose handle cannot be made still exists, so that the client can complete it as failed.
void CurlRequest::initCommand(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                              const std::string& body, CurlType kind, const CurlTimeouts& timeouts) {
    switch (kind) {
    case CurlTypePost: postBody_ = body; break;
    case CurlTypePut: putBody_ = body; break;
    case CurlTypeDelete: deleteBody_ = body; break;
    }
    if (!openHandle(url, target, callback, &CurlRequest::writeResponse)) return;
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, timeouts.commandConnect);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT, timeouts.commandTotal);
    if (!postBody_.empty())
        sendBody(postBody_, nullptr);
    else if (!putBody_.empty())
        sendBody(putBody_, "PUT");
    else if (!deleteBody_.empty())
        sendBody(deleteBody_, "DELETE");
}

void CurlRequest::initDownload(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                               int timeoutSwitch, engine::Ref* progressTarget, SEL_HttpResponse progressCallback,
                               const std::string& body, const CurlTimeouts& timeouts) {
    progressTarget_ = progressTarget;
    progressCallback_ = progressCallback;
    postBody_ = body;
    timeoutSwitch_ = timeoutSwitch;
    if (!openHandle(url, target, callback, &CurlRequest::writeDownload)) return;
    if (timeoutSwitch_ > 0) {
        curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, timeouts.downloadConnect);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT, timeouts.downloadTotal);
    }
    curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, &CurlRequest::curlProgress);
    curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
    if (!postBody_.empty()) sendBody(postBody_, nullptr);
}

// Options every transfer carries: no signals (the process has other threads), only HTTP and
// HTTPS (also after a redirect), a bound on the body size. TLS verification keeps the
// library's default, which is on.
bool CurlRequest::openHandle(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                             curl_write_callback writeStep) {
    url_ = url;
    target_ = target;
    callback_ = callback;
    handle_ = curl_easy_init();
    if (!handle_) return false;
    curl_easy_setopt(handle_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, writeStep);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    return true;
}

// The body goes out raw, as POST data under the given method (POST when none). Its field stays
// unchanged for the transfer's life, so libcurl may point into it.
void CurlRequest::sendBody(const std::string& body, const char* customMethod) {
    if (customMethod)
        curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, customMethod);
    else
        curl_easy_setopt(handle_, CURLOPT_POST, 1L);
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, body.data());
}

void CurlRequest::finish(long status, bool failed) {
    status_ = status;
    failed_ = failed ? 1 : 0;
}

void CurlRequest::Complete() {
    if (target_ && callback_) (target_.get()->*callback_)(this);
}

// Appends a received chunk; answering less than its length makes libcurl fail the transfer,
// which is what an over-long body or an allocation failure must do.
size_t CurlRequest::append(std::string& to, const char* data, size_t length) {
    if (length > kMaxBodyBytes - to.size()) return 0;
    try {
        to.append(data, length);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return length;
}

size_t CurlRequest::writeResponse(char* data, size_t size, size_t count, void* request) {
    return append(static_cast<CurlRequest*>(request)->response_, data, size * count);
}

size_t CurlRequest::writeDownload(char* data, size_t size, size_t count, void* request) {
    return append(static_cast<CurlRequest*>(request)->download_, data, size * count);
}

int CurlRequest::curlProgress(void* data, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadTotal,
                              curl_off_t uploadNow) {
    auto* request = static_cast<CurlRequest*>(data);
    request->downloadFraction_ =
        downloadTotal > 0 ? static_cast<float>(static_cast<double>(downloadNow) / static_cast<double>(downloadTotal))
                          : 0.f;
    request->uploadFraction_ =
        uploadTotal > 0 ? static_cast<float>(static_cast<double>(uploadNow) / static_cast<double>(uploadTotal)) : 0.f;
    if (request->progressTarget_ && request->progressCallback_)
        (request->progressTarget_.get()->*request->progressCallback_)(request);
    return 0;
}
