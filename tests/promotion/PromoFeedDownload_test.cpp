// The promotion feeds and pictures against a loopback server that answers well, badly or not
// at all: what a failed, partial, malformed or oversized answer leaves behind.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>

#include "platform/net/Downloader.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/NetTestKit.h"
#include "platform/services/Log.h"
#include "promotion/AdPanelFeed.h"
#include "promotion/AdWallFeed.h"
#include "promotion/PromoDownload.h"
#include "promotion/PromoUrls.h"

namespace pc {
namespace {

// Neither poster of the fixed feed has this id, so its first poster, 7, is the one promoted.
constexpr int kOwn = 100;

const char* kFixedFeed = R"({"Type": 0, "PosterList": [7, 8], "GoogleList": [7],
  "ADItemMessages": [{"AppID": 7, "GoogleAdd": "https://play.example/7", "TitleButtonTexNameEn": "b7"}]})";
// Differs from the fixed feed in both posters and messages, so taking it in by mistake would show
// in each check that follows.
const char* kOtherFeed = R"({"Type": 0, "PosterList": [100], "ADItemMessages": []})";

class PromoFeedDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Writing to a connection the other side has closed raises SIGPIPE, which by default would
        // end the whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        Log::SetEcho(false);
        m_Listener = Log::AddListener([this](LogLevel, std::string_view text) { m_Lines.emplace_back(text); });
        AdWallFeed::Get().ResetForTests();
        // Both feed addresses are answered through Answer(), so a test changes m_Mode and m_Body
        // between fetches to alter the next reply of either.
        auto& r = m_Server.Routes();
        r.Get("/ad2/AdConfig.json", [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
        r.Get("/adtop/AdTopConfig.json", [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
        // The path is recorded as httplib presents it, with percent escapes already decoded.
        r.Get(R"(/ad2/Texture/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            m_PicturePaths.push_back(req.path);
            res.set_content(m_Picture, "image/png");
        });
        ASSERT_TRUE(m_Server.Start());
        // The last argument overrides the edition's mirror, which keeps the wall feed's requests
        // on the loopback server.
        AdWallFeed::Get().SelectAdUrlRoot(ExportType::GoogleFree, "", m_Server.Url("/"));
    }
    // The downloader stops before the server it talks to. The log listener captures this fixture,
    // so it has to be removed before the fixture is destroyed.
    void TearDown() override {
        m_Downloader.Shutdown();
        m_Server.Stop();
        Log::RemoveListener(m_Listener);
        Log::SetEcho(true);
        AdWallFeed::Get().ResetForTests();
    }

    enum class Mode { Body, Fail, Truncated };
    void Answer(httplib::Response& res) {
        if (m_Mode == Mode::Fail) {
            res.status = 500;
            return;
        }
        if (m_Mode == Mode::Truncated) {
            // Promises the whole feed, sends half of it and hangs up.
            std::string half = m_Body.substr(0, m_Body.size() / 2);
            // The size given here is announced as the full length, so the client can tell that
            // bytes are missing.
            res.set_content_provider(m_Body.size(), "application/json",
                                     [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // With a body of 200 bytes, the call at offset 0 writes
                                         // 100 and returns true; the next, at offset 100, writes
                                         // nothing and returns false, which makes httplib drop the
                                         // connection.
                                         if (offset < half.size())
                                             sink.write(half.data() + offset, half.size() - offset);
                                         return offset < half.size();
                                     });
            return;
        }
        res.set_content(m_Body, "application/json");
    }

    // Returns once the request is done, whether it succeeded or not; the caller looks at the
    // result.
    std::shared_ptr<DownloadRequest> Fetch(const std::string& url, bool picture = false) {
        auto r = picture ? PromoDownload::Picture(m_Downloader, url) : PromoDownload::Feed(m_Downloader, url);
        EXPECT_TRUE(test::PollUntilDone(m_Downloader, {r}));
        return r;
    }
    // Gives the id of the app to promote. After a refused answer this is the id from the feed
    // still held, which is why the tests below expect 7 again.
    int WallFeed() {
        auto& feed = AdWallFeed::Get();
        return feed.Apply(*Fetch(feed.FeedUrl()), ExportType::GoogleFree, kOwn);
    }
    // Looks for a part of a line, because feed addresses end in a random number.
    bool Logged(const std::string& part) const {
        for (auto& l : m_Lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    test::LoopbackServer m_Server;
    Downloader m_Downloader;
    Mode m_Mode = Mode::Body;
    std::string m_Body = kFixedFeed;
    std::string m_Picture;
    std::vector<std::string> m_PicturePaths;
    std::vector<std::string> m_Lines;
    int m_Listener = 0;
};

TEST_F(PromoFeedDownloadTest, AFeedThatFailsOrIsCutOrMalformedKeepsThePreviousOne) {
    EXPECT_EQ(WallFeed(), 7);
    ASSERT_EQ(AdWallFeed::Get().Message().ADItemMessages.size(), 1u);

    struct Case {
        Mode mode;
        std::string body;
    };
    // The truncated body is 54 characters of JSON and 200 spaces. Half of its 254 is 127, so the
    // JSON arrives complete and parses; only the missing length betrays the cut.
    const Case cases[] = {
        {Mode::Fail, kOtherFeed},
        {Mode::Truncated, std::string(kOtherFeed) + std::string(200, ' ')},
        {Mode::Body, R"({"Type": 0, "PosterList": [1, 2)"},
        {Mode::Body, R"({"Type": 0, "PosterList": "1"})"},
        {Mode::Body, "<html>gateway error</html>"},
        // Over the feed cap: well-formed, but far larger than any real feed.
        {Mode::Body,
         R"({"Type": 0, "PosterList": [9], "x": ")" + std::string(PromoDownload::kMaxFeedBytes, 'a') + "\"}"},
    };
    // The feed is not reset between cases, so each bad answer meets the same stored feed from the
    // first fetch.
    for (const auto& c : cases) {
        m_Mode = c.mode;
        m_Body = c.body;
        EXPECT_EQ(WallFeed(), 7) << c.body.substr(0, 60);
        EXPECT_EQ(AdWallFeed::Get().Message().PosterList, (std::vector<int>{7, 8}));
        ASSERT_EQ(AdWallFeed::Get().Message().ADItemMessages.size(), 1u);
    }
    // The feed address is logged, with its cache-buster.
    EXPECT_TRUE(Logged("/ad2/AdConfig.json?t="));
}

TEST_F(PromoFeedDownloadTest, FeedTextIsLoggedOnlyEscaped) {
    // Raw control characters and the byte 0xff are not allowed inside a JSON string, so this body
    // can fail in the parser before its type is looked at.
    m_Body = "{\"Type\": \"\x1b[31mred\x1b[0m\n\xff\"}";
    WallFeed();
    bool named = false;
    for (auto& l : m_Lines) {
        EXPECT_EQ(l.find('\x1b'), std::string::npos) << l;
        EXPECT_EQ(l.find('\xff'), std::string::npos) << l;
        // Either refusal will do, but one must be logged: with an empty log the two searches above
        // would pass without proving anything.
        named = named || l.find("Type: expected an integer") != std::string::npos ||
                l.find("not valid JSON") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

TEST_F(PromoFeedDownloadTest, APanelFeedThatCannotBeReadShowsNothing) {
    std::string base = AdPanelFeed::SwithAdress(ExportType::GoogleFree, "", m_Server.Url("/"));
    EXPECT_EQ(base, m_Server.Url("/adtop/"));
    // MaxNum, the fixed list and the unit messages agree on three apps, none of them the game's
    // own, so three units are expected.
    m_Body = R"({"MaxNum": 3, "_GeneralMode": true, "_GeneralAdType": 1, "_GeneralFixedAdList": [1, 2, 3],
                 "ADUnitMessages": [{"AppID": 1}, {"AppID": 2}, {"AppID": 3}]})";
    auto good = AdPanelFeed::Apply(*Fetch(AdPanelFeed::FeedUrl(base)), ExportType::GoogleFree, kOwn);
    EXPECT_TRUE(good.parsed);
    EXPECT_EQ(good.units.size(), 3u);
    EXPECT_TRUE(Logged("AIAD :" + m_Server.Url("/adtop/AdTopConfig.json?t=")));
    EXPECT_TRUE(Logged("AIAD :3"));
    // The panel result is returned by value, and a good answer came just before. Unlike the wall,
    // the panel must not fall back on it.
    for (Mode mode : {Mode::Fail, Mode::Truncated}) {
        m_Mode = mode;
        auto bad = AdPanelFeed::Apply(*Fetch(AdPanelFeed::FeedUrl(base)), ExportType::GoogleFree, kOwn);
        EXPECT_FALSE(bad.parsed);
        EXPECT_TRUE(bad.units.empty());
    }
}

TEST_F(PromoFeedDownloadTest, PicturesOverThePixelCapAreRefusedAndNamesStayInTexture) {
    test::ScratchDir dir;
    // The surface is never drawn on, so the PNG compresses to a small file, and a refusal comes
    // from the picture's dimensions and not from its download size.
    auto save = [&](int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        EXPECT_NE(s, nullptr);
        EXPECT_EQ(IMG_SavePNG(s, (dir / "p.png").c_str()), 0);
        SDL_FreeSurface(s);
        return test::ReadFile(dir / "p.png");
    };
    const std::string& base = AdWallFeed::Get().AdUrlRoot();
    // 2048 x 1024 is 2,097,152 pixels and still accepted; one more column makes 2,098,176 and is
    // refused.
    m_Picture = save(2048, 1024);
    EXPECT_TRUE(Fetch(PromoUrls::Picture(base, "ok", ".png"), true)->Ok());
    m_Picture = save(2049, 1024);
    auto big = Fetch(PromoUrls::Picture(base, "big", ".png"), true);
    EXPECT_FALSE(big->Ok());
    EXPECT_EQ(big->GetImage(), nullptr);
    // A name with path steps reaches the server as one file name under Texture/.
    Fetch(PromoUrls::Picture(base, "../AdConfig", ".png"), true);
    ASSERT_FALSE(m_PicturePaths.empty());
    // The slash travelled as %2F and was decoded by the server. Had the client resolved the step,
    // the request would have been /ad2/AdConfig.png, which the picture route does not match.
    EXPECT_EQ(m_PicturePaths.back(), "/ad2/Texture/../AdConfig.png");
}

}  // namespace
}  // namespace pc
