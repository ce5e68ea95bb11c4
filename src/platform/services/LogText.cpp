/*
 * Copies text byte by byte, escaping what is not printable ASCII and cutting off long input.
 */
#include "platform/services/LogText.h"

#include <cstdio>

namespace pc {

std::string PrintableForLog(std::string_view text, std::size_t maxLength) {
    std::string out;
    out.reserve(text.size() < maxLength ? text.size() : maxLength + 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The limit counts input bytes, not output: with maxLength 3, "abc" stays whole and "abcd"
        // becomes "abc...".
        if (i == maxLength) {
            out += "...";
            break;
        }
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}

}  // namespace pc
