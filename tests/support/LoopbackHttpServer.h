#pragma once
#include <sys/types.h>

#include <string>

namespace testsupport {

// The test HTTP server (loopback_http_server.py) in a child process on 127.0.0.1 and a free
// port; it stops when this object goes away. filesRoot, when given, is served under /file/.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(const std::string& filesRoot = std::string());
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // The same routes over TLS with a self-signed certificate; 0 when it could not be made.
    int tlsPort() const { return tlsPort_; }
    // "http://127.0.0.1:<port>/", the form of the game server's base URL.
    std::string baseUrl() const;

private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    int port_ = 0;
    int tlsPort_ = 0;
};

// A loopback port that nothing listens on (bound once, then closed).
int closedLoopbackPort();

}  // namespace testsupport
