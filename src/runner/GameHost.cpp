/*
 * Carries one run of the game from launch options to exit code. Run checks the content and the
 * options first, then opens the trace and the settings, installs the engine, boots the game and
 * hands over to the window loop or to RunHeadless. A headless run is a monkey soak, a script or a
 * short smoke run, and HeadlessClock drives its frames. A stop signal leaves the monkey and the
 * script as an exception thrown between frames, so their reports are still printed.
 */
#include "runner/GameHost.h"

#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ContentNames.h"
#include "core/GameBoot.h"
#include "core/Language.h"
#include "core/MgrBundle.h"
#include "core/MgrLoading.h"
#include "debug_console/ConsoleLog.h"
#include "debug_console/DebugConsole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineModules.h"
#include "platform/net/Downloader.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/services/LogText.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Trace.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "runner/Monkey.h"
#include "runner/ScenarioRunner.h"
#include "runner/StopSignal.h"
#include "runner/WindowLoop.h"

namespace pc {
namespace {

// Why the content root cannot be played, or empty: it needs the scene the game opens first.
std::string MissingContent() {
    // An empty string means the content is playable; Run tests for that before it refuses.
    if (SceneManager::Get().IsBuiltIn(names::scene::Splash)) return {};
    return "holds no game content (no " + ContentPaths::BuiltScenes() + "/" + names::scene::Splash + ".json)";
}

// A scene --start can open: built into the application or a bundle in the streaming folder.
bool SceneExists(const std::string& name) {
    // Built-in scenes are matched by the name as given, while bundles are looked up by their
    // lower-cased file name. The error code overload makes an unreadable folder count as "no such
    // scene" instead of throwing.
    if (SceneManager::Get().IsBuiltIn(name)) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(
        ContentPaths::StreamingAssets() + "/" + MgrLoading::Lower(name) + MgrBundle::BundleExtension, ec);
}

std::string DefaultContentRoot() {
    // The cooked content sits next to the executable in the build tree.
    char* base = SDL_GetBasePath();
    // SDL's base path already ends in a separator, so "content" is appended directly. The path
    // belongs to the caller and must be freed; when SDL has none, the folder is taken relative to
    // the working directory.
    std::string root = base ? std::string(base) + "content" : std::string("content");
    SDL_free(base);
    return root;
}

// How long a headless run without a script plays the opening.
constexpr int SmokeSeconds = 10;

/// Headless frames run as fast as the machine allows, except while a download or a file read is
/// in flight: then each frame takes at least its own length of real time, so a script's timeout
/// (in game seconds) still gives a slow or busy server that many real seconds to answer, as it
/// would in a window.
class HeadlessClock {
public:
    // The step is a division by fps, so fps must be above zero: 50 gives steps of 0.02 s.
    explicit HeadlessClock(int fps) : m_Step(1.0 / fps) {}
    void Frame() {
        using Clock = std::chrono::steady_clock;
        // Sampled before the frame runs, so a download that starts during this frame slows the
        // next one and not this one. At 50 fps a waiting frame lasts at least 20 ms.
        const bool waiting = Downloader::Get().PendingCount() > 0;
        const Clock::time_point begun = Clock::now();
        // This clock adds up steps and does not read the wall clock, so the time handed to the
        // engine advances evenly however fast the frames run.
        m_Real += m_Step;
        Engine::Get().Frame(m_Step, m_Real);
        EngineModules::AfterFrame(m_Step);
        if (waiting)
            std::this_thread::sleep_until(
                begun + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_Step)));
    }
    double Real() const { return m_Real; }

private:
    double m_Step;
    double m_Real = 0;
};

// Writes the same result as JSON and as text. It reads the events kept by Trace, which Run keeps
// only when a script was given, so it belongs to the script path.
void WriteSummary(const std::string& dir, double realSeconds, int exitCode) {
    // Scenes stay in visiting order with repeats, while the set of sounds lists each name once,
    // sorted.
    std::vector<std::string> scenes;
    std::set<std::string> sounds;
    for (const auto& e : Trace::Get().Events()) {
        std::string kind = e.value("event", "");
        if (kind == "scene") scenes.push_back(e.value("name", ""));
        if (kind == "sound" && e.value("op", "") != "stop") sounds.insert(e.value("name", ""));
    }
    nlohmann::json j = {{"scenes", scenes},
                        {"sounds", sounds},
                        {"simulatedSeconds", Time::RealTime()},
                        {"realSeconds", realSeconds},
                        {"frames", Time::FrameCount()},
                        {"exitCode", exitCode}};
    std::ofstream(dir + "/summary.json") << j.dump(2) << "\n";
    std::ofstream txt(dir + "/summary.txt");
    txt << "Scenes visited (" << scenes.size() << "):";
    for (const auto& s : scenes) txt << " " << s;
    txt << "\nSounds heard (" << sounds.size() << "):";
    for (const auto& s : sounds) txt << " " << s;
    txt << "\nTime taken: " << Time::RealTime() << " s of play in " << realSeconds << " s\n";
    // Codes above 128 are read as a stop by signal, so 130 prints "Stopped by a signal", and the
    // other non-zero codes print as a failed step.
    txt << (exitCode == 0    ? "Every step passed.\n"
            : exitCode > 128 ? "Stopped by a signal before the end.\n"
                             : "A step failed (see the log).\n");
}

