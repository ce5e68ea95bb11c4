#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/DownloadRequest.h"

namespace pc {

class Downloader;

// Starts promotion downloads with limits far below the game's general ones: a feed is a few
// kilobytes and a picture a few hundred, so a broken or hostile server cannot make the game hold
// megabytes or decode a huge picture.
struct PromoDownload {
    static constexpr std::size_t kMaxFeedBytes = std::size_t(256) << 10;
    static constexpr std::size_t kMaxPictureBytes = std::size_t(2) << 20;
    /// 2048 x 1024: twice the widest picture the wall shows, either way round.
    static constexpr std::size_t kMaxPicturePixels = std::size_t(2048) * 1024;

    static std::shared_ptr<DownloadRequest> Feed(Downloader& downloader, const std::string& url);
    static std::shared_ptr<DownloadRequest> Picture(Downloader& downloader, const std::string& url);
    /// A failed request's error, made safe for a log line with the URL it names.
    static std::string Describe(const DownloadRequest& request);
};

}  // namespace pc
