#pragma once
#include <string>
#include <string_view>

namespace pc {

enum class UrlScheme { Http, Https, File, Unsupported };

// The address rules of the downloader: http, https and file only.
struct DownloadUrl {
    /// The scheme, compared without case; Unsupported for anything else, an empty address or
    /// one holding control characters.
    static UrlScheme SchemeOf(std::string_view url);

    /// The local path of "file:///abs/path" or "file://localhost/abs/path". The game builds these
    /// by joining plain paths, so nothing is percent-decoded; a query or fragment ("?t=0.5", as
    /// the promotion feeds add) is dropped. False, with the reason, for another host or no path.
    static bool FilePath(std::string_view url, std::string& path, std::string& error);
};

}  // namespace pc
