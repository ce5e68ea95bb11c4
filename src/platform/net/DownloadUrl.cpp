/*
 * Sorts addresses by scheme and cuts the local path out of file addresses. FilePath() expects an
 * address that SchemeOf() has already called File.
 */
#include "platform/net/DownloadUrl.h"

#include <cctype>

namespace pc {
namespace {

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

UrlScheme DownloadUrl::SchemeOf(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return UrlScheme::Unsupported;
    if (StartsWithNoCase(url, "http://")) return UrlScheme::Http;
    if (StartsWithNoCase(url, "https://")) return UrlScheme::Https;
    if (StartsWithNoCase(url, "file://")) return UrlScheme::File;
    return UrlScheme::Unsupported;
}

bool DownloadUrl::FilePath(std::string_view url, std::string& path, std::string& error) {
    std::string_view rest = url.substr(7);
    if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') {
        error = "file address needs an absolute path on this machine: " + std::string(url);
        return false;
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    path.assign(rest);
    return true;
}

}  // namespace pc
