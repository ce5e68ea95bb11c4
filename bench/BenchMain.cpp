// The benchmarks of the game: pc_bench [--content DIR] [--quick] [--round-trips N] [Google Benchmark flags].
// Prints Google Benchmark's own lines, then the figures as tables (see docs/performance.md).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "Benchmarks.h"
#include "Figures.h"
#include "platform/services/ProcessMemory.h"

// Results reach the tables while the benchmarks run, so the order here is fixed: boot, register,
// run, print, then delete the data folder.
int main(int argc, char** argv) {
    using namespace pc::bench;
    std::string content = PC_CONTENT_DIR;
    BenchPlan plan;
    // Collects what is not one of our own flags for Google Benchmark, which expects the program
    // name first.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        // A flag that lacks its value falls through to the rest, is reported as unrecognized and
        // ends the program with code 2. Flags apply from left to right, and --quick sets the whole
        // plan: a --round-trips after it changes its 10 trips, one before it is replaced.
        if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) content = argv[++i];
        else if (std::strcmp(argv[i], "--quick") == 0) plan = BenchPlan{600, 10};
        else if (std::strcmp(argv[i], "--round-trips") == 0 && i + 1 < argc)
            plan.roundTrips = std::max(1, std::atoi(argv[++i]));
        else rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;

    // The process id keeps two runs at the same time out of each other's folder.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pc-bench-" + std::to_string(getpid()));
    if (!BenchGame::Start(content, data.string())) {
        std::fprintf(stderr, "pc_bench: the engine could not start on %s\n", content.c_str());
        return 1;
    }
    const char* startSection = "Start-up (median of the runs)";
    Figures::Put(startSection, "in-process boot to the end of the first splash frame", "time",
                 Figures::Ms(BenchGame::BootSeconds(), 1));
    // Read before a scene is opened or a benchmark registered, so that the numbers stand for the
    // boot alone; they go into the table further down.
    const long bootKb = pc::ProcessMemory::StatusKb("VmRSS");
    const long bootHeapKb = pc::ProcessMemory::HeapInUseKb();

    std::vector<std::string> scenes = BenchGame::PlayableScenes();
    // Memory first: the tour starts from a fresh boot, before the other benchmarks load everything.
    RegisterStartBenchmarks();
    RegisterMemoryBenchmarks(scenes, plan);
    RegisterFrameBenchmarks(scenes, plan);
    std::vector<std::string> bundles = scenes;
    // The logo is not taken from the playable scenes, so its bundle is added by hand, in front,
    // when the content has it.
    if (std::filesystem::exists(content + "/streaming/logo.unity3d")) bundles.insert(bundles.begin(), "logo");
    RegisterBundleBenchmarks(bundles);
    RegisterParseBenchmarks();
    RegisterWindowLoopBenchmarks();
    Figures::Put(kMemorySection, "after boot", "resident", Figures::Kb(bootKb));
    Figures::Put(kMemorySection, "after boot", "heap in use", Figures::Kb(bootHeapKb));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::string scenesText;
    for (const auto& s : scenes) scenesText += (scenesText.empty() ? "" : ", ") + s;
    std::printf("\n# Figures\n\nScenes played: %s. Content: %s. Frames per scripted minute: %d.\n", scenesText.c_str(),
                content.c_str(), plan.minuteFrames);
    std::fputs(Figures::Table().c_str(), stdout);
    std::printf("\nErrors logged by the game during the run: %d\n", BenchGame::ErrorCount());
    for (const auto& e : BenchGame::FirstErrors()) std::printf("  %s\n", e.c_str());
    // With an error code the removal does not throw, so a folder that can't be deleted leaves the
    // exit code at 0.
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return 0;
}
