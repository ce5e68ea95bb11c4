#pragma once
#include <string>

#include "platform/services/Log.h"

namespace pc {

/// One line of the debug console: a log line made safe to draw, with repeats folded into it.
struct ConsoleLine {
    /// Grows by one for every line kept, so a drawn picture can be matched to its line.
    long long serial = 0;
    LogLevel level = LogLevel::Info;
    std::string text;
    /// Real time of the first and of the latest repeat.
    double firstTime = 0;
    double lastTime = 0;
    int count = 1;
};

}  // namespace pc
