#include "runner/GameHost.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameBoot.h"
#include "core/MgrLoading.h"
#include "debug_console/ConsoleLog.h"
#include "debug_console/DebugConsole.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Trace.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "runner/EngineModules.h"
#include "runner/Monkey.h"
#include "runner/ScenarioRunner.h"

namespace pc {
namespace {

std::string DefaultContentRoot() {
    // The cooked content sits next to the executable in the build tree.
    char* base = SDL_GetBasePath();
    std::string root = base ? std::string(base) + "content" : std::string("content");
    SDL_free(base);
    return root;
}

class HeadlessClock {
public:
    explicit HeadlessClock(int fps) : m_Step(1.0 / fps) {}
    void Frame() {
        m_Real += m_Step;
        Engine::Get().Frame(m_Step, m_Real);
        EngineModules::AfterFrame(m_Step);
    }
    double Real() const { return m_Real; }

private:
    double m_Step;
    double m_Real = 0;
};

void WriteSummary(const std::string& dir, double realSeconds, int exitCode) {
    std::vector<std::string> scenes;
    std::set<std::string> sounds;
    for (const auto& e : Trace::Get().Events()) {
        std::string kind = e.value("event", "");
        if (kind == "scene") scenes.push_back(e.value("name", ""));
        if (kind == "sound" && e.value("op", "") != "stop") sounds.insert(e.value("name", ""));
    }
    nlohmann::json j = {{"scenes", scenes}, {"sounds", sounds}, {"simulatedSeconds", Time::RealTime()},
                        {"realSeconds", realSeconds}, {"frames", Time::FrameCount()}, {"exitCode", exitCode}};
    std::ofstream(dir + "/summary.json") << j.dump(2) << "\n";
    std::ofstream txt(dir + "/summary.txt");
    txt << "Scenes visited (" << scenes.size() << "):";
    for (const auto& s : scenes) txt << " " << s;
    txt << "\nSounds heard (" << sounds.size() << "):";
    for (const auto& s : sounds) txt << " " << s;
    txt << "\nTime taken: " << Time::RealTime() << " s of play in " << realSeconds << " s\n";
    txt << (exitCode == 0 ? "Every step passed.\n" : "A step failed (see the log).\n");
}

int RunHeadless(const LaunchOptions& o) {
    HeadlessClock clock(o.fps);
    RunnerHooks hooks = EngineModules::MakeRunnerHooks();
    hooks.fps = o.fps;
    hooks.advanceFrame = [&clock] { clock.Frame(); };
    if (!o.screenshots.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.screenshots, ec);
        auto shoot = hooks.screenshot;
        hooks.screenshot = [shoot, dir = o.screenshots](const std::string& file) {
            std::filesystem::path p(file);
            if (p.is_relative()) p = std::filesystem::path(dir) / p;
            std::error_code e2;
            std::filesystem::create_directories(p.parent_path(), e2);
            return shoot && shoot(p.string());
        };
    }
    auto wallStart = std::chrono::steady_clock::now();
    if (o.monkey > 0) {
        MonkeyOptions m;
        m.seed = o.seed.value_or(1);
        m.secondsPerScene = o.monkey;
        m.drawEvery = o.fps;
        if (!o.start.empty()) m.scenes = {SceneManager::Get().IsBuiltIn(o.start) ? o.start : MgrLoading::Lower(o.start)};
        MonkeyReport report = Monkey(hooks, m).Run();
        std::fputs(report.Summary().c_str(), report.Ok() ? stdout : stderr);
        return report.Ok() ? 0 : 1;
    }
    if (o.script.empty()) {
        // No script: play the opening for a while, as a smoke run.
        for (int i = 0; i < o.fps * 10 && !AppFacts::QuitRequested(); ++i) clock.Frame();
        return 0;
    }
    ScenarioRunner runner(hooks);
    if (!runner.LoadFile(o.script)) {
        std::fprintf(stderr, "princecastle: bad script: %s\n", runner.Message().c_str());
        return ScenarioRunner::BadScript;
    }
    ScenarioRunner::Result r = runner.Run();
    std::fprintf(r == ScenarioRunner::Passed ? stdout : stderr, "%s\n", runner.Message().c_str());
    if (!o.screenshots.empty())
        WriteSummary(o.screenshots, std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(), r);
    return r;
}

int RunWindowed(const LaunchOptions& o) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    auto last = start;
    while (!AppFacts::QuitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) AppFacts::RequestQuit();
            EngineModules::HandleEvent(e);
        }
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (EngineModules::ShouldPause()) {
            SDL_Delay(50);
            continue;
        }
        double real = std::chrono::duration<double>(now - start).count();
        Engine::Get().Frame(dt, real);
        EngineModules::AfterFrame(dt);
        int target = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
        double spent = std::chrono::duration<double>(Clock::now() - now).count();
        double wait = 1.0 / target - spent;
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        (void)o;
    }
    return 0;
}

}  // namespace

int GameHost::Run(const LaunchOptions& options) {
    LaunchOptions::Current() = options;
    const LaunchOptions& o = LaunchOptions::Current();
    bool headless = o.headless;
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) headless = true;
    if (headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "princecastle: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }

    ContentPaths::SetRoot(o.content.empty() ? DefaultContentRoot() : o.content);
    if (!o.data.empty()) AppFacts::SetDataFolder(o.data);
    if (!o.lang.empty() && !AppFacts::SetLanguageOverride(o.lang)) {
        std::fprintf(stderr, "princecastle: --lang %s is not a language tag\n", o.lang.c_str());
        SDL_Quit();
        return 2;
    }
    AppFacts::SetOffline(o.offline);
    UrlOpener::SetLaunchEnabled(!headless);
    Random::Seed(o.seed.value_or(headless ? 1u : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())));

    Trace& trace = Trace::Get();
    if (!o.trace.empty() && o.trace != "-") {
        std::error_code ec;
        auto parent = std::filesystem::path(o.trace).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    }
    if (!o.trace.empty() && !trace.Open(o.trace)) {
        std::fprintf(stderr, "princecastle: cannot write the trace to %s\n", o.trace.c_str());
        SDL_Quit();
        return 2;
    }
    // Only a script asks what happened (its conditions, the screenshots' summary).
    trace.SetKeepEvents(!o.script.empty());
    trace.SetStampSource([] { return Trace::Stamp{Time::FrameCount(), Time::GameTime(), Time::RealTime()}; });
    int logToTrace = Log::AddListener([](LogLevel level, std::string_view text) {
        Trace::Get().Event("log", {{"level", LogLevelName(level)}, {"text", std::string(text)}});
    });
    if (headless) Log::SetEcho(std::getenv("PC_LOG_ECHO") != nullptr);
    ConsoleLog::Get().Listen();  // from the first line on, before the console is first shown

    SettingsStore::Get().Open(AppFacts::DataFolder());
    if (!EngineModules::Install(headless, o.width, o.height)) {
        std::fprintf(stderr, "princecastle: the engine could not start (see the log)\n");
        SDL_Quit();
        return 1;
    }
    GameBoot::Start();
    DebugConsole::Install();

    int code = headless ? RunHeadless(o) : RunWindowed(o);

    EngineModules::Shutdown();
    Log::RemoveListener(logToTrace);
    trace.Close();
    SDL_Quit();
    return code;
}

}  // namespace pc