// A monkey time takes precedence over a script, and with neither the smoke run is played. The
// summary files are written on the script path alone.
int RunHeadless(const LaunchOptions& o) {
    HeadlessClock clock(o.fps);
    RunnerHooks hooks = RunnerHooks::FromEngine();
    hooks.fps = o.fps;
    // The signal is checked before the frame, so a stop surfaces between two frames and unwinds
    // through whatever the monkey or the script was doing.
    hooks.advanceFrame = [&clock] {
        StopSignal::ThrowIfRaised();
        clock.Frame();
    };
    if (!o.screenshots.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.screenshots, ec);
        // The engine's hook is copied before the member is replaced; a wrapper that called
        // hooks.screenshot itself would recurse without end.
        auto shoot = hooks.screenshot;
        hooks.screenshot = [shoot, dir = o.screenshots](const std::string& file) {
            std::filesystem::path p(file);
            // Relative names land in the screenshots folder and absolute ones are kept. With
            // "shots", the file "a/1.png" becomes "shots/a/1.png", and its folder is created
            // before the picture is taken.
            if (p.is_relative()) p = std::filesystem::path(dir) / p;
            std::error_code e2;
            std::filesystem::create_directories(p.parent_path(), e2);
            return shoot && shoot(p.string());
        };
    }
    auto wallStart = std::chrono::steady_clock::now();
    auto wallSeconds = [&wallStart] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    };
    if (o.monkey > 0) {
        MonkeyOptions m;
        // Without a seed the monkey starts from 1, so its choices come from the same number stream
        // on each run.
        m.seed = o.seed.value_or(1);
        m.secondsPerScene = o.monkey;
        m.drawEvery = o.fps;
        m.consoleOpen = o.consoleOpen;
        // Monkey::Open compares this name with the active scene's exactly, so a bundle scene has
        // to be lower-cased here just as SceneExists does to find its file.
        if (!o.start.empty())
            m.scenes = {SceneManager::Get().IsBuiltIn(o.start) ? o.start : MgrLoading::Lower(o.start)};
        Monkey monkey(hooks, m);
        try {
            MonkeyReport report = monkey.Run();
            std::fputs(report.Summary().c_str(), report.Ok() ? stdout : stderr);
            return report.Ok() ? 0 : 1;
        } catch (const StopSignal::Stopped& stop) {
            // The exception has skipped Run's return value, so the partial report is fetched from
            // the monkey itself.
            std::fputs(monkey.Report().Summary().c_str(), stdout);
            std::fprintf(stdout, "Stopped by %s after %.1f s of play.\n", StopSignal::Name(stop.signal),
                         monkey.Report().simulatedSeconds);
            return StopSignal::ExitCode(stop.signal);
        }
    }
    if (o.script.empty()) {
        // No script: play the opening for a while, as a smoke run, and say how to really play.
        const int frames = o.fps * SmokeSeconds;
        // This loop calls the clock directly and not through the throwing hook, so it has to poll
        // for the signal itself. At 60 fps it plays 600 frames.
        for (int i = 0; i < frames && !AppFacts::QuitRequested() && !StopSignal::Raised(); ++i) clock.Frame();
        std::fprintf(stdout,
                     "princecastle: no window (%s) and no script, so the opening played for %d silent seconds.\n"
                     "To play, run it where there is a display: bash scripts/play.sh\n"
                     "Without a display, bash scripts/play.sh plays the demo tour headless; a scenario of your own:\n"
                     "  princecastle --headless --script FILE (see docs/scenarios.md)\n",
                     o.headless ? "--headless" : "no display found", SmokeSeconds);
        return StopSignal::Raised() ? StopSignal::ExitCode(StopSignal::Raised()) : 0;
    }
    ScenarioRunner runner(hooks);
    if (!runner.LoadFile(o.script)) {
        std::fprintf(stderr, "princecastle: bad script: %s\n", runner.Message().c_str());
        return ScenarioRunner::BadScript;
    }
    int code = 0;
    try {
        // The runner's result doubles as the process exit code.
        ScenarioRunner::Result r = runner.Run();
        std::fprintf(r == ScenarioRunner::Passed ? stdout : stderr, "%s\n", runner.Message().c_str());
        code = r;
    } catch (const StopSignal::Stopped& stop) {
        std::fprintf(stderr, "%s\n", runner.Message().c_str());
        code = StopSignal::ExitCode(stop.signal);
    }
    if (!o.screenshots.empty()) WriteSummary(o.screenshots, wallSeconds(), code);
    return code;
}

int RunWindowed() {
    WindowLoop loop;
    loop.Run();
    return 0;
}

}  // namespace

