#include "CurlManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

CurlManager* CurlManager::sharedManager() {
    static CurlManager* instance = new CurlManager();
    return instance;
}

// One cookie store shared by every request, so a session cookie set by one reply goes out
// with the following requests. Requests run on the GL thread only, so the share needs no lock.
CurlManager::CurlManager() {
    curl_global_init(CURL_GLOBAL_ALL);
    m_multi = curl_multi_init();
    m_cookies = curl_share_init();
    if (m_cookies) curl_share_setopt(m_cookies, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

CurlManager::~CurlManager() {
    RemoveAllCurlRequest();
    if (m_multi) curl_multi_cleanup(m_multi);
    if (m_cookies) curl_share_cleanup(m_cookies);
}

void CurlManager::Start() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdateForTarget(
        this, schedule_selector(CurlManager::update), 0, false);
}

void CurlManager::update(float) {
    m_frameBytes = 0;
    startSubmitted();
    if (!m_multi) return;
    startFrame();
    int running = 0;
    curl_multi_perform(m_multi, &running);
    drainFinished();
}

// Resuming a paused transfer may hand its held chunk straight to the write step, which counts
// it in this frame. The list is copied: a resume may run the transfer's progress step.
void CurlManager::startFrame() {
    std::vector<engine::RefPtr<CurlRequest>> joined;
    for (const LiveRequest& live : m_live)
        if (live.joined) joined.push_back(live.request);
    if (joined.empty()) return;
    const std::size_t share = std::max<std::size_t>(kFrameByteBudget / joined.size(), CurlRequest::kReceiveBufferBytes);
    for (const engine::RefPtr<CurlRequest>& request : joined) request->startFrame(share, &m_frameBytes);
}

void CurlManager::AddCurlRequest(CurlRequest* request) {
    if (!request) return;
    m_live.push_back({engine::RefPtr<CurlRequest>(request), false});
}

void CurlManager::RemoveCurlRequest(CurlRequest* request) {
    auto found = std::find_if(m_live.begin(), m_live.end(),
                              [request](const LiveRequest& live) { return live.request == request; });
    if (found == m_live.end()) return;
    if (found->joined) curl_multi_remove_handle(m_multi, request->getHandle());
    m_live.erase(found);
}

void CurlManager::RemoveAllCurlRequest() {
    for (LiveRequest& live : m_live)
        if (live.joined) curl_multi_remove_handle(m_multi, live.request->getHandle());
    m_live.clear();
}

CurlRequest* CurlManager::getRequestByCurl(CURL* handle) const {
    for (const LiveRequest& live : m_live)
        if (live.request->getHandle() == handle) return live.request.get();
    return nullptr;
}

// Requests join the multi handle here rather than on submission, so that a request submitted
// from inside a transfer callback (where libcurl refuses new handles) still starts. A request
// that cannot start completes as failed, like one whose connection failed.
void CurlManager::startSubmitted() {
    std::vector<engine::RefPtr<CurlRequest>> refused;
    for (LiveRequest& live : m_live) {
        if (live.joined) continue;
        CURL* handle = live.request->getHandle();
        if (handle && m_multi) {
            if (m_cookies) {
                curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");  // the cookie engine, without a file
                curl_easy_setopt(handle, CURLOPT_SHARE, m_cookies);
            }
            live.joined = curl_multi_add_handle(m_multi, handle) == CURLM_OK;
        }
        if (!live.joined) refused.push_back(live.request);
    }
    // An earlier callback may have taken a later request off the client: that one is not delivered.
    for (const engine::RefPtr<CurlRequest>& request : refused)
        if (isLive(request.get())) deliver(request.get(), 0, true);
}

bool CurlManager::isLive(const CurlRequest* request) const {
    return std::any_of(m_live.begin(), m_live.end(),
                       [request](const LiveRequest& live) { return live.request == request; });
}

void CurlManager::drainFinished() {
    int waiting = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &waiting)) {
        if (message->msg != CURLMSG_DONE) continue;
        CurlRequest* request = getRequestByCurl(message->easy_handle);
        if (!request) continue;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        deliver(request, status, message->data.result != CURLE_OK);
    }
}

// The client keeps the request alive through its callback, which may submit or remove
// requests, and lets it go as soon as the callback returns.
void CurlManager::deliver(CurlRequest* request, long status, bool failed) {
    engine::RefPtr<CurlRequest> keep(request);
    RemoveCurlRequest(request);
    request->finish(status, failed);
    request->Complete();
}

void CurlManager::sendToServer(const std::string& cmd, engine::Ref* target, SEL_HttpResponse callback,
                               const std::string& body, CurlType kind) {
    engine::logDebug("CurlManager", "sendCommand = %s", cmd.c_str());
    AddCurlRequest(CurlRequest::createCommand(m_serverUrl + cmd, target, callback, body, kind, m_timeouts));
}

void CurlManager::sendCommand(const std::string& cmd, engine::Ref* target, SEL_HttpResponse callback,
                              const std::string& body) {
    sendToServer(cmd, target, callback, body, CurlTypePost);
}

void CurlManager::sendCommandPut(const std::string& cmd, engine::Ref* target, SEL_HttpResponse callback,
                                 const std::string& body) {
    sendToServer(cmd, target, callback, body, CurlTypePut);
}

void CurlManager::sendCommandDel(const std::string& cmd, engine::Ref* target, SEL_HttpResponse callback,
                                 const std::string& body) {
    sendToServer(cmd, target, callback, body, CurlTypeDelete);
}

void CurlManager::urlSendComment(const std::string& url, engine::Ref* target, SEL_HttpResponse callback) {
    AddCurlRequest(CurlRequest::createCommand(url, target, callback, std::string(), CurlTypePost, m_timeouts));
}

void CurlManager::fileSendComment(const std::string& url, engine::Ref* target, SEL_HttpResponse callback,
                                  int timeoutSwitch, engine::Ref* progressTarget, SEL_HttpResponse progressCallback,
                                  const std::string& body, std::size_t maxBytes) {
    AddCurlRequest(CurlRequest::createDownload(url, target, callback, timeoutSwitch, progressTarget, progressCallback,
                                               body, m_timeouts, maxBytes));
}

std::string CurlManager::printCookie(CURL* handle) {
    std::printf("Cookies, curl knows:\n");
    curl_slist* cookies = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_COOKIELIST, &cookies) != CURLE_OK) return std::string();
    std::string result;
    for (curl_slist* line = cookies; line; line = line->next) {
        std::vector<std::string> fields;
        std::istringstream in(line->data);
        for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
        if (fields.size() >= 7) result = fields[5] + "=" + fields[6];  // a short line is no cookie
    }
    curl_slist_free_all(cookies);
    return result;
}

std::string CurlManager::urlencode(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                    (c != 0 && std::strchr("~!*()'", c));
        if (kept) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
