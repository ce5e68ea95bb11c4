/*
 * Carries each request from its start to its publication through a list of pending entries.
 * MakePending() picks the first stage from the address, StartTransfer() hands http work to the
 * worker, and Poll() moves entries on and publishes those that are final. Failures found early are
 * stored as ready results, so callers learn of them in Poll() like any other outcome. A transfer
 * object is shared with the worker thread; the requests themselves are touched only here.
 */
#include "platform/net/Downloader.h"

#include <algorithm>
#include <utility>

#include "platform/net/BundleCache.h"
#include "platform/net/DownloadUrl.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/HttpWorker.h"
#include "platform/net/LocalFile.h"
#include "platform/services/Log.h"
#include "platform/services/Trace.h"

namespace pc {

Downloader& Downloader::Get() {
    static Downloader s_Instance;
    return s_Instance;
}

// The decoders are set up before this object has a worker, because pictures are decoded both there
// and in Poll().
Downloader::Downloader(DownloadOptions options) : m_Options(options) { Image::InitDecoders(); }

Downloader::~Downloader() { Shutdown(); }

std::shared_ptr<DownloadRequest> Downloader::Start(const std::string& url, DownloadKind kind) {
    m_Pending.push_back(MakePending(url, kind));
    Pending& p = m_Pending.back();
    if (p.stage == Stage::Transfer) StartTransfer(p);
    return p.request;
}

// A cache hit turns the entry into a ready result, so no file is read and no transfer starts. An
// unsupported address skips the cache and keeps its error.
std::shared_ptr<DownloadRequest> Downloader::FetchCached(const std::string& url, int version) {
    Pending p = MakePending(url, DownloadKind::Bundle);
    if (p.stage != Stage::Ready) {
        if (!m_Cache) {
            Log::Warning("no cache folder is set, so " + url + " is downloaded without keeping it");
        } else if (m_Cache->Load(url, version, m_Options.maxBodyBytes, p.result.body)) {
            // Published at the next Poll like any other result.
            p.stage = Stage::Ready;
            p.result.fromCache = true;
        } else {
            p.cache = m_Cache;
            p.version = version;
            // Taken before the transfer starts, so that a ClearCache() at any later moment voids
            // the store.
            p.cacheGeneration = m_Cache->Generation();
        }
    }
    m_Pending.push_back(std::move(p));
    Pending& added = m_Pending.back();
    if (added.stage == Stage::Transfer) StartTransfer(added);
    return added.request;
}

void Downloader::SetCacheDir(const std::string& path) {
    // Entries already pending share ownership of the cache they began with, so changing the folder
    // does not pull it from under them.
    m_Cache = path.empty() ? nullptr : std::make_shared<BundleCache>(path);
}

std::string Downloader::CacheDir() const { return m_Cache ? m_Cache->Dir() : std::string(); }

void Downloader::ClearCache() {
    if (m_Cache) m_Cache->Clear();
}

Downloader::Pending Downloader::MakePending(const std::string& url, DownloadKind kind) {
    Pending p;
    p.request = std::make_shared<DownloadRequest>(url, kind);
    switch (DownloadUrl::SchemeOf(url)) {
        case UrlScheme::Http:
        case UrlScheme::Https: p.stage = Stage::Transfer; break;
        case UrlScheme::File: p.stage = Stage::ReadFile; break;
        case UrlScheme::Unsupported:
            p.stage = Stage::Ready;
            p.result.error = "unsupported address (only http, https and file are allowed): " + url;
            break;
    }
    return p;
}

// Creates the worker on first use. When it cannot serve, the entry becomes a ready failure instead
// of waiting for a transfer that would not come.
void Downloader::StartTransfer(Pending& p) {
    if (!m_ShutDown && !m_Worker) m_Worker = std::make_unique<HttpWorker>();
    // The shutdown flag is tested first because the worker pointer is null after Shutdown().
    if (m_ShutDown || !m_Worker->Running()) {
        p.stage = Stage::Ready;
        p.result.error = m_ShutDown ? "downloads are shut down" : "downloads are unavailable (libcurl did not start)";
        return;
    }
    p.stage = Stage::Transfer;
    p.transfer = std::make_shared<HttpTransfer>();
    p.transfer->url = p.request->Url();
    p.transfer->kind = p.request->Kind();
    // A copy, so a later SetOptions() does not alter a transfer under way.
    p.transfer->options = m_Options;
    p.transfer->cache = p.cache;
    p.transfer->cacheVersion = p.version;
    p.transfer->cacheGeneration = p.cacheGeneration;
    // Comes last: from here the worker may use the transfer, so all its fields must be filled in
    // before.
    m_Worker->Add(p.transfer);
}

// Each step leaves its reason in the result's error and stops; the caller looks there for the
// outcome.
void Downloader::ReadFile(Pending& p) {
    std::string path;
    DownloadResult& r = p.result;
    if (!DownloadUrl::FilePath(p.request->Url(), path, r.error)) return;
    if (!LocalFile::Read(path, m_Options.maxBodyBytes, r.body, r.error)) return;
    if (p.request->Kind() == DownloadKind::Image) r.DecodeImage(m_Options.maxImagePixels);
}

// Returns true once p.result is final, and false only for a transfer that is not among the
// finished ones.
bool Downloader::Advance(Pending& p, const std::vector<std::shared_ptr<HttpTransfer>>& finished) {
    switch (p.stage) {
        case Stage::Ready: return true;
        case Stage::ReadFile: {
            ReadFile(p);
            std::string storeError;
            // File bundles are stored here on the main thread; downloaded ones were already stored
            // by HttpTransfer::Finish(). A failed store costs a warning, and the request still
            // succeeds.
            if (p.cache && p.result.error.empty() &&
                !p.cache->Store(p.request->Url(), p.version, p.result.body, p.cacheGeneration, storeError))
                Log::Warning("cannot keep " + p.request->Url() + " in the cache: " + storeError);
            return true;
        }
        case Stage::Transfer: {
            if (std::find(finished.begin(), finished.end(), p.transfer) == finished.end()) return false;
            p.result = std::move(p.transfer->result);
            if (!p.transfer->cacheStoreError.empty())
                Log::Warning("cannot keep " + p.request->Url() + " in the cache: " + p.transfer->cacheStoreError);
            p.transfer.reset();
            return true;
        }
    }
    return true;
}

void Downloader::Poll() {
    std::vector<std::shared_ptr<HttpTransfer>> finished;
    if (m_Worker) finished = m_Worker->TakeFinished();
    std::vector<std::pair<std::shared_ptr<DownloadRequest>, DownloadResult>> done;
    bool wake = false;
    // Walk a detached list: a log or trace listener may start new downloads meanwhile.
    std::vector<Pending> current = std::exchange(m_Pending, {});
    std::vector<Pending> waiting;
    for (Pending& p : current) {
        // Tested before the stage, so a cancelled request ends as cancelled even if its transfer
        // finished in this same frame.
        if (p.request->CancelRequested()) {
            if (p.transfer) {
                // The flag makes the next Write() refuse data; the wake-up below spares the worker
                // from waiting for more to arrive.
                p.transfer->cancel = true;
                wake = true;
            }
            p.result = DownloadResult{};
            p.result.error = "cancelled";
        } else if (!Advance(p, finished)) {
            waiting.push_back(std::move(p));
            continue;
        }
        done.emplace_back(p.request, std::move(p.result));
    }
    // Entries added during the walk go behind the older ones, which keeps the order of starting.
    for (Pending& p : m_Pending) waiting.push_back(std::move(p));
    m_Pending = std::move(waiting);
    if (wake) m_Worker->Wake();
    // Publishing waits until m_Pending is whole again, so a listener that starts a download here
    // adds to the real list. The shared pointers in done keep each request alive even if its
    // caller has let go.
    for (auto& [request, result] : done) Publish(*request, std::move(result));
}

void Downloader::Publish(DownloadRequest& request, DownloadResult result) {
    const bool ok = result.error.empty();
    const bool cancelled = request.CancelRequested();
    // Completed before the trace and the log, so a listener that looks at the request finds it
    // done.
    request.Complete(std::move(result));
    Trace::Get().Event("http", {{"url", request.Url()}, {"ok", ok}, {"error", request.Error()}});
    // A cancellation was asked for, so it gives no warning.
    if (!ok && !cancelled) Log::Warning("download failed: " + request.Url() + ": " + request.Error());
}

// The worker goes first, so no transfer is running while the requests are ended. They are
// completed directly, without the trace event or warning of Publish(). A second call finds no
// worker and an empty list, so the destructor may repeat it.
void Downloader::Shutdown() {
    m_ShutDown = true;
    m_Worker.reset();
    for (Pending& p : m_Pending) {
        DownloadResult r;
        r.error = "downloads are shut down";
        p.request->Complete(std::move(r));
    }
    m_Pending.clear();
}

}  // namespace pc
