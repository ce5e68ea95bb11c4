// The sample feeds and the corpora served by the local promotion server (tools/promo_server), read
// the way the button and the panel read them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/net/Downloader.h"
#include "platform/net/NetTestKit.h"
#include "platform/services/Log.h"
#include "platform/time/Random.h"
#include "promotion/AdPanelFeed.h"
#include "promotion/AdWallFeed.h"
#include "promotion/PictureRetry.h"
#include "promotion/PromoDownload.h"
#include "promotion/PromoUrls.h"
#include "support/ChildProcess.h"

extern char** environ;

namespace pc {
namespace {

namespace fs = std::filesystem;
constexpr int kOwn = 12;  // the game's own id in content/resources/App.json

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The server as a child process; its request log is read back from a file.
class PromoServerProcess {
public:
    explicit PromoServerProcess(std::vector<std::string> args) {
        m_Log = fs::temp_directory_path() /
                ("pc-promo-server-" + std::to_string(::getpid()) + "-" + std::to_string(s_Count++) + ".log");
        std::vector<std::string> argv{std::string(PC_BINARY_DIR) + "/tools/promo_server/princecastle-promo-server"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, m_Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&m_Pid, raw[0], &actions, nullptr, raw.data(), environ) != 0) m_Pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        const std::regex ready(R"(listening on (http://127\.0\.0\.1:[0-9]+/))");
        for (int i = 0; m_Pid && i < 1000 && m_Root.empty(); ++i) {
            std::smatch m;
            std::string text = ReadAll(m_Log);
            if (std::regex_search(text, m, ready)) m_Root = m[1];
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~PromoServerProcess() {
        if (m_Pid) {
            ::kill(m_Pid, SIGTERM);
            ::waitpid(m_Pid, nullptr, 0);
        }
        std::error_code ec;
        fs::remove(m_Log, ec);
    }
    const std::string& Root() const { return m_Root; }
    /// Requests the server logged with this status line, e.g. "500 /ad2/Texture/x.png".
    int Count(const std::string& line) const {
        std::istringstream in(ReadAll(m_Log));
        int n = 0;
        for (std::string l; std::getline(in, l);) n += l == line;
        return n;
    }

private:
    static inline int s_Count = 0;
    pid_t m_Pid = 0;
    fs::path m_Log;
    std::string m_Root;
};

class PromoServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN);
        Log::SetEcho(false);
        AdWallFeed::Get().ResetForTests();
    }
    void TearDown() override {
        m_Downloader.Shutdown();
        AdWallFeed::Get().ResetForTests();
        Log::SetEcho(true);
    }
    std::shared_ptr<DownloadRequest> Fetch(const std::string& url, bool picture = false) {
        auto r = picture ? PromoDownload::Picture(m_Downloader, url) : PromoDownload::Feed(m_Downloader, url);
        EXPECT_TRUE(test::PollUntilDone(m_Downloader, {r}));
        return r;
    }
    int Wall(const std::string& url) { return AdWallFeed::Get().Apply(*Fetch(url), ExportType::GoogleFree, kOwn); }

    Downloader m_Downloader;
    const std::string m_Content = std::string(PC_SOURCE_DIR) + "/content/promo";
};

TEST_F(PromoServerTest, SampleWallFeedsGiveTheirSelections) {
    PromoServerProcess server({"--root", m_Content});
    ASSERT_FALSE(server.Root().empty());
    const std::string feeds = server.Root() + "feeds/";
    // Type 1 with PosterNum 3: no lists, no button app.
    EXPECT_EQ(Wall(feeds + "wall_random_three.json"), 0);
    EXPECT_TRUE(AdWallFeed::Get().Lists().RandomPosterList.empty());
    EXPECT_TRUE(AdWallFeed::Get().Lists().RandomList.empty());
    // Ten candidates besides the own app and PosterNum 5: five, never the own app.
    for (unsigned seed = 1; seed <= 10; ++seed) {
        Random::Seed(seed);
        int button = Wall(feeds + "wall_random.json");
        const auto& posters = AdWallFeed::Get().Lists().RandomPosterList;
        ASSERT_EQ(posters.size(), 5u);
        EXPECT_EQ(std::count(posters.begin(), posters.end(), kOwn), 0);
        EXPECT_EQ(button, posters.front());
        EXPECT_EQ(AdWallFeed::Get().Lists().RandomList.size(), 8u);
    }
    // Fixed mode: the own app heads the poster list, so the second is promoted.
    EXPECT_EQ(Wall(feeds + "wall_fixed.json"), 26);
    // The served feed is the random one.
    EXPECT_NE(Wall(AdWallFeed::Get().FeedUrl()), 0);
}

