#include "platform/net/HttpWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <vector>

#include "LoopbackServer.h"

namespace pc {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The worker's idle wait lasts a second; a request made while it waits must not sit out the rest
// of it. The bound is far below that second and far above a loaded machine's scheduling delay.
constexpr milliseconds kPrompt{250};

class HttpWorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN);
        m_Server.Routes().Get("/hit", [this](const httplib::Request&, httplib::Response& res) {
            {
                std::lock_guard lock(m_Mutex);
                m_Hits.push_back(Clock::now());
            }
            res.set_content("ok", "text/plain");
        });
        ASSERT_TRUE(m_Server.Start());
    }

    std::shared_ptr<HttpTransfer> Transfer() {
        auto t = std::make_shared<HttpTransfer>();
        t->url = m_Server.Url("/hit");
        t->kind = DownloadKind::Text;
        return t;
    }

    /// Waits (bounded) until the server has seen n requests; their arrival times.
    std::vector<Clock::time_point> Hits(std::size_t n) {
        auto end = Clock::now() + std::chrono::seconds(10);
        for (;;) {
            {
                std::lock_guard lock(m_Mutex);
                if (m_Hits.size() >= n || Clock::now() > end) return m_Hits;
            }
            std::this_thread::sleep_for(milliseconds(1));
        }
    }

    test::LoopbackServer m_Server;
    std::mutex m_Mutex;
    std::vector<Clock::time_point> m_Hits;
};

TEST_F(HttpWorkerTest, RequestMadeWhileTheWorkerIdlesReachesTheServerAtOnce) {
    HttpWorker worker;
    ASSERT_TRUE(worker.Running());
    // One transfer first, then let the worker settle into its idle wait.
    worker.Add(Transfer());
    ASSERT_EQ(Hits(1).size(), 1u);
    std::this_thread::sleep_for(milliseconds(300));

    auto made = Clock::now();
    worker.Add(Transfer());
    auto hits = Hits(2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_LT(hits[1] - made, kPrompt);
}

TEST_F(HttpWorkerTest, BurstOfRequestsArrivesInOneWave) {
    HttpWorker worker;
    ASSERT_TRUE(worker.Running());
    worker.Add(Transfer());
    ASSERT_EQ(Hits(1).size(), 1u);
    std::this_thread::sleep_for(milliseconds(300));

    // Picture requests of one wall, a frame or so apart.
    constexpr int kBurst = 8;
    auto made = Clock::now();
    for (int i = 0; i < kBurst; ++i) {
        worker.Add(Transfer());
        std::this_thread::sleep_for(milliseconds(2));
    }
    auto hits = Hits(kBurst + 1);
    ASSERT_EQ(hits.size(), std::size_t(kBurst + 1));
    EXPECT_LT(hits.back() - made, kPrompt + milliseconds(2 * kBurst));
}

}  // namespace
}  // namespace pc
