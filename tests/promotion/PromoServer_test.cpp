// The sample feeds and the corpora served by the local promotion server (tools/promo_server), read
// the way the button and the panel read them.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "PromoServerProcess.h"
#include "platform/net/Downloader.h"
#include "platform/net/NetTestKit.h"
#include "platform/services/Log.h"
#include "platform/time/Random.h"
#include "promotion/AdPanelFeed.h"
#include "promotion/AdWallFeed.h"
#include "promotion/PictureRetry.h"
#include "promotion/PromoDownload.h"
#include "promotion/PromoUrls.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using test::PromoServerProcess;
constexpr int kOwn = 12;  // the game's own id in content/resources/App.json

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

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
