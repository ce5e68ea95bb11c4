#pragma once

namespace pc {

/// SIGTERM and SIGINT for headless runs. A script or a monkey soak plays frames as fast as the
/// machine allows and polls no window events, so the signals are caught here and the run checks
/// Raised() before each frame; it then stops with its trace flushed and its report printed, and
/// exits with 128 + the signal's number, as a shell expects. The windowed game leaves the signals
/// to SDL, which turns them into a quit.
class StopSignal {
public:
    /// Thrown by the frame hook of a headless run once a signal came. Not a std::exception, so
    /// the guards that turn a step's exceptions into a failed step let it through.
    struct Stopped {
        int signal;
    };

    /// Installs the handlers (once per process).
    static void Install();
    /// The signal that came, or 0.
    static int Raised();
    /// Throws Stopped when a signal came.
    static void ThrowIfRaised();
    /// "SIGTERM", "SIGINT" or "signal N".
    static const char* Name(int signal);
    /// The exit code for a run ended by that signal.
    static int ExitCode(int signal) { return 128 + signal; }
    /// Forgets a signal that came (tests).
    static void Clear();
};

}  // namespace pc
