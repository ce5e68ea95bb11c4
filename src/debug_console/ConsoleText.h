#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

/// Turning log text into what the console may draw.
class ConsoleText {
public:
    /// The text with every character that could move or hide what follows it shown as an escape:
    /// \n, \r, \t, \xNN for other control bytes and for bytes that are not UTF-8, \u{XXXX} for
    /// C1 controls, direction overrides, line separators and the byte-order mark. Other Unicode
    /// (Chinese included) stays as it is. Past maxBytes of input the rest becomes
    /// " ...(+N bytes)", cut on a character boundary.
    static std::string Displayable(std::string_view text, std::size_t maxBytes);
    /// Real seconds as a clock for a line's time: "MM:SS.s", or "H:MM:SS" from one hour on.
    static std::string Clock(double seconds);
};

}  // namespace pc
