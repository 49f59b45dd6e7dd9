// The game server's replies: the first byte picks the login reply handler, the rest is the
// reply's text. Any text finishes the login one way or the other and never costs the save.
#include <cstddef>
#include <cstdint>
#include <string>

#include "HttpServerManager.h"
#include "SaveFuzzing.h"
#include "ServerJson.h"
#include "engine/base/AutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    saveFuzzingDirectory();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    HttpServerManager* facade = HttpServerManager::GetInstance();
    facade->init();
    ServerJson::readReply(text);
    if (data[0] % 2 == 0)
        facade->handleLoginReply(text);
    else
        facade->handleLogin_2Reply(text);
    engine::AutoreleasePool::shared().drain();
    return 0;
}
