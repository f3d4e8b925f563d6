#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

// An HTTP server on 127.0.0.1 at a port the system picks, serving what a test registers, on its own
// thread for as long as it lives. Slow handlers wait in short slices so that stopping stays quick.
class LoopbackServer {
private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    int port_ = -1;

public:
    // Binds a free port on 127.0.0.1.
    LoopbackServer() { port_ = server_.bind_to_any_port("127.0.0.1"); }
    // Stops serving.
    ~LoopbackServer() { Stop(); }
    // Owns a thread and a socket: neither copied nor assigned.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The routes, to register before Start.
    httplib::Server& routes() { return server_; }
    // Starts serving and waits (a bounded while) until the server listens.
    void Start() {
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 400 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(server_.is_running());
    }
    // Stops serving and joins the thread.
    void Stop() {
        stopping_ = true;
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }
    // "http://127.0.0.1:<port>" + `path`.
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Sleeps up to `seconds` inside a handler, ending early once the server stops.
    void Stall(double seconds) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!stopping_ && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

}  // namespace testing_support
