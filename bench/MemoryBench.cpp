// Resident memory over a tour of the playable scenes and over repeated scene changes.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "Benchmarks.h"
#include "Figures.h"
#include "platform/scene/SceneManager.h"

namespace pc::bench {
namespace {

const char* kSection = "Memory (resident set, drawing on)";

void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
        BenchGame::Script(i);
        BenchGame::Frame();
    }
    BenchGame::EndScript();
    BenchGame::Frame();
}

void Tour(benchmark::State& state, std::vector<std::string> scenes) {
    for (auto _ : state) {
        BenchGame::SetDrawing(true);
        for (const std::string& scene : scenes) {
            if (!BenchGame::Open(scene)) {
                state.SkipWithError(("cannot open " + scene).c_str());
                return;
            }
            Play(5 * BenchGame::Fps);
            Figures::Put(kSection, "after 5 s in " + scene, "resident", Figures::Kb(BenchGame::StatusKb("VmRSS")));
        }
    }
    Figures::Put(kSection, "peak so far (VmHWM)", "resident", Figures::Kb(BenchGame::StatusKb("VmHWM")));
}

void RoundTrips(benchmark::State& state, std::string a, std::string b, int trips) {
    long at10 = 0, last = 0;
    for (auto _ : state) {
        BenchGame::SetDrawing(true);
        for (int i = 1; i <= trips; ++i) {
            if (!BenchGame::Open(b) || !BenchGame::Open(a)) {
                state.SkipWithError("a scene change failed");
                return;
            }
            Play(BenchGame::Fps / 2);
            last = BenchGame::StatusKb("VmRSS");
            if (i == 10) at10 = last;
            if (i == 1 || i == 10 || i == 25 || i == 50 || i == trips)
                Figures::Put(kSection, "after " + std::to_string(i) + " round trips " + a + " -> " + b + " -> " + a,
                             "resident", Figures::Kb(last));
        }
    }
    state.counters["rss_kb"] = double(last);
    Figures::Put(kSection, "peak (VmHWM)", "resident", Figures::Kb(BenchGame::StatusKb("VmHWM")));
    if (at10 > 0 && trips > 10) {
        long growth = last - at10;
        // A megabyte over ninety changes is allocator noise; more than that is something kept per change.
        Figures::Put(kSection, "growth from trip 10 to trip " + std::to_string(trips), "resident",
                     Figures::Kb(growth) + (growth > 1024 ? " (grows)" : " (flat)"));
    }
}

}  // namespace

void RegisterMemoryBenchmarks(const std::vector<std::string>& scenes, const BenchPlan& plan) {
    if (scenes.empty()) return;
    benchmark::RegisterBenchmark("memory/tour", [scenes](benchmark::State& s) { Tour(s, scenes); })->Iterations(1);
    // The castle map and the first room when there is one: the change a child makes most.
    std::string a = scenes.size() > 1 ? scenes[1] : scenes[0];
    std::string b = scenes.size() > 2 ? scenes[2] : scenes[0];
    benchmark::RegisterBenchmark(("memory/round_trips/" + a + "/" + b).c_str(),
                                 [a, b, plan](benchmark::State& s) { RoundTrips(s, a, b, plan.roundTrips); })
        ->Iterations(1);
}

}  // namespace pc::bench
