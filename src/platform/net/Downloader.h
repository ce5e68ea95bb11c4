#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/DownloadOptions.h"
#include "platform/net/DownloadRequest.h"

namespace pc {

class BundleCache;
struct HttpTransfer;
class HttpWorker;

// Starts downloads and publishes their results. The game uses the engine's instance, Get(); tests
// and tools may own one. Every call is made on the main thread.
//
// http(s) runs on one worker thread (started with the first such request), so a frame never
// waits for the network. file:// is read from disk inside Poll(). Poll() runs once per frame and
// is the only place a request changes: a file request started in frame N is done after the first
// Poll() that follows, an http one after the Poll() that first sees its transfer finished. Each
// finished request records a trace event "http" (url, ok, error); a failure also logs a warning
// naming the URL. Only http, https and file addresses are accepted.
class Downloader {
public:
    static Downloader& Get();

    explicit Downloader(DownloadOptions options = {});
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    /// For requests started from now on.
    void SetOptions(const DownloadOptions& options) { m_Options = options; }
    const DownloadOptions& Options() const { return m_Options; }

    /// A plain download; never touches the cache.
    std::shared_ptr<DownloadRequest> Start(const std::string& url, DownloadKind kind);

    /// A bundle from the cache when it holds url at this version (looked up now, published at
    /// the next Poll), else downloaded and then kept, replacing any other version of url; a
    /// failed download keeps nothing. Without a cache folder it is a plain download.
    std::shared_ptr<DownloadRequest> FetchCached(const std::string& url, int version);
    /// The folder for cached bundles (the game passes "<data>/cache"); created on first store.
    void SetCacheDir(const std::string& path);
    std::string CacheDir() const;
    /// Removes every cached bundle; fetches still running when it is called keep nothing.
    void ClearCache();

    /// Once per frame: reads requested files and publishes cache hits and finished transfers.
    void Poll();
    /// Requests not yet done.
    std::size_t PendingCount() const { return m_Pending.size(); }

    /// Aborts every transfer and joins the worker; unfinished requests end with an error at once.
    /// Requests started afterwards fail at the next Poll(). Also run by the destructor.
    void Shutdown();

private:
    enum class Stage { Ready, ReadFile, Transfer };
    struct Pending {
        std::shared_ptr<DownloadRequest> request;
        Stage stage = Stage::Ready;
        DownloadResult result;
        /// Set when the result is to be kept in this cache.
        std::shared_ptr<BundleCache> cache;
        int version = 0;
        std::uint64_t cacheGeneration = 0;
        std::shared_ptr<HttpTransfer> transfer;
    };

    Pending MakePending(const std::string& url, DownloadKind kind);
    bool Advance(Pending& p, const std::vector<std::shared_ptr<HttpTransfer>>& finished);
    void ReadFile(Pending& p);
    void StartTransfer(Pending& p);
    void Publish(DownloadRequest& request, DownloadResult result);

    DownloadOptions m_Options;
    std::shared_ptr<BundleCache> m_Cache;
    std::unique_ptr<HttpWorker> m_Worker;
    std::vector<Pending> m_Pending;
    bool m_ShutDown = false;
};

}  // namespace pc
