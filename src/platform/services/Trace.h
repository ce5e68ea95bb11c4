#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace pc {

// The run's event trace: JSON lines stamped with frame, game time and real time. Events are also
// kept in memory, so the scenario runner and the tests can ask whether one was seen, unless
// keeping is switched off: a game played for hours must not hold every event it ever traced.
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
    /// Why the file stopped taking lines (a full disk, /dev/full), or empty while all went in.
    const std::string& WriteError() const { return m_WriteError; }

    /// Records {"frame","t","rt", "event": kind, ...fields}.
    void Event(std::string_view kind, nlohmann::json fields = nlohmann::json::object());
    /// Writes a raw record (a dump) with the stamp added.
    void Record(nlohmann::json record);

    /// On by default. Switching it off also forgets what was kept.
    void SetKeepEvents(bool keep);
    bool KeepsEvents() const { return m_Keep; }
    const std::vector<nlohmann::json>& Events() const { return m_Events; }
    void Clear() { m_Events.clear(); }

private:
    void Write(nlohmann::json& record);

    std::FILE* m_File = nullptr;
    bool m_OwnsFile = false;
    std::function<Stamp()> m_Stamp;
    std::vector<nlohmann::json> m_Events;
    bool m_Keep = true;
    std::string m_WriteError;
};

}  // namespace pc
