#pragma once
#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/BundleCache.h"
#include "platform/net/DownloadOptions.h"
#include "platform/net/DownloadRequest.h"
#include "platform/net/DownloadResult.h"

namespace pc {

// One http(s) transfer as the worker thread sees it. The main thread fills the request part,
// hands it to the worker and reads the result only after the worker has handed it back (both
// through the worker's lock); cancel is the one field both touch meanwhile.
struct HttpTransfer {
    std::string url;
    DownloadKind kind = DownloadKind::Bytes;
    DownloadOptions options;
    /// Set for a cache-or-download fetch: where to keep the bytes after success.
    std::shared_ptr<BundleCache> cache;
    int cacheVersion = 0;
    std::uint64_t cacheGeneration = 0;

    std::atomic<bool> cancel{false};
    DownloadResult result;
    /// Why the bytes could not be kept in the cache (the download itself still succeeded).
    std::string cacheStoreError;

    /// Sets every option on a fresh easy handle; false if libcurl refuses one.
    bool Setup(CURL* easy);
    /// Turns the finished handle into the result: status check, length check, picture decode,
    /// cache store.
    void Finish(CURL* easy, CURLcode code);

private:
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) noexcept;

    bool m_OverCap = false;
    bool m_OutOfMemory = false;
    char m_ErrorText[CURL_ERROR_SIZE] = {};
    std::string m_NoProxy;
};

}  // namespace pc
