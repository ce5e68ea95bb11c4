#pragma once
// A cpp-httplib server on 127.0.0.1 at a free port, for download tests. Register routes on
// Routes() before Start(). Handlers that wait use Nap(), which ends early once Stop() is called,
// so stopping never waits for a stalled handler.

// The Debian build of cpp-httplib is a compiled library; its types must be seen with the
// features it was built with.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace pc::test {

class LoopbackServer {
public:
    /// Plain HTTP by default; pass an httplib::SSLServer for HTTPS.
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : m_Server(std::move(server)) {
        // One request per connection: a kept-alive connection would hold Stop() for seconds.
        m_Server->set_keep_alive_max_count(1);
    }
    ~LoopbackServer() { Stop(); }

    httplib::Server& Routes() { return *m_Server; }

    bool Start() {
        m_Port = m_Server->bind_to_any_port("127.0.0.1");
        if (m_Port <= 0) return false;
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        // stop() before the accept loop runs would be lost, and the loop would never end.
        for (int i = 0; i < 2000 && !m_Server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return m_Server->is_running();
    }

    void Stop() {
        m_Stopping = true;
        m_Server->stop();
        if (m_Thread.joinable()) m_Thread.join();
    }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_Port) + path;
    }
    int Port() const { return m_Port; }

    /// Sleeps up to ms milliseconds; false if the server is stopping.
    bool Nap(int ms) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!m_Stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !m_Stopping;
    }
    bool Stopping() const { return m_Stopping; }

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    std::atomic<bool> m_Stopping{false};
};

}  // namespace pc::test
