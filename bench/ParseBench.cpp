// Parse time of content JSON against its size: it must stay linear (a long array of objects was
// once quadratic, through the nesting check).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Benchmarks.h"
#include "Figures.h"
#include "Stats.h"
#include "platform/scene/Document.h"

namespace pc::bench {
namespace {

const char* kSection = "JSON parse against size (median of the runs)";

// A flat array of small objects, like the objects of a big bundle or the steps of a long script.
std::string ArrayOfObjects(std::size_t bytes) {
    const std::string one = R"({"name": "Object", "components": [{"type": "BoxCollider2D", "size": [1.5, 2]}]})";
    std::string text = "[";
    text.reserve(bytes + one.size() + 2);
    while (text.size() + one.size() + 2 < bytes) {
        if (text.size() > 1) text += ',';
        text += one;
    }
    text += ']';
    return text;
}

}  // namespace

void RegisterParseBenchmarks() {
    for (int megabytes : {1, 5, 10, 25, 50}) {
        benchmark::RegisterBenchmark(
            ("parse/" + std::to_string(megabytes) + "MB").c_str(),
            [megabytes](benchmark::State& state) {
                const std::string text = ArrayOfObjects(std::size_t(megabytes) << 20);
                std::vector<double> samples;
                for (auto _ : state) {
                    auto t0 = std::chrono::steady_clock::now();
                    nlohmann::json j = Document::ParseJson(text, "bench.json");
                    benchmark::DoNotOptimize(j);
                    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                    state.SetIterationTime(s);
                    samples.push_back(s);
                }
                const double median = Spread::Of(samples).median;
                const std::string row = std::to_string(megabytes) + " MB";
                Figures::Put(kSection, row, "parse", Figures::Ms(median, 0));
                Figures::Put(kSection, row, "per MB", Figures::Ms(median / megabytes, 1));
            })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
}

}  // namespace pc::bench
