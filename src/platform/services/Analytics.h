#pragma once
#include <filesystem>
#include <string_view>

namespace pc {

// The analytics sink: named events, no parameters, appended as JSON lines to "analytics.jsonl" in
// the data folder and recorded in the trace. It never throws and never disturbs the game: every
// failure becomes one warning "Analytics : <error>".
class Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    /// The log starts afresh past this size; the previous one is kept as "analytics.jsonl.1".
    static constexpr long kMaxFileBytes = 1 << 20;

    /// True when the event was written.
    static bool LogEvent(std::string_view name);

    /// The file used by the next event (in AppFacts::DataFolder()).
    static std::filesystem::path FilePath();
    /// Makes every event fail as an unreachable service would.
    static void SetFailForTests(bool fail);
};

}  // namespace pc
