/*
 * Turns a file fetch into one CurlManager download with no progress target and an empty body,
 * which makes it a GET.
 */
#include "DownFileManager.h"

#include <string>

#include "CurlManager.h"

DownFileManager* DownFileManager::shareManager() {
    static DownFileManager* instance = new DownFileManager();
    return instance;
}

void DownFileManager::downFileFromServer(const char* url, const char* fileName, engine::Ref* target,
                                         SEL_HttpResponse callback, std::size_t maxBytes) {
    // Neither pointer may be null, since both build a std::string.
    CurlManager::sharedManager()->fileSendComment(std::string(url) + fileName, target, callback, 10, nullptr, nullptr,
                                                  std::string(), maxBytes);
}
