/*
 * Lets a test make real HTTP requests: a server listens on a thread of its own while the test's
 * thread acts as the main loop and delivers what workers hand over. Work is delivered only while
 * the loop is being turned, so a test has to turn it before it looks at a reply.
 */
#include "tests/support/Http.h"

#include "engine/activity/Activity.h"
#include "mlib/c++/MHttpClient.h"
#include "mlib/c++/android/mlib_thread.h"

#include <gtest/gtest.h>

namespace support {

using namespace std::chrono_literals;

MainLoop::MainLoop() {
    mlib::setMainThread();
    engine::activity::defineEngineMethods();
}

MainLoop::~MainLoop() {
    mlib::MHttpClient::shared().shutdown();
}

void MainLoop::runUntil(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!isDone()) {
        // A failed assertion returns from this function only; the caller carries on with its
        // condition unmet.
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "gave up waiting";
        engine::activity::waitForWork(2ms);
        engine::activity::deliver();
    }
}

void MainLoop::runUntilIdle() {
    runUntil([] { return mlib::MHttpClient::shared().requestsInFlight() == 0; });
}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
    // An idle connection would hold one of the server's threads, and with it the end of the test.
    server_->set_keep_alive_max_count(1);
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
}

LoopbackServer::~LoopbackServer() {
    // A server that was never started has no thread to join.
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

void LoopbackServer::start() {
    // Binding comes before the thread, so the port is known and url is right once start returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

std::string LoopbackServer::url(const std::string& path, const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace support
