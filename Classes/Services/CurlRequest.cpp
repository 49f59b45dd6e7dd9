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
                                         const CurlTimeouts& timeouts, std::size_t maxBytes) {
    auto* request = new CurlRequest();
    request->m_maxBytes = maxBytes;
    request->initDownload(url, target, callback, timeoutSwitch, progressTarget, progressCallback, body, timeouts);
    request->autorelease();
    return request;
}

CurlRequest::~CurlRequest() {
    if (m_handle) curl_easy_cleanup(m_handle);
}

// A request whose handle cannot be made still exists, so that the client can complete it as failed.
void CurlRequest::initCommand(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                              const std::string& body, CurlType kind, const CurlTimeouts& timeouts) {
    switch (kind) {
        case CurlTypePost: m_postBody = body; break;
        case CurlTypePut: m_putBody = body; break;
        case CurlTypeDelete: m_deleteBody = body; break;
    }
    if (!openHandle(url, target, callback, &CurlRequest::writeResponse, kMaxReplyBytes)) return;
    curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, timeouts.commandConnect);
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT, timeouts.commandTotal);
    if (!m_postBody.empty())
        sendBody(m_postBody, nullptr);
    else if (!m_putBody.empty())
        sendBody(m_putBody, "PUT");
    else if (!m_deleteBody.empty())
        sendBody(m_deleteBody, "DELETE");
}

void CurlRequest::initDownload(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                               int timeoutSwitch, engine::Ref* progressTarget, SEL_HttpResponse progressCallback,
                               const std::string& body, const CurlTimeouts& timeouts) {
    m_progressTarget = progressTarget;
    m_progressCallback = progressCallback;
    m_postBody = body;
    m_timeoutSwitch = timeoutSwitch;
    if (!openHandle(url, target, callback, &CurlRequest::writeDownload, m_maxBytes)) return;
    if (m_timeoutSwitch > 0) {
        curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, timeouts.downloadConnect);
        curl_easy_setopt(m_handle, CURLOPT_TIMEOUT, timeouts.downloadTotal);
    }
    curl_easy_setopt(m_handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_handle, CURLOPT_XFERINFOFUNCTION, &CurlRequest::curlProgress);
    curl_easy_setopt(m_handle, CURLOPT_XFERINFODATA, this);
    if (!m_postBody.empty()) sendBody(m_postBody, nullptr);
}

// Options every transfer carries: no signals (the process has other threads), only HTTP and
// HTTPS (also after a redirect), a bound on the body size, a small receive buffer so that one
// write step stays small. TLS verification keeps the library's default, which is on.
bool CurlRequest::openHandle(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                             curl_write_callback writeStep, std::size_t maxBytes) {
    m_url = url;
    m_maxBytes = maxBytes;
    m_target = target;
    m_callback = callback;
    m_handle = curl_easy_init();
    if (!m_handle) return false;
    curl_easy_setopt(m_handle, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maxBytes));
    curl_easy_setopt(m_handle, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, writeStep);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    return true;
}

// The body goes out raw, as POST data under the given method (POST when none). Its field stays
// unchanged for the transfer's life, so libcurl may point into it.
void CurlRequest::sendBody(const std::string& body, const char* customMethod) {
    if (customMethod)
        curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, customMethod);
    else
        curl_easy_setopt(m_handle, CURLOPT_POST, 1L);
    curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, body.data());
}

void CurlRequest::finish(long status, bool failed) {
    m_status = status;
    m_failed = failed ? 1 : 0;
}

void CurlRequest::Complete() {
    if (m_target && m_callback) (m_target.get()->*m_callback)(this);
}

void CurlRequest::startFrame(std::size_t allowance, std::size_t* frameTotal) {
    m_frameAllowance = allowance;
    m_frameSpent = 0;
    m_frameTotal = frameTotal;
    if (!m_paused || !m_handle) return;
    m_paused = false;
    curl_easy_pause(m_handle, CURLPAUSE_CONT);  // may hand the held chunk to the write step at once
}

// Appends a received chunk; answering less than its length makes libcurl fail the transfer,
// which is what an over-long body or an allocation failure must do. With the frame's allowance
// spent, the chunk is not taken: libcurl holds it and pauses the transfer until the next frame.
size_t CurlRequest::append(std::string& to, const char* data, size_t length) {
    if (m_frameTotal && m_frameSpent > 0 && m_frameSpent + length > m_frameAllowance) {
        m_paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (length > m_maxBytes - to.size()) return 0;
    try {
        to.append(data, length);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    m_frameSpent += length;
    if (m_frameTotal) *m_frameTotal += length;
    return length;
}

size_t CurlRequest::writeResponse(char* data, size_t size, size_t count, void* request) {
    auto* self = static_cast<CurlRequest*>(request);
    return self->append(self->m_response, data, size * count);
}

size_t CurlRequest::writeDownload(char* data, size_t size, size_t count, void* request) {
    auto* self = static_cast<CurlRequest*>(request);
    return self->append(self->m_download, data, size * count);
}

int CurlRequest::curlProgress(void* data, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadTotal,
                              curl_off_t uploadNow) {
    auto* request = static_cast<CurlRequest*>(data);
    request->m_downloadFraction =
        downloadTotal > 0 ? static_cast<float>(static_cast<double>(downloadNow) / static_cast<double>(downloadTotal))
                          : 0.f;
    request->m_uploadFraction =
        uploadTotal > 0 ? static_cast<float>(static_cast<double>(uploadNow) / static_cast<double>(uploadTotal)) : 0.f;
    if (request->m_progressTarget && request->m_progressCallback)
        (request->m_progressTarget.get()->*request->m_progressCallback)(request);
    return 0;
}
