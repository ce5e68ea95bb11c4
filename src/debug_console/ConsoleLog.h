#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>

#include "debug_console/ConsoleLine.h"

namespace pc {

/// The lines the debug console shows, collected from the logger from start-up on, whether or not
/// the console is open. At most Capacity lines are kept: the oldest go first and are counted, so
/// hours of play hold a fixed amount. A line that repeats the previous one (same level and text)
/// only bumps its count.
class ConsoleLog {
public:
    static constexpr std::size_t Capacity = 2000;
    /// Longer log lines are cut (the rest is counted in the line), so one line cannot fill memory
    /// or the screen.
    static constexpr std::size_t MaxLineBytes = 1500;

    /// The game's one log, listening once Listen was called.
    static ConsoleLog& Get();

    explicit ConsoleLog(std::size_t capacity = Capacity);
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    /// Starts hearing the logger (idempotent).
    void Listen();
    /// Stops hearing it and forgets every line (a build without the logger keeps nothing).
    void StopAndClear();
    bool Listening() const { return m_Listener != 0; }

    /// Adds a line as the logger hands it over, stamped with now (real seconds).
    void Add(LogLevel level, std::string_view text, double now);
    void Clear();

    const std::deque<ConsoleLine>& Lines() const { return m_Lines; }
    /// Lines dropped to stay within capacity since the last Clear.
    long long Dropped() const { return m_Dropped; }
    std::size_t CapacityLines() const { return m_Capacity; }

private:
    std::size_t m_Capacity;
    std::deque<ConsoleLine> m_Lines;
    long long m_Dropped = 0;
    long long m_NextSerial = 1;
    int m_Listener = 0;
};

}  // namespace pc
