/*
 * Makes log text printable on one line and formats seconds as a clock. Displayable decodes one
 * UTF-8 character at a time and either copies it or writes an escape, so line breaks in a message
 * cannot split its entry. DecodeUtf8 reports malformed input as length 0, which Displayable
 * answers by escaping a single byte.
 */
#include "debug_console/ConsoleText.h"

#include <cmath>
#include <cstdio>

namespace pc {
namespace {

// Length of the UTF-8 sequence starting at i and its code point; 0 when it is not valid UTF-8.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1Fu) : len == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    }
    // Indexed by sequence length: C0 80 decodes to 0 in two bytes, below 0x80, so it is refused.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;  // overlong, surrogate
    return len;
}

bool MovesText(char32_t cp) {
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x200E || cp == 0x200F || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

}  // namespace

std::string ConsoleText::Displayable(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(text.size() < maxBytes ? text.size() : maxBytes + 24);
    char buf[16];
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        std::size_t len = DecodeUtf8(text, i, cp);
        // The limit counts input, not output. With maxBytes 4, a three-byte character at offset 2
        // would end at 5, so it is left whole to the tail count.
        if (i + (len ? len : 1) > maxBytes) break;
        if (len == 0) {
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
            out += buf;
            // One byte only, so decoding can pick up again at the very next byte.
            i += 1;
            continue;
        }
        if (cp == '\n') out += "\\n";
        else if (cp == '\r') out += "\\r";
        else if (cp == '\t') out += "\\t";
        else if (cp < 0x20 || cp == 0x7F) {
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(cp));
            out += buf;
        } else if (MovesText(cp)) {
            std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(cp));
            out += buf;
        } else {
            out.append(text.substr(i, len));
        }
        i += len;
    }
    if (i < text.size()) out += " ...(+" + std::to_string(text.size() - i) + " bytes)";
    return out;
}

std::string ConsoleText::Clock(double seconds) {
    // Written as a negation so that NaN becomes 0 as well as negatives.
    if (!(seconds >= 0)) seconds = 0;
    char buf[32];
    if (seconds >= 3600) {
        const long long s = static_cast<long long>(seconds);
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    } else {
        // Floored, not rounded: 59.99 gives 599 tenths and reads 00:59.9.
        const long long tenths = static_cast<long long>(std::floor(seconds * 10));
        std::snprintf(buf, sizeof buf, "%02lld:%02lld.%lld", tenths / 600, tenths / 10 % 60, tenths % 10);
    }
    return buf;
}

}  // namespace pc
