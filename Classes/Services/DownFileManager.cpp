#include "DownFileManager.h"

#include <string>

#include "CurlManager.h"

DownFileManager* DownFileManager::shareManager() {
    static DownFileManager* instance = new DownFileManager();
    return instance;
}

void DownFileManager::downFileFromServer(const char* url, const char* fileName, engine::Ref* target,
                                         SEL_HttpResponse callback) {
    CurlManager::sharedManager()->fileSendComment(std::string(url) + fileName, target, callback, 10, nullptr,
                                                  nullptr, std::string());
}
