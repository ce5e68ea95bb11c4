/*
 * Gives each downloader test a running server, a fresh downloader and lookups for what was logged
 * and traced. SetUp registers the routes, starts the server and then makes the downloader, and
 * TearDown undoes this from the downloader back. The atomic members are set by server handlers and
 * read by the tests, or the other way round, as with the release of a held request.
 */
#pragma once
// A downloader with short timeouts against a loopback server that misbehaves on purpose, and
// a record of the warnings logged meanwhile.

#include <gtest/gtest.h>

#include <csignal>
#include <mutex>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "NetTestKit.h"
#include "platform/net/Downloader.h"
#include "platform/services/Log.h"
#include "platform/services/Trace.h"

namespace pc::test {

class DownloadFixture : public ::testing::Test {
protected:
    // 262144 bytes. The test options use it as the largest body accepted, and tests build their
    // oversized bodies and the expected error text from it.
    static constexpr std::size_t kCap = 256 * 1024;

    void SetUp() override {
        // The server writes to clients that hung up on purpose; that must not kill the test.
        std::signal(SIGPIPE, SIG_IGN);
        Log::SetEcho(false);
        m_LogListener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) m_Warnings.emplace_back(text);
        });
        // The trace is shared by the whole program. Without this, HttpEventFor could find an event
        // of an earlier test.
        Trace::Get().Clear();
        AddRoutes();
        ASSERT_TRUE(m_Server.Start());
        m_Downloader = std::make_unique<Downloader>(TestOptions());
    }

    void TearDown() override {
        // The downloader goes first, so its transfers end while the server is still there. The log
        // listener writes to m_Warnings and is removed after both.
        m_Downloader.reset();
        m_Server.Stop();
        Log::RemoveListener(m_LogListener);
        Log::SetEcho(true);
    }

    static DownloadOptions TestOptions() {
        DownloadOptions o;
        o.connectTimeoutMs = 2000;
        // Below 1000 bytes per second for one second counts as too slow. The total limit of 10 s
        // is much longer, so a stalled transfer ends by the low-speed rule.
        o.lowSpeedBytesPerSecond = 1000;
        o.lowSpeedSeconds = 1;
        o.totalTimeoutMs = 10000;
        o.maxBodyBytes = kCap;
        return o;
    }

    bool WarnedAbout(const std::string& url) const {
        for (auto& w : m_Warnings)
            if (w.find(url) != std::string::npos) return true;
        return false;
    }

    // Finds the first "http" event with exactly this url, or gives null. The pointer leads into
    // the trace's own list, so it must not be kept once the trace is cleared.
    const nlohmann::json* HttpEventFor(const std::string& url) const {
        for (auto& e : Trace::Get().Events())
            if (e.value("event", "") == "http" && e.value("url", "") == url) return &e;
        return nullptr;
    }

    /// Spins (bounded) until the flag is set by a server handler.
    static bool WaitFor(const std::atomic<bool>& flag) {
        // At most 2000 waits of 5 ms, about 10 s. The flag itself is returned, so running out of
        // time gives false.
        for (int i = 0; i < 2000 && !flag; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return flag;
    }

    std::string BundleBody() {
        // Handlers read the body on server threads while a test may replace it, so both sides take
        // the lock, and the caller gets a copy.
        std::lock_guard lock(m_BodyMutex);
        return m_BundleBody;
    }
    void SetBundleBody(std::string body) {
        std::lock_guard lock(m_BodyMutex);
        m_BundleBody = std::move(body);
    }

    LoopbackServer m_Server;
    std::unique_ptr<Downloader> m_Downloader;
    std::vector<std::string> m_Warnings;
    int m_LogListener = 0;

    std::atomic<int> m_CountedHits{0};
    std::atomic<bool> m_StallEntered{false};
    std::atomic<bool> m_HoldEntered{false};
    std::atomic<bool> m_HoldRelease{false};
    std::atomic<int> m_TrickleSent{0};
    std::atomic<bool> m_TrickleClientGone{false};

private:
    void AddRoutes();

    std::mutex m_BodyMutex;
    std::string m_BundleBody = "bundle v1";
};

}  // namespace pc::test
