/*
 * Joins the parts of an address by plain concatenation, so the base has to bring its own trailing
 * slash. Of the picture's parts only the name goes through EscapeSegment; base and extension are
 * used as given.
 */
#include "promotion/PromoUrls.h"

#include <cstdio>

#include "platform/time/Random.h"

namespace pc {

std::string PromoUrls::Feed(const std::string& base, std::string_view file) {
    char number[32];
    // Six decimals, as in "?t=0.372914": eight characters and the terminator, well within the
    // buffer.
    std::snprintf(number, sizeof number, "%.6f", double(Random::Value()));
    return base + std::string(file) + "?t=" + number;
}

std::string PromoUrls::Picture(const std::string& base, std::string_view name, std::string_view extension) {
    return base + "Texture/" + EscapeSegment(name) + std::string(extension);
}

std::string PromoUrls::EscapeSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // A plain char may be negative for bytes from 0x80 up, and the shift below would then
        // index before the start of kHex.
        auto c = static_cast<unsigned char>(ch);
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '~' || c == '.';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            // High half first: a space (0x20) becomes "%20".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    // "." and ".." are path steps even when unescaped dots are fine elsewhere.
    if (out == "." || out == "..") {
        std::string dots;
        for (std::size_t i = 0; i < out.size(); ++i) dots += "%2E";
        return dots;
    }
    return out;
}

}  // namespace pc
