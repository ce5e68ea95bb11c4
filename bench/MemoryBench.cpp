// Resident memory and the heap in use over a tour of the playable scenes and over repeated scene changes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "Benchmarks.h"
#include "Figures.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ProcessMemory.h"

namespace pc::bench {
namespace {

// Plays scenes through BenchGame and records the process's memory readings as figures. Tour opens
// the scenes one after another and samples after a stretch of play in each, while RoundTrips
// switches between two scenes many times and fits a line to the samples, so memory kept per change
// shows up as a slope. Both advance the game with Play before they sample.
// RegisterMemoryBenchmarks chooses the scenes and gives each benchmark a single iteration.
const char* kSection = kMemorySection;

// Script gets the frame index before that frame runs. The extra frame after EndScript lets the
// game step once with the script ended before the caller samples memory.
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
            Figures::Put(kSection, "after 5 s in " + scene, "resident", Figures::Kb(ProcessMemory::StatusKb("VmRSS")));
            Figures::Put(kSection, "after 5 s in " + scene, "heap in use", Figures::Kb(ProcessMemory::HeapInUseKb()));
            Figures::Put(kSection, "after 5 s in " + scene, "of which pictures kept at their drawn size",
                         Figures::Kb(long(Renderer::Get().Copies().Bytes() / 1024)));
        }
    }
    Figures::Put(kSection, "peak so far (VmHWM)", "resident", Figures::Kb(ProcessMemory::StatusKb("VmHWM")));
}

// The least-squares slope of samples[from..], in kB per round trip.
double Slope(const std::vector<double>& samples, int from) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = from; i < int(samples.size()); ++i) {
        double x = i, y = samples[std::size_t(i)];
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    // For samples 100, 110, 120 at i = 10, 11, 12: n = 3, sx = 33, sy = 330, sxx = 365, sxy =
    // 3650, so the slope is (10950 - 10890) / (1095 - 1089) = 10. At least two samples are needed,
    // since with one the divisor is zero.
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The test is strict and one-sided: a slope of exactly 10 reads as flat, and so does a falling
// one, whose minus sign is still printed.
std::string Trend(double slope) {
    char text[96];
    // Under 10 kB a trip (1 MB over a hundred changes) is allocator noise; more is something kept per change.
    std::snprintf(text, sizeof text, "%+.1f kB per round trip (%s)", slope, slope > 10 ? "grows" : "flat");
    return text;
}

void RoundTrips(benchmark::State& state, std::string a, std::string b, int trips) {
    // One slot more than there are trips, so that the index is the trip number. Slot 0 stays zero
    // and must be kept out of the fit.
    std::vector<double> rss(std::size_t(trips) + 1, 0), heap(std::size_t(trips) + 1, 0);
    for (auto _ : state) {
        BenchGame::SetDrawing(true);
        for (int i = 1; i <= trips; ++i) {
            if (!BenchGame::Open(b) || !BenchGame::Open(a)) {
                state.SkipWithError("a scene change failed");
                return;
            }
            Play(BenchGame::Fps / 2);
            rss[std::size_t(i)] = double(ProcessMemory::StatusKb("VmRSS"));
            heap[std::size_t(i)] = double(ProcessMemory::HeapInUseKb());
            if (i == 1 || i == 10 || i == 25 || i == 50 || i == trips) {
                const std::string row = "after " + std::to_string(i) + (i == 1 ? " round trip " : " round trips ") + a +
                                        " -> " + b + " -> " + a;
                Figures::Put(kSection, row, "resident", Figures::Kb(long(rss[std::size_t(i)])));
                Figures::Put(kSection, row, "heap in use", Figures::Kb(long(heap[std::size_t(i)])));
            }
        }
    }
    state.counters["rss_kb"] = rss.back();
    state.counters["heap_kb"] = heap.back();
    Figures::Put(kSection, "peak (VmHWM)", "resident", Figures::Kb(ProcessMemory::StatusKb("VmHWM")));
    // Shorter runs get no trend row. At 20 trips the fit has 11 points, 10 to 20.
    if (trips < 20) return;
    // From trip 10 on: the first changes fill caches and the allocator's pools.
    const std::string row = "trend from trip 10 to trip " + std::to_string(trips);
    Figures::Put(kSection, row, "resident", Trend(Slope(rss, 10)));
    Figures::Put(kSection, row, "heap in use", Trend(Slope(heap, 10)));
}

}  // namespace

void RegisterMemoryBenchmarks(const std::vector<std::string>& scenes, const BenchPlan& plan) {
    if (scenes.empty()) return;
    benchmark::RegisterBenchmark("memory/tour", [scenes](benchmark::State& s) { Tour(s, scenes); })->Iterations(1);
    // The castle map and the first room when there is one: the change a child makes most.
    std::string a = scenes.size() > 1 ? scenes[1] : scenes[0];
    // With one scene, a and b are both scenes[0]; with two, a is scenes[1] and b is scenes[0];
    // from three on, b is scenes[2].
    std::string b = scenes.size() > 2 ? scenes[2] : scenes[0];
    benchmark::RegisterBenchmark(("memory/round_trips/" + a + "/" + b).c_str(), [a, b, plan](benchmark::State& s) {
        RoundTrips(s, a, b, plan.roundTrips);
    })->Iterations(1);
}

}  // namespace pc::bench
