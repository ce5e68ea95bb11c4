// Fetching, parsing and instantiating each scene bundle, as the loader does them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "BenchGame.h"
#include "Benchmarks.h"
#include "Figures.h"
#include "Stats.h"
#include "core/MgrBundle.h"
#include "platform/net/DownloadRequest.h"
#include "platform/net/Downloader.h"
#include "platform/scene/AssetBundle.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/SceneManager.h"

namespace pc::bench {
namespace {

using Clock = std::chrono::steady_clock;
const char* kSection = "Scene bundles (median of the runs)";

std::string BundleUrl(const std::string& scene) {
    return "file://" + ContentPaths::StreamingAssets() + "/" + scene + MgrBundle::BundleExtension;
}

// Drives the downloader by hand, since no game frame runs here to poll it, and gives the thread
// away between polls. A failed request comes back as an empty string, which the fetch benchmark
// takes as its sign of failure.
std::string Fetch(const std::string& scene) {
    std::shared_ptr<DownloadRequest> r = Downloader::Get().Start(BundleUrl(scene), DownloadKind::Bundle);
    while (!r->IsDone()) {
        Downloader::Get().Poll();
        if (!r->IsDone()) std::this_thread::yield();
    }
    return r->Ok() ? r->Text() : std::string();
}

// Times the step alone and puts the median into the scene's row. The column name also serves in
// the error text, and the first step that fails ends the benchmark without a time in the table.
// Google Benchmark may call the function several times with growing run counts; the cell then
// keeps the median of the last call, since Put replaces it.
void Timed(benchmark::State& state, const std::string& scene, const char* column, const std::function<bool()>& step) {
    std::vector<double> samples;
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (!step()) {
            state.SkipWithError(("cannot " + std::string(column) + " " + scene).c_str());
            return;
        }
        double s = std::chrono::duration<double>(Clock::now() - t0).count();
        // Needed in each iteration because the benchmarks are registered with UseManualTime.
        state.SetIterationTime(s);
        samples.push_back(s);
    }
    Figures::Put(kSection, scene, column, Figures::Ms(Spread::Of(samples).median));
}

}  // namespace

void RegisterBundleBenchmarks(const std::vector<std::string>& scenes) {
    for (const std::string& scene : scenes) {
        auto reg = [&](const std::string& name, auto fn) {
            benchmark::RegisterBenchmark(("bundle/" + scene + "/" + name).c_str(), fn)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.3);
        };
        // These lambdas run long after this function has returned, so they hold their own copy of
        // the scene name.
        reg("fetch", [scene](benchmark::State& state) {
            std::size_t bytes = 0;
            Timed(state, scene, "fetch (file:// through the downloader)", [&] {
                bytes = Fetch(scene).size();
                return bytes > 0;
            });
            // Whole kilobytes, rounded down: 1,500,000 bytes show as 1464 kB.
            Figures::Put(kSection, scene, "size", std::to_string(bytes / 1024) + " kB");
        });
        reg("parse", [scene](benchmark::State& state) {
            // Fetched once, outside the timed step, so that the figure has no download in it. The
            // unload below is inside the step and counts towards it.
            const std::string bytes = Fetch(scene);
            Timed(state, scene, "parse and check", [&] {
                std::shared_ptr<AssetBundle> b = AssetBundle::FromBytes(bytes, BundleUrl(scene));
                if (b) b->Unload(false);
                return b != nullptr;
            });
        });
        reg("instantiate", [scene](benchmark::State& state) {
            // The bundle stays loaded across the runs and is unloaded after the last one, so
            // fetching and parsing stay out of the time.
            std::shared_ptr<AssetBundle> b = AssetBundle::FromBytes(Fetch(scene), BundleUrl(scene));
            if (!b) {
                state.SkipWithError(("cannot read " + scene).c_str());
                return;
            }
            // Replacing the scene with itself: every run destroys the last one and builds a new one.
            Timed(state, scene, "instantiate (objects made and awake)",
                  [&] { return SceneManager::Get().LoadSceneNow(scene); });
            b->Unload(false);
        });
    }
    Figures::Note(kSection,
                  "instantiate: SceneManager::LoadSceneNow with the bundle loaded: the old scene "
                  "destroyed, every object and component made, woken and enabled");
}

}  // namespace pc::bench
