// The cache-or-download fetch of Downloader.
#include <filesystem>
#include <fstream>
#include <regex>

#include "DownloadFixture.h"
#include "platform/net/BundleCache.h"

namespace pc {
namespace {

// Each test gets its own fixture, so it starts with an empty cache folder and its own server.
// Tests tell a cache hit from a download in two ways: FromCache() on the request, and
// m_CountedHits, which has to stay put when the disk answers.
class FetchCachedTest : public test::DownloadFixture {
protected:
    void SetUp() override {
        // Has to run first: the lines below already use m_Downloader and ask m_Server for a URL.
        DownloadFixture::SetUp();
        m_Downloader->SetCacheDir(m_Dir / "cache");
        // A query that looks like a path climb: the cache must name its file by hash only.
        m_Url = m_Server.Url("/counted?name=../../escape/me");
    }

    // An empty url stands for m_Url. A timeout is only an EXPECT failure, so the request is still
    // returned and callers check Ok() before they trust the rest.
    std::shared_ptr<DownloadRequest> Fetch(int version, const std::string& url = "") {
        auto r = m_Downloader->FetchCached(url.empty() ? m_Url : url, version);
        EXPECT_TRUE(test::PollUntilDone(*m_Downloader, {r}));
        return r;
    }

    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error_code overload a folder that does not exist gives an empty list instead of
        // an exception. The order of directory entries is unspecified, so tests look at the count
        // or at a single file.
        for (auto& e : std::filesystem::directory_iterator(m_Dir / "cache", ec)) names.push_back(e.path().filename());
        return names;
    }

    test::ScratchDir m_Dir;
    std::string m_Url;
};

TEST_F(FetchCachedTest, KeepsOneVersionPerUrlAndServesItWithoutTheServer) {
    auto first = Fetch(1);
    ASSERT_TRUE(first->Ok()) << first->Error();
    EXPECT_FALSE(first->FromCache());
    EXPECT_EQ(first->Text(), "bundle v1");
    EXPECT_EQ(first->Kind(), DownloadKind::Bundle);
    EXPECT_EQ(m_CountedHits, 1);

    // Same URL and version: the text must match while the hit count stays at 1.
    auto again = Fetch(1);
    ASSERT_TRUE(again->Ok()) << again->Error();
    EXPECT_TRUE(again->FromCache());
    EXPECT_EQ(again->Text(), "bundle v1");
    EXPECT_EQ(m_CountedHits, 1);

    auto plain = m_Downloader->Start(m_Url, DownloadKind::Bundle);
    ASSERT_TRUE(test::PollUntilDone(*m_Downloader, {plain}));
    EXPECT_EQ(m_CountedHits, 2) << "a plain download bypasses the cache";

    // The body changes before version 2 is asked for, so the text shows which download a result
    // came from.
    SetBundleBody("bundle v2");
    auto bumped = Fetch(2);
    EXPECT_FALSE(bumped->FromCache());
    EXPECT_EQ(bumped->Text(), "bundle v2");
    EXPECT_EQ(m_CountedHits, 3);
    EXPECT_TRUE(Fetch(2)->FromCache());
    // Asking for version 1 again downloads it anew, the fourth hit, and overwrites version 2. The
    // entry is now labelled 1 but holds the text "bundle v2".
    EXPECT_FALSE(Fetch(1)->FromCache()) << "version 2 replaced version 1";
    EXPECT_EQ(m_CountedHits, 4);

    auto files = CacheFiles();
    ASSERT_EQ(files.size(), 1u);
    // regex_match needs the whole name to fit, so nothing of the query's "../../escape/me" can be
    // part of it.
    EXPECT_TRUE(std::regex_match(files[0], std::regex("[0-9a-f]{16}\\.bundle"))) << files[0];

    // With the server gone, a fetch that succeeds can only have come from disk.
    m_Server.Stop();
    auto offline = Fetch(1);
    ASSERT_TRUE(offline->Ok()) << offline->Error();
    EXPECT_TRUE(offline->FromCache());
    EXPECT_EQ(offline->Text(), "bundle v2");  // what the server sent when version 1 was fetched last
    auto missing = Fetch(3);
    EXPECT_FALSE(missing->Ok());
    EXPECT_TRUE(Fetch(1)->FromCache()) << "a failed fetch leaves the entry alone";
}

TEST_F(FetchCachedTest, ClearCacheForgetsEveryEntry) {
    ASSERT_TRUE(Fetch(1)->Ok());
    ASSERT_TRUE(Fetch(1, m_Server.Url("/text"))->Ok());
    EXPECT_EQ(CacheFiles().size(), 2u);
    m_Downloader->ClearCache();
    EXPECT_TRUE(CacheFiles().empty());
    EXPECT_FALSE(Fetch(1)->FromCache());
    // One hit before the clear and one after it; the "/text" fetch is not counted.
    EXPECT_EQ(m_CountedHits, 2);
}

// A fetch still on the wire when the cache is cleared brings its bytes back but keeps none.
TEST_F(FetchCachedTest, ClearCacheVoidsFetchesInFlight) {
    auto held = m_Downloader->FetchCached(m_Server.Url("/hold"), 1);
    // Clearing before the request has reached the server would not test a fetch in flight, and the
    // handler is released only after the clear, so the transfer cannot finish ahead of it.
    ASSERT_TRUE(WaitFor(m_HoldEntered));
    m_Downloader->ClearCache();
    m_HoldRelease = true;
    ASSERT_TRUE(test::PollUntilDone(*m_Downloader, {held}));
    EXPECT_TRUE(held->Ok()) << held->Error();
    EXPECT_EQ(held->Text(), "held");
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(FetchCachedTest, FailedDownloadsAreNotKept) {
    for (std::string path : {"/status/404", "/short-chunked", "/huge-chunked"}) {
        auto r = Fetch(1, m_Server.Url(path));
        EXPECT_FALSE(r->Ok()) << path;
    }
    // One look after the loop covers all three paths, since a file kept by an earlier one would
    // still be there.
    EXPECT_TRUE(CacheFiles().empty());
}

// Whatever the disk hands back, a damaged entry reads as absent and is fetched anew.
TEST_F(FetchCachedTest, DamagedEntriesAreFetchedAgain) {
    ASSERT_TRUE(Fetch(1)->Ok());
    // Built with the cache's own naming function, so the writes below hit the very file the next
    // fetch reads.
    const std::string entry = m_Dir / ("cache/" + BundleCache::FileNameFor(m_Url));
    const std::string good = test::ReadFile(entry);
    ASSERT_FALSE(good.empty());
    std::string otherUrl = good;
    // Both words have six letters, so only the URL differs and no length in the file changes.
    otherUrl.replace(otherUrl.find("escape"), 6, "elsewh");
    std::string longer = good;
    // The byte goes in right after the header line: the body becomes "xbundle v1", ten bytes
    // instead of nine.
    longer.insert(good.find('\n') + 1, "x");
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"empty", ""},
        {"cut body", good.substr(0, good.size() - 1)},
        {"extra byte", longer},
        {"no header line", "bundle v1"},
        {"garbage header", "{\"url\": \n" + good.substr(good.find('\n') + 1)},
        {"other url (hash clash)", otherUrl},
    };
    int hits = m_CountedHits;
    for (auto& [name, bytes] : damages) {
        test::WriteFile(entry, bytes);
        auto r = Fetch(1);
        EXPECT_TRUE(r->Ok()) << name << ": " << r->Error();
        EXPECT_FALSE(r->FromCache()) << name;
        EXPECT_EQ(r->Text(), "bundle v1") << name;
        // Exactly one new request per damage: the count starts at 1 and ends at 7 after the six
        // cases.
        EXPECT_EQ(m_CountedHits, ++hits) << name;
        // Equal bytes also mean that an entry depends on nothing that varies between two fetches
        // of the same content.
        EXPECT_EQ(test::ReadFile(entry), good) << name << ": the entry is rewritten whole";
    }
}

