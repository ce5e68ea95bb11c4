#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace pc {

// The run's event trace: JSON lines stamped with frame, game time and real time. Every event is
// also kept in memory so the scenario runner can ask whether one was seen.
class Trace {
public:
    struct Stamp {
        long long frame = 0;
        double time = 0;
        double realTime = 0;
    };

    static Trace& Get();

    /// "-" writes to stdout; an empty path keeps events in memory only.
    bool Open(const std::string& path);
    void Close();
    void SetStampSource(std::function<Stamp()> source);

    /// Records {"frame","t","rt", "event": kind, ...fields}.
    void Event(std::string_view kind, nlohmann::json fields = nlohmann::json::object());
    /// Writes a raw record (a dump) with the stamp added.
    void Record(nlohmann::json record);

    const std::vector<nlohmann::json>& Events() const { return m_Events; }
    void Clear() { m_Events.clear(); }

private:
    void Write(nlohmann::json& record);

    std::FILE* m_File = nullptr;
    bool m_OwnsFile = false;
    std::function<Stamp()> m_Stamp;
    std::vector<nlohmann::json> m_Events;
};

}  // namespace pc
