#pragma once
#include <string>

namespace pc {

/// Named events for the analytics service. A failing service never disturbs the game: its
/// error becomes one plain log line "<service> : <error>".
class AnalyticsEvents {
public:
    static constexpr const char* EnterPrefix = "Enter_";
    static constexpr const char* ExitPrefix = "Exit_";

    static void LogEvent(const std::string& name);
};

}  // namespace pc
