#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace pc {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// The engine's logger. One switch turns every line off, errors included (release editions ship
// with it off). Lines go to stderr and to every listener (the trace, the debug console).
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    static void SetEnabled(bool enabled);
    static bool Enabled();
    /// Lines below this level are dropped; default Info.
    static void SetMinLevel(LogLevel level);
    /// Stderr echo can be silenced (tests keep their output readable); listeners still hear.
    static void SetEcho(bool echo);

    /// Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace pc