TEST_F(PromoServerTest, SampleTopFeedsShowThreeUnitsOrNothing) {
    PromoServerProcess server({"--root", m_Content});
    ASSERT_FALSE(server.Root().empty());
    struct Case {
        const char* feed;
        std::size_t units;
    };
    // Per-app lists of four ids: MaxNum 3 shows three; MaxNum 4 gives four units, so no panel.
    for (const Case& c :
         {Case{"top_perapp_max3.json", 3}, Case{"top_perapp_max4.json", 4}, Case{"top_general_smart.json", 3}}) {
        auto r = AdPanelFeed::Apply(*Fetch(server.Root() + "feeds/" + c.feed), ExportType::GoogleFree, kOwn);
        EXPECT_TRUE(r.parsed) << c.feed;
        EXPECT_EQ(r.units.size(), c.units) << c.feed;
        for (const auto& u : r.units) EXPECT_NE(u.AppID, kOwn);
    }
}

TEST_F(PromoServerTest, AFailingPictureIsRequestedFourTimes) {
    PromoServerProcess server({"--root", m_Content, "--fail", "icon_21"});
    ASSERT_FALSE(server.Root().empty());
    std::string url = PromoUrls::Picture(server.Root() + "ad2/", "icon_21", ".png");
    PictureRetry retry;
    while (!Fetch(url, true)->Ok() && retry.Failed()) {}
    EXPECT_EQ(server.Count("500 /ad2/Texture/icon_21.png"), 4);
    EXPECT_TRUE(Fetch(PromoUrls::Picture(server.Root() + "ad2/", "icon_22", ".png"), true)->Ok());
}

TEST_F(PromoServerTest, ACutOrSlowFeedKeepsThePreviousOne) {
    PromoServerProcess good({"--root", m_Content, "--wall", "wall_fixed.json"});
    PromoServerProcess cut({"--root", m_Content, "--truncate", "AdConfig"});
    ASSERT_FALSE(good.Root().empty());
    ASSERT_FALSE(cut.Root().empty());
    EXPECT_EQ(Wall(good.Root() + "ad2/AdConfig.json?t=0.5"), 26);
    EXPECT_EQ(Wall(cut.Root() + "ad2/AdConfig.json?t=0.5"), 26);
    EXPECT_EQ(AdWallFeed::Get().Message().Type, 0);
}

