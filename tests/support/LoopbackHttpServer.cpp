/*
 * Runs a Python HTTP server as a child process and talks to it over two pipes. The child reports
 * its ports on its standard output, and its standard input stays open for as long as the object
 * lives. Closing that input is the signal to stop, after which the destructor waits for the child.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

extern char** environ;

namespace testsupport {

LoopbackHttpServer::LoopbackHttpServer(const std::string& filesRoot) {
    // Close-on-exec, so that no other child (another server, a program a test runs) holds the
    // server's input open and keeps it running after this object has gone.
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates made by dup2 do not inherit close-on-exec, so the child keeps just these two
    // ends, as stdin and stdout.
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::string script = std::string(GAME_SOURCE_DIR) + "/tests/support/loopback_http_server.py";
    std::string python = "python3";
    char* argv[] = {python.data(), script.data(), filesRoot.empty() ? nullptr : const_cast<char*>(filesRoot.c_str()),
                    nullptr};
    int spawned = posix_spawnp(&pid_, "python3", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or a child that died before printing would
    // leave the read below blocked instead of at end of file.
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start python3");
    }
    FILE* fromChild = fdopen(out[0], "r");
    // Blocks until the child prints its line. The plain port must be positive, while a TLS port of
    // 0 is accepted.
    if (!fromChild || std::fscanf(fromChild, "PORT %d TLSPORT %d", &port_, &tlsPort_) != 2 || port_ <= 0)
        throw std::runtime_error("the test server did not report its port");
    std::fclose(fromChild);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Has to come before waitpid, which would otherwise wait for a server that has not been told
    // to stop.
    if (toChild_ >= 0) close(toChild_);
    if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

std::string LoopbackHttpServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

int closedLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zero-initialised port asks the kernel to choose a free one; getsockname then reads back
    // which it was.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace testsupport
