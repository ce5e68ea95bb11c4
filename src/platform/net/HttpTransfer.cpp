/*
 * Configures a libcurl handle for one transfer, collects the body and turns the outcome into a
 * result. Setup() comes first, Write() runs for each piece that arrives, and Finish() judges the
 * whole once libcurl has ended it. Write() can stop a transfer only by its return value, so it
 * leaves flags that tell Finish() the real reason.
 */
#include "platform/net/HttpTransfer.h"

#include <cstdlib>

namespace pc {

// The handle keeps pointers to this object and its error buffer, so the transfer must outlive its
// use.
bool HttpTransfer::Setup(CURL* easy) {
    // Loopback never goes through a proxy (the development promotion server runs there).
    m_NoProxy = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* extra = std::getenv(name); extra && *extra) m_NoProxy += std::string(",") + extra;

    bool ok = true;
    // After the first failure the remaining options are skipped and Setup() returns false. Each
    // value must have the exact type libcurl expects, as the call is variadic.
    auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK; };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, m_ErrorText);
    set(CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    set(CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    set(CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, options.maxRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    set(CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
    set(CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
    set(CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Refuses a declared oversize body up front; chunked bodies are capped in Write().
    set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
    set(CURLOPT_NOPROXY, m_NoProxy.c_str());
    set(CURLOPT_USERAGENT, "PrinceCastle/1.0");
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::Write);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    return ok;
}

// Returning a count other than the one received makes libcurl abort the transfer.
std::size_t HttpTransfer::Write(char* data, std::size_t size, std::size_t count, void* self) noexcept {
    auto* t = static_cast<HttpTransfer*>(self);
    std::size_t bytes = size * count;
    if (t->cancel.load(std::memory_order_relaxed)) return 0;
    // The body stays within the cap, so the subtraction cannot wrap: with a cap of 100 and 90
    // held, a piece of 20 exceeds the 10 left.
    if (bytes > t->options.maxBodyBytes - t->result.body.size()) {
        t->m_OverCap = true;
        return 0;
    }
    // An exception must not pass through libcurl's C code, so it becomes a flag.
    try {
        t->result.body.append(data, bytes);
    } catch (...) {
        t->m_OutOfMemory = true;
        return 0;
    }
    return bytes;
}

void HttpTransfer::Finish(CURL* easy, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = status;
    std::string& error = result.error;
    // Our own flags come first, since libcurl would report only a write error for them.
    if (m_OverCap || code == CURLE_FILESIZE_EXCEEDED) {
        error = "body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    } else if (m_OutOfMemory) {
        error = "out of memory";
    } else if (status >= 400) {
        error = "HTTP " + std::to_string(status);
    } else if (code != CURLE_OK) {
        // Tested before the check for other statuses, so too many redirects gives libcurl's reason
        // and not "HTTP 302".
        error = m_ErrorText[0] ? std::string(m_ErrorText) : std::string(curl_easy_strerror(code));
    } else if (status < 200 || status >= 300) {
        error = "HTTP " + std::to_string(status);
    } else {
        // libcurl already fails a short body; this is the last guard before bytes become data.
        curl_off_t declared = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
        // A length of -1 means that the server declared none, and there is nothing to compare.
        if (declared >= 0 && std::uint64_t(declared) != result.body.size())
            error = "transfer ended early: " + std::to_string(result.body.size()) + " of " + std::to_string(declared) +
                    " bytes";
    }
    if (!error.empty()) return;
    if (kind == DownloadKind::Image) result.DecodeImage(options.maxImagePixels);
    // Only a complete, successful body reaches the cache. A store failure goes into its own field,
    // which leaves the result good and lets the main thread log it.
    if (result.error.empty() && cache) {
        cache->Store(url, cacheVersion, result.body, cacheGeneration, cacheStoreError);
    }
}

}  // namespace pc
