#pragma once
#include <string>
#include <vector>

namespace pc::bench {

/// How long the scripted play runs (frames) and how many round trips the memory check makes;
/// --quick shortens both for a smoke run.
struct BenchPlan {
    int minuteFrames = 60 * 60;
    int roundTrips = 100;
};

// Each registers its benchmarks with Google Benchmark, in the order the table shows them.
void RegisterStartBenchmarks();
void RegisterFrameBenchmarks(const std::vector<std::string>& scenes, const BenchPlan& plan);
void RegisterBundleBenchmarks(const std::vector<std::string>& scenes);
/// The windowed game's frame-to-frame times (needs a display: xvfb-run).
void RegisterWindowLoopBenchmarks();
/// Content JSON of 1 to 50 MB: parse time against size.
void RegisterParseBenchmarks();
void RegisterMemoryBenchmarks(const std::vector<std::string>& scenes, const BenchPlan& plan);
/// The figures' table of the memory benchmarks (columns "resident" and "heap in use").
inline constexpr const char* kMemorySection = "Memory (drawing on)";

}  // namespace pc::bench
