/*
 * Starts feed and picture downloads through one helper that tightens the downloader's shared
 * options, starts the request and restores them. Those steps must stay together, because another
 * request started in between would get the promotion limits too.
 */
#include "promotion/PromoDownload.h"

#include <algorithm>

#include "platform/net/Downloader.h"
#include "platform/services/LogText.h"

namespace pc {
namespace {

std::shared_ptr<DownloadRequest> StartCapped(Downloader& d, const std::string& url, DownloadKind kind,
                                             std::size_t maxBytes) {
    // The options apply to requests started while they are in force; the game's own are put back.
    DownloadOptions saved = d.Options();
    DownloadOptions capped = saved;
    // The smaller limit wins, so a stricter general setting is never loosened: with 1 MiB in
    // force, a picture gets 1 MiB and not its own 2 MiB.
    capped.maxBodyBytes = std::min(saved.maxBodyBytes, maxBytes);
    capped.maxImagePixels = std::min(saved.maxImagePixels, PromoDownload::kMaxPicturePixels);
    d.SetOptions(capped);
    auto request = d.Start(url, kind);
    d.SetOptions(saved);
    return request;
}

}  // namespace

std::shared_ptr<DownloadRequest> PromoDownload::Feed(Downloader& d, const std::string& url) {
    return StartCapped(d, url, DownloadKind::Text, kMaxFeedBytes);
}

std::shared_ptr<DownloadRequest> PromoDownload::Picture(Downloader& d, const std::string& url) {
    return StartCapped(d, url, DownloadKind::Image, kMaxPictureBytes);
}

std::string PromoDownload::Describe(const DownloadRequest& r) {
    return PrintableForLog(r.Url()) + ": " + PrintableForLog(r.Error());
}

}  // namespace pc