TEST_F(FetchCachedTest, FileSourcesAreKeptToo) {
    test::WriteFile(m_Dir / "Scene.unity3d", "{\"objects\": []}");
    const std::string url = "file://" + (m_Dir / "Scene.unity3d");
    auto first = m_Downloader->FetchCached(url, 7);
    // A single Poll has to be enough for a file source, so PollUntilDone is not used here.
    m_Downloader->Poll();
    ASSERT_TRUE(first->Ok()) << first->Error();
    EXPECT_FALSE(first->FromCache());
    // Without the source file the second fetch can only succeed from the cache.
    std::filesystem::remove(m_Dir / "Scene.unity3d");
    auto second = m_Downloader->FetchCached(url, 7);
    m_Downloader->Poll();
    ASSERT_TRUE(second->IsDone()) << "a cache hit is ready at the next Poll";
    EXPECT_TRUE(second->FromCache());
    EXPECT_EQ(second->Text(), "{\"objects\": []}");
}

TEST_F(FetchCachedTest, WithoutACacheFolderItIsAPlainDownload) {
    m_Downloader->SetCacheDir("");
    EXPECT_FALSE(Fetch(1)->FromCache());
    EXPECT_FALSE(Fetch(1)->FromCache());
    EXPECT_EQ(m_CountedHits, 2);
    EXPECT_TRUE(WarnedAbout(m_Url));
}

}  // namespace
}  // namespace pc

namespace pc {
namespace {

// A data folder the cache cannot be made in is reported with the real cause; the write after it
// used to say only "No such file or directory".
TEST(BundleCacheTest, AFolderThatCannotBeMadeIsReportedWithItsCause) {
    test::ScratchDir dir;
    // The temporary stream closes at the end of this statement, leaving a regular file where
    // "data/cache" needs a folder.
    std::ofstream(dir / "data") << "a file where the data folder should be";
    BundleCache cache(dir / "data/cache");
    std::string error;
    EXPECT_FALSE(cache.Store("file:///x.unity3d", 1, "{}", cache.Generation(), error));
    EXPECT_NE(error.find("cannot create the cache folder"), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace pc
