#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/net/DownloadResult.h"

namespace pc {

/// What the caller wants from the body. Bundle bytes are parsed by the content loader.
enum class DownloadKind { Text, Bytes, Image, Bundle };

// One download as the caller sees it (held through std::shared_ptr). It changes only inside
// Downloader::Poll on the main thread, so a routine that checks IsDone() each frame sees the
// result on a definite frame and never races the worker.
class DownloadRequest {
public:
    DownloadRequest(std::string url, DownloadKind kind) : m_Url(std::move(url)), m_Kind(kind) {}

    const std::string& Url() const { return m_Url; }
    DownloadKind Kind() const { return m_Kind; }
    bool IsDone() const { return m_Done; }
    /// Done and without error.
    bool Ok() const { return m_Done && m_Result.error.empty(); }
    /// Why it failed; empty while running and on success.
    const std::string& Error() const { return m_Result.error; }
    long Status() const { return m_Result.status; }
    const std::string& Text() const { return m_Result.body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(m_Result.body.data()), m_Result.body.size()};
    }
    /// The decoded picture of an Image request that succeeded, else null.
    const std::shared_ptr<const Image>& GetImage() const { return m_Result.image; }
    /// True when a cache-or-download fetch was served from the cache.
    bool FromCache() const { return m_Result.fromCache; }

    /// Gives up: the request ends at the next Poll with the error "cancelled", its transfer aborted.
    void Cancel() {
        if (!m_Done) m_Cancelled = true;
    }
    bool CancelRequested() const { return m_Cancelled; }

private:
    friend class Downloader;
    void Complete(DownloadResult result) {
        m_Result = std::move(result);
        m_Done = true;
    }

    std::string m_Url;
    DownloadKind m_Kind;
    bool m_Done = false;
    bool m_Cancelled = false;
    DownloadResult m_Result;
};

}  // namespace pc