int GameHost::Run(const LaunchOptions& options) {
    // The options are copied into the process-wide current set, and the rest of this function
    // reads that copy.
    LaunchOptions::Current() = options;
    const LaunchOptions& o = LaunchOptions::Current();
    bool headless = o.headless;
    // The local flag changes and o.headless does not, which lets the smoke run's message tell a
    // missing display from an explicit --headless.
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) headless = true;
    if (headless) {
        // The final 0 keeps a driver already chosen in the environment; dummy is just the default.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A headless run polls no window events, so SDL's quit on a signal would go unseen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        StopSignal::Install();
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "princecastle: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    // For bad options and unusable content, found before the engine is installed: SDL is all that
    // is shut down, and the exit code is 2. Failures of SDL or the engine itself exit with 1.
    auto refuse = [](const std::string& message) {
        std::fprintf(stderr, "princecastle: %s\n", message.c_str());
        SDL_Quit();
        return 2;
    };

    ContentPaths::SetRoot(o.content.empty() ? DefaultContentRoot() : o.content);
    if (std::string why = MissingContent(); !why.empty())
        return refuse(
            (o.content.empty() ? "no cooked content next to the executable: " : "--content " + o.content + ": ") + why);
    if (!o.start.empty() && !SceneExists(o.start))
        return refuse("--start " + PrintableForLog(o.start, 80) + ": there is no such scene under " +
                      ContentPaths::Root());
    if (!o.data.empty()) AppFacts::SetDataFolder(o.data);
    if (!o.lang.empty()) {
        if (!AppFacts::SetLanguageOverride(o.lang))
            return refuse("--lang " + PrintableForLog(o.lang, 35) + " is not a language tag (en, zh-Hans, ...)");
        if (!Language::HasOwnTexts())
            std::fprintf(stderr,
                         "princecastle: --lang %s: the game has no texts of its own in that language; it falls back to "
                         "English\n",
                         PrintableForLog(o.lang, 35).c_str());
    }
    AppFacts::SetOffline(o.offline);
    UrlOpener::SetLaunchEnabled(!headless);
    // An explicit seed wins in both modes. Otherwise headless runs share seed 1, and windowed runs
    // take theirs from the clock so that they differ.
    Random::Seed(o.seed.value_or(
        headless ? 1u : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())));

    Trace& trace = Trace::Get();
    // The trace's folder is created on demand. A failure here is not reported on its own, because
    // opening the trace right after will fail and name the file.
    if (!o.trace.empty() && o.trace != "-") {
        std::error_code ec;
        auto parent = std::filesystem::path(o.trace).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    }
    if (!o.trace.empty() && !trace.Open(o.trace))
        return refuse("--trace " + o.trace + ": cannot be written: " + std::strerror(errno));
    // Only a script asks what happened (its conditions, the screenshots' summary).
    trace.SetKeepEvents(!o.script.empty());
    trace.SetStampSource([] { return Trace::Stamp{Time::FrameCount(), Time::GameTime(), Time::RealTime()}; });
    // Copies each log line into the trace. The returned id is needed to detach the listener before
    // the trace is closed.
    int logToTrace = Log::AddListener([](LogLevel level, std::string_view text) {
        Trace::Get().Event("log", {{"level", LogLevelName(level)}, {"text", std::string(text)}});
    });
    if (headless) Log::SetEcho(std::getenv("PC_LOG_ECHO") != nullptr);
    ConsoleLog::Get().Listen();  // from the first line on, before the console is first shown

    // Must come after --data has been applied, since DataFolder() decides where the settings are
    // opened.
    SettingsStore::Get().Open(AppFacts::DataFolder());
    if (!EngineModules::Install(headless, o.width, o.height)) {
        std::fprintf(stderr, "princecastle: the engine could not start (see the log)\n");
        SDL_Quit();
        return 1;
    }
    GameBoot::Start();
    DebugConsole::Install();

    int code = 0;
    // The boot has traced its first scene: a trace that cannot take it is refused before any play.
    if (std::string lost = trace.WriteError(); !lost.empty()) {
        std::fprintf(stderr, "princecastle: --trace %s: cannot be written: %s\n", o.trace.c_str(), lost.c_str());
        code = 2;
    } else {
        code = headless ? RunHeadless(o) : RunWindowed();
        if (std::string late = trace.WriteError(); !late.empty()) {
            std::fprintf(stderr, "princecastle: --trace %s: cannot be written: %s (the trace is cut short)\n",
                         o.trace.c_str(), late.c_str());
            // A trace failure turns a passing run into 2 but leaves an earlier failure or signal
            // code as it was.
            if (code == 0) code = 2;
        }
    }

    // The engine goes down while the log listener is still attached, so what it logs can reach the
    // trace. The listener is removed before the trace closes, and SDL quits last because the
    // renderer depends on it.
    EngineModules::Shutdown();
    Log::RemoveListener(logToTrace);
    trace.Close();
    SDL_Quit();
    return code;
}

}  // namespace pc
