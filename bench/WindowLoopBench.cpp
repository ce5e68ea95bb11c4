// The windowed game's frame-to-frame times: the executable is spawned in a real window (run the
// benchmarks under a display, e.g. `xvfb-run -a scripts/bench.sh --benchmark_filter=window`),
// plays the stable for a while with PC_FRAME_TIMES set, and is asked to quit; the times it wrote
// give the median and the 99th percentile. Without a display the rows are skipped.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchGame.h"
#include "Benchmarks.h"
#include "Figures.h"
#include "Stats.h"

extern char** environ;

namespace pc::bench {
namespace {

const char* kSection = "Windowed frame-to-frame times (median / 99th percentile)";
constexpr int kSettleSeconds = 3;  // the boot, the splash and the stable's loading: left out
constexpr int kMeasuredSeconds = 20;

struct Played {
    std::string pacing;  // the header the loop wrote
    std::vector<double> ms;
    std::string error;
};

// Spawns the game in a window with `extraEnv` added, plays, asks it to quit (SIGTERM, which SDL
// turns into a quit) and reads the frame times it wrote.
Played PlayInWindow(const std::filesystem::path& dir, const std::vector<std::string>& extraEnv) {
    const std::string exe = std::string(PC_BINARY_DIR) + "/princecastle";
    const std::filesystem::path times = dir / "frame_times.txt";
    std::filesystem::remove(times);
    std::vector<std::string> args{
        exe, "--start", "stable", "--content", BenchGame::Content(), "--data", (dir / "data").string()};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        if (kv.rfind("SDL_VIDEODRIVER=", 0) == 0 || kv.rfind("SDL_RENDER_VSYNC=", 0) == 0) continue;
        env.push_back(kv);
    }
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("PC_FRAME_TIMES=" + times.string());
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Played out;
    if (rc != 0) {
        out.error = "cannot start " + exe;
        return out;
    }
    std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds + kMeasuredSeconds));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(times);
    if (!in || !std::getline(in, out.pacing)) {
        out.error = "the game wrote no frame times (exit status " + std::to_string(status) + ")";
        return out;
    }
    std::vector<double> all;
    for (double ms; in >> ms;) all.push_back(ms);
    // Leave out the frames of the first seconds, by the time they add up to.
    double elapsed = 0;
    for (double ms : all) {
        elapsed += ms;
        if (elapsed > kSettleSeconds * 1000.0) out.ms.push_back(ms);
    }
    if (out.ms.empty()) out.error = "the game drew no frame after its first seconds";
    return out;
}

void Windowed(benchmark::State& state, std::string row, std::vector<std::string> extraEnv) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pc-bench-window-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        Played p = PlayInWindow(dir, extraEnv);
        if (!p.error.empty()) {
            state.SkipWithError(p.error.c_str());
            break;
        }
        const Spread s = Spread::Of(p.ms);
        state.SetIterationTime(s.median / 1000);
        state.counters["median_ms"] = s.median;
        state.counters["p99_ms"] = s.p99;
        state.counters["max_ms"] = s.max;
        state.counters["frames"] = double(p.ms.size());
        const std::string pacing = p.pacing.substr(0, p.pacing.find(';'));
        Figures::Put(kSection, row, "pacing", pacing.rfind("# pacing: ", 0) == 0 ? pacing.substr(10) : pacing);
        Figures::Put(kSection, row, "frames", std::to_string(p.ms.size()));
        Figures::Put(kSection, row, "median", Figures::Ms(s.median / 1000));
        Figures::Put(kSection, row, "99th percentile", Figures::Ms(s.p99 / 1000));
        Figures::Put(kSection, row, "99th percentile - median", Figures::Ms((s.p99 - s.median) / 1000));
        Figures::Put(kSection, row, "longest", Figures::Ms(s.max / 1000));
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

void RegisterWindowLoopBenchmarks() {
    auto reg = [](const char* name, const std::string& row, std::vector<std::string> env) {
        benchmark::RegisterBenchmark(name, [row, env](benchmark::State& s) { Windowed(s, row, env); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    reg("window/stable", "stable, as shipped (vsync where the renderer offers it)", {});
    reg("window/stable_sleep", "stable, vsync off (SDL_RENDER_VSYNC=0): paced by the clock", {"SDL_RENDER_VSYNC=0"});
    Figures::Note(kSection, "the game spawned in a window, " + std::to_string(kMeasuredSeconds) +
                                " s in the stable after " + std::to_string(kSettleSeconds) +
                                " s left out; times from each frame's start to the next (PC_FRAME_TIMES)");
}

}  // namespace pc::bench
