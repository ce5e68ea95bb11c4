#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

/// Text from outside (addresses, file contents, command-line values) made safe to put in a log
/// line: control and non-ASCII bytes become \xNN, and anything past maxLength becomes "...".
std::string PrintableForLog(std::string_view text, std::size_t maxLength = 200);

}  // namespace pc
