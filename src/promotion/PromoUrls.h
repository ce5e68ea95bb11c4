#pragma once
#include <string>
#include <string_view>

namespace pc {

// The addresses of the promotion feeds and pictures under a base ("<root>ad2/" or "<root>adtop/").
struct PromoUrls {
    /// base + file + "?t=" + a uniform random number in [0, 1], so no cache on the way answers.
    static std::string Feed(const std::string& base, std::string_view file);
    /// base + "Texture/" + name + extension, the name escaped as one path segment: a feed cannot
    /// climb out of "Texture/" ("../x"), add a query, or reach another host.
    static std::string Picture(const std::string& base, std::string_view name, std::string_view extension);
    /// Percent-encodes every byte outside the unreserved set (RFC 3986: letters, digits, "-._~").
    static std::string EscapeSegment(std::string_view text);
};

}  // namespace pc
