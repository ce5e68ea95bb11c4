// Process start to the first splash frame: the executable is spawned with a one-frame script and
// its trace on a pipe; the record written right after the first frame marks the moment.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "Benchmarks.h"
#include "Figures.h"
#include "Stats.h"

// Times a fresh process from spawn to its first frame and to its exit. ProcessStart writes the
// script into a temporary directory, calls SpawnOnce once per iteration and reports the medians.
// SpawnOnce reads the child's standard output through a pipe until it closes, noting when the dump
// record first appears, and then reaps the child. The directory has to outlive all the spawns, as
// it holds both the script and the data folder.
extern char** environ;

namespace pc::bench {
namespace {

using Clock = std::chrono::steady_clock;
const char* kSection = "Start-up (median of the runs)";

struct Spawned {
    // Seconds since just before the spawn; a negative value means the moment was not reached or
    // the run failed.
    double firstFrame = -1;
    double exited = -1;
};

Spawned SpawnOnce(const std::filesystem::path& dir) {
    const std::string exe = std::string(PC_BINARY_DIR) + "/princecastle";
    std::vector<std::string> args{exe,         "--headless",
                                  "--script",  (dir / "first_frame.json").string(),
                                  "--content", BenchGame::Content(),
                                  "--data",    (dir / "data").string(),
                                  "--trace",   "-"};
    // These pointers borrow the strings in args, so args must not change or go away before the
    // spawn. The list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Spawned out;
    const auto t0 = Clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or read would never report end of file after the
    // child exits and the loop below would hang.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return {};
    }
    std::string seen;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
        seen.append(buf, std::size_t(n));
        // The search covers all the text so far, because one read may end in the middle of the
        // marker. The sign test keeps the time of the first match when later reads find it again.
        if (out.firstFrame < 0 && seen.find("\"dump\"") != std::string::npos)
            out.firstFrame = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    out.exited = std::chrono::duration<double>(Clock::now() - t0).count();
    // A crash or a nonzero exit code voids the run even if the marker was seen, so ProcessStart
    // stops with an error instead of counting it.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.firstFrame = -1;
    return out;
}

void ProcessStart(benchmark::State& state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("pc-bench-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "first_frame.json") << R"([{"frames": 1}, {"dump": ["/App"]}])";
    std::vector<double> first, exited;
    for (auto _ : state) {
        Spawned s = SpawnOnce(dir);
        if (s.firstFrame < 0) {
            state.SkipWithError("the executable did not draw its first frame");
            break;
        }
        state.SetIterationTime(s.firstFrame);
        first.push_back(s.firstFrame);
        exited.push_back(s.exited);
    }
    // The overload with an error code does not throw, so a failed clean-up cannot lose the
    // measurements.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    Spread f = Spread::Of(first), e = Spread::Of(exited);
    state.counters["exit_ms"] = e.median * 1000;
    Figures::Put(kSection, "process start to the first splash frame (spawned)", "time", Figures::Ms(f.median, 1));
    Figures::Put(kSection, "process start to exit after that frame", "time", Figures::Ms(e.median, 1));
}

}  // namespace

void RegisterStartBenchmarks() {
    benchmark::RegisterBenchmark("start/process_to_first_splash_frame", ProcessStart)
        ->Iterations(15)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace pc::bench
