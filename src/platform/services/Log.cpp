/*
 * Filters each line by switch, level and a re-entry flag, then sends it to stderr and to the
 * registered listeners. The settings and the listener list sit in one function-local state,
 * created on first use, so a line can be logged before main starts.
 */
#include "platform/services/Log.h"

#include <cstdio>
#include <map>

namespace pc {
namespace {
struct LogState {
    bool enabled = true;
    bool echo = true;
    LogLevel minLevel = LogLevel::Info;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
    bool writing = false;
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (!s.enabled || level < s.minLevel || s.writing) return;
    s.writing = true;  // a listener that logs must not recurse
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), int(text.size()), text.data());
    // Iterating a copy lets a listener add or remove listeners during the call; the change counts
    // from the next line.
    auto listeners = s.listeners;
    for (auto& [id, l] : listeners) l(level, text);
    s.writing = false;
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
void Log::SetEcho(bool echo) { State().echo = echo; }

int Log::AddListener(Listener listener) {
    LogState& s = State();
    // Ids count up and are not reused, so an old id cannot remove a later listener.
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}
void Log::RemoveListener(int id) { State().listeners.erase(id); }

}  // namespace pc
