#pragma once

#include <httplib.h>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace support {

/// Plays the rendering thread's part for the HTTP client, and shuts the client down when it goes.
class MainLoop {
public:
    MainLoop();
    ~MainLoop();

    /// Runs what workers hand over until `isDone` holds. Fails the test if that takes unreasonably long.
    void runUntil(const std::function<bool()>& isDone);
    /// Until no request is in flight.
    void runUntilIdle();
};

/// A real server on a free loopback port. Add the routes, then `start`.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
    ~LoopbackServer();

    httplib::Server* operator->() { return server_.get(); }
    void start();
    std::string url(const std::string& path, const std::string& scheme = "http") const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace support
