#pragma once
// An HTTP server (cpp-httplib) on 127.0.0.1 at a port chosen at run time, answering on
// its own threads until Stop or destruction. Tests register handlers on server() before
// Start. Only the loopback address is ever bound.

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace mz::test {

class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return *server_; }
    // Binds 127.0.0.1 at `port` (0: a free one) and serves; false when it cannot bind.
    bool Start(int port = 0);
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/" (or https).
    std::string BaseUrl(const std::string& scheme = "http") const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace mz::test