// Every must-reject file of the JSON corpus served as the wall feed is refused and the feed
// before it kept; every corrupt picture of the picture corpora stays undecoded.
TEST_F(PromoServerTest, CorpusFilesServedAsFeedsAndPicturesAreRefused) {
    fs::path shared = fs::path(PC_SHARED_DIR) / "testdata";
    if (!fs::is_directory(shared)) shared = "/work/shared/testdata";
    if (!fs::is_directory(shared)) GTEST_SKIP() << "no corpora at " << shared;
    PromoServerProcess server({"--root", shared.string()});
    ASSERT_FALSE(server.Root().empty());
    PromoServerProcess samples({"--root", m_Content});
    ASSERT_EQ(Wall(samples.Root() + "feeds/wall_fixed.json"), 26);
    int feeds = 0;
    for (const auto& e : fs::directory_iterator(shared / "json/test_parsing")) {
        std::string name = e.path().filename().string();
        if (name.rfind("n_", 0) != 0) continue;
        int refusedBefore = AdWallFeed::Get().Refused();
        std::string url = server.Root() + "json/test_parsing/" + PromoUrls::EscapeSegment(name);
        EXPECT_EQ(Wall(url), 26) << name;
        EXPECT_EQ(AdWallFeed::Get().Refused(), refusedBefore + 1) << name;
        ++feeds;
    }
    EXPECT_GT(feeds, 100);
    // The pictures the decoder refuses (the corpora's result lists say which) stay undecoded.
    int pictures = 0;
    for (const char* list : {"jpeg/expected_sdl2image.tsv", "png/pngsuite-sdl2image-results.tsv"}) {
        std::istringstream rows(ReadAll(shared / list));
        std::string folder = fs::path(list).parent_path().string() + "/";
        for (std::string row; std::getline(rows, row);) {
            std::string file = row.substr(0, row.find('\t'));
            if (row.find("\tFAIL") == std::string::npos) continue;
            std::string url = server.Root() + folder;
            for (const auto& step : fs::path(file)) url += PromoUrls::EscapeSegment(step.string()) + "/";
            url.pop_back();
            auto r = Fetch(url, true);
            EXPECT_FALSE(r->Ok()) << file;
            EXPECT_EQ(r->GetImage(), nullptr) << file;
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace pc

namespace pc {
namespace {

// The title screen's promotion button in the game itself, against the local server.
class PromoTitleGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::path(PC_BINARY_DIR) / "test-promo-game" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    int Run(const nlohmann::json& script, std::vector<std::string> extra) {
        std::ofstream(m_Dir / "script.json") << script.dump();
        std::vector<std::string> args{"--headless",
                                      "--script",
                                      (m_Dir / "script.json").string(),
                                      "--content",
                                      std::string(PC_CONTENT_DIR),
                                      "--data",
                                      (m_Dir / "data").string(),
                                      "--start",
                                      "title",
                                      "--seed",
                                      "4"};
        args.insert(args.end(), extra.begin(), extra.end());
        return test::ChildProcess::Run(test::ChildProcess::GameExecutable(), args, m_Dir / "out.txt");
    }
    std::string Output() const { return ReadAll(m_Dir / "out.txt"); }
    fs::path m_Dir;
};

TEST_F(PromoTitleGameTest, TheButtonShowsThePromotedAppsPicture) {
    PromoServerProcess server({"--root", std::string(PC_SOURCE_DIR) + "/content/promo", "--wall", "wall_fixed.json"});
    ASSERT_FALSE(server.Root().empty());
    const nlohmann::json script = nlohmann::json::parse(R"([
      {"until": {"scene": "title"}, "timeout": 10},
      {"until": {"log": "show"}, "timeout": 20},
      {"expect": {"field": {"object": "@AdButton", "component": "AdButton", "name": "m_ChosenApp"}, "equals": 26}},
      {"expect": {"field": {"object": "@AdButton._Button", "component": "UITexture", "name": "width"}, "equals": 120}}
    ])");
    EXPECT_EQ(Run(script, {"--promo-root", server.Root()}), 0) << Output();
    // The feed once, then the fixed mode's app's button picture once.
    EXPECT_EQ(server.Count("200 /ad2/AdConfig.json"), 1);
    EXPECT_EQ(server.Count("200 /ad2/Texture/button_26_en.png"), 1);
}

TEST_F(PromoTitleGameTest, OfflineThereIsNoButtonAndNoRequest) {
    PromoServerProcess server({"--root", std::string(PC_SOURCE_DIR) + "/content/promo"});
    ASSERT_FALSE(server.Root().empty());
    const nlohmann::json script = nlohmann::json::parse(R"([
      {"until": {"scene": "title"}, "timeout": 10},
      {"wait": 2},
      {"expect": {"not": {"exists": "@AdButton"}}},
      {"expect": {"not": {"exists": "@ConfirmView"}}}
    ])");
    EXPECT_EQ(Run(script, {"--offline", "--promo-root", server.Root()}), 0) << Output();
    EXPECT_EQ(server.Count("200 /ad2/AdConfig.json"), 0);
}

}  // namespace
}  // namespace pc
