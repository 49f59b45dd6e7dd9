#pragma once
#include "CurlRequest.h"
#include "engine/base/Ref.h"

// Fetches files from a server into memory through the HTTP client.
class DownFileManager : public engine::Ref {
public:
    static DownFileManager* shareManager();

    // GET of url followed directly by fileName (no separator added), with the download
    // time-outs; the target's callback receives the finished request, failed when the file
    // is longer than maxBytes.
    void downFileFromServer(const char* url, const char* fileName, engine::Ref* target, SEL_HttpResponse callback,
                            std::size_t maxBytes = CurlRequest::kMaxDownloadBytes);

private:
    DownFileManager() = default;
    ~DownFileManager() override = default;
};
