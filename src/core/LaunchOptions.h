#pragma once
#include <optional>
#include <string>

namespace pc {

/// What the command line asked for (see docs/scenarios.md for every option).
struct LaunchOptions {
    bool headless = false;
    std::string script;
    std::string trace;
    std::optional<unsigned> seed;
    std::string lang;
    std::string edition;
    bool offline = false;
    int width = 1024;
    int height = 768;
    std::string data;
    std::string content;
    std::string promoRoot;
    std::string start;
    /// Where relative screenshot names of a script go, with the run's summary.
    std::string screenshots;
    int fps = 60;
    /// --monkey: simulated seconds of monkey play in each scene (0: no monkey).
    int monkey = 0;
    /// --console-open: the monkey keeps the debug console open while it plays.
    bool consoleOpen = false;
    std::optional<bool> debug;
    bool help = false;
    bool version = false;

    /// Parses argv; on a bad argument returns nullopt and sets error.
    static std::optional<LaunchOptions> Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();

    /// The options of this run (set once by the executable).
    static LaunchOptions& Current();
};

}  // namespace pc
