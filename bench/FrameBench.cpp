// The cost of one frame in each playable scene over a scripted minute: the simulation alone,
// the simulation with software drawing at 1024 x 768 and at 2340 x 1080 (a wide phone), and the
// floor loop doing the same work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

#include <box2d/box2d.h>
#include "BenchGame.h"
#include "Benchmarks.h"
#include "Figures.h"
#include "Floor.h"
#include "Stats.h"

#include "debug_console/DebugConsole.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace pc::bench {
namespace {

using Clock = std::chrono::steady_clock;
// The section titles double as keys: Put, Columns and Note must be given the same text to reach
// the same table.
const char* kSection = "Frame cost at 1024 x 768 over a scripted minute (median / 99th percentile)";
const char* kWideSection = "Frame cost drawn at 2340 x 1080 over a scripted minute (median / 99th percentile)";

struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize kNarrow{BenchGame::Width, BenchGame::Height};
constexpr ScreenSize kWide{2340, 1080};

// The figures of a scene at a screen size: the scene's name at 1024 x 768, with the size after it otherwise.
std::string Key(const std::string& scene, ScreenSize size) {
    // The plain name is also the row label in the tables, while the longer key keeps the results
    // of the wide screen apart in the maps.
    if (size.width == kNarrow.width && size.height == kNarrow.height) return scene;
    return scene + "@" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

const char* kShortcutSection = "What each drawing shortcut saves: the drawn frame with one switched off (median)";

// The renderer's shortcuts, each switched off alone.
struct ShortcutCase {
    // The name goes into the benchmark's name and is the key of the results; the column is the
    // heading in the table.
    const char* name;
    const char* column;
    Renderer::Shortcuts off;
};
// In each row one flag is false and the other three are true. The flags are given by position, so
// they must follow the member order of Renderer::Shortcuts.
const ShortcutCase kShortcuts[] = {
    {"no_copies", "without copies at drawn size", {false, true, true, true}},
    {"no_cut", "without cutting to the screen", {true, false, true, true}},
    {"no_opaque", "without unblended opaque copies", {true, true, false, true}},
    {"no_tiles", "without drawing by tiles", {true, true, true, false}},
};
std::map<std::string, std::map<std::string, Spread>> g_WithoutShortcut;  // by shortcut, then scene key

// What the game showed at one moment: the items feed the floor loop, the other fields are just
// reported.
struct Snapshot {
    std::vector<DrawItem> items;
    int rendererDraws = 0;
    int bodies = 0;
    float largestSide = 0;
};
std::map<std::string, Snapshot> g_Snapshots;
// Index 0 holds the simulation alone, index 1 the simulation with drawing; the inner key is the
// scene key.
std::map<std::string, Spread> g_Ours[2];
std::map<std::string, Spread> g_NoConsole;
// Indexed by the mode of FloorMinute: 0 steps the bodies only, 1 draws too, 2 draws with mirrored
// pictures cut to the screen.
std::map<std::string, Spread> g_Floor[3];

// Call it right after a drawn frame, since the draw count is that of the renderer's last frame. It
// can differ from the number of items, so the table shows both.
Snapshot Capture() {
    Snapshot s;
    s.items = BenchGame::CaptureDrawList();
    s.rendererDraws = Renderer::Get().LastFrameStats().draws;
    s.bodies = PhysicsWorld::Get().B2().GetBodyCount();
    // Taken from the sizes before any cut, so a picture can be larger than the screen here.
    for (const DrawItem& d : s.items) s.largestSide = std::max({s.largestSide, d.screen.width, d.screen.height});
    return s;
}

// Runs after each scene benchmark and puts the cells whose results are there by now, so a filtered
// run still gives a partial table. A ratio waits for both of its sides. The counts are checked
// first because [] would add an empty result to the map.
void Report(const std::string& scene) {
    auto cell = [](const Spread& s) { return Figures::Us(s.median) + " / " + Figures::Us(s.p99); };
    if (g_Ours[0].count(scene)) Figures::Put(kSection, scene, "ours: simulation", cell(g_Ours[0][scene]));
    if (g_Floor[0].count(scene)) Figures::Put(kSection, scene, "floor: Box2D", cell(g_Floor[0][scene]));
    if (g_Ours[0].count(scene) && g_Floor[0].count(scene))
        Figures::Put(kSection, scene, "ratio", Figures::Ratio(g_Ours[0][scene].median, g_Floor[0][scene].median));
    if (g_NoConsole.count(scene))
        Figures::Put(kSection, scene, "ours: simulation, no debug console", cell(g_NoConsole[scene]));
    // The drawn columns of one screen size: `key` names its runs, `ratio` its ratio column.
    auto drawn = [&](const char* section, const std::string& key, const char* ratio, bool bodies) {
        // Looked up by key but put under the plain scene name: the wide results have a section of
        // their own, so their rows need no size.
        if (g_Ours[1].count(key)) Figures::Put(section, scene, "ours: simulation + drawing", cell(g_Ours[1][key]));
        if (g_Floor[1].count(key)) Figures::Put(section, scene, "floor: Box2D + SDL", cell(g_Floor[1][key]));
        if (g_Ours[1].count(key) && g_Floor[1].count(key))
            Figures::Put(section, scene, ratio, Figures::Ratio(g_Ours[1][key].median, g_Floor[1][key].median));
        if (g_Floor[2].count(key)) Figures::Put(section, scene, "floor, cut to the screen", cell(g_Floor[2][key]));
        if (auto it = g_Snapshots.find(key); it != g_Snapshots.end()) {
            Figures::Put(section, scene, "pictures",
                         std::to_string(it->second.items.size()) +
                             " (renderer: " + std::to_string(it->second.rendererDraws) + ")");
            if (bodies) Figures::Put(section, scene, "bodies", std::to_string(it->second.bodies));
            Figures::Put(section, scene, "largest picture", std::to_string(int(it->second.largestSide)) + " px");
        }
    };
    // The trailing space makes this a second column: "ratio" is already taken in this section by
    // the simulation alone. The wide section has one ratio and needs no such trick.
    drawn(kSection, scene, "ratio ", true);
    drawn(kWideSection, Key(scene, kWide), "ratio", false);
}

// Plays the minute in the scene; with capture, keeps what is drawn halfway through.
Spread OurMinute(const std::string& scene, bool draw, ScreenSize size, const BenchPlan& plan, benchmark::State& state) {
    // The order counts: the scene has to be opened after the data folder is changed, to start from
    // fresh data, and after the drawing size is set, as a new size takes effect at the next Open.
    BenchGame::FreshData();
    BenchGame::SetDrawing(draw, size.width, size.height);
    if (!BenchGame::Open(scene)) {
        state.SkipWithError(("cannot open " + scene).c_str());
        return {};
    }
    // One second of play without timing, so that the work of the first frames after the load stays
    // out of the samples.
    for (int i = 0; i < BenchGame::Fps; ++i) {
        BenchGame::Script(i);
        BenchGame::Frame();
    }
    std::vector<double> samples;
    samples.reserve(std::size_t(plan.minuteFrames));
    for (int i = 0; i < plan.minuteFrames; ++i) {
        // Carries on where the warm-up stopped: the finger put down at script frame 0 is lifted at
        // 180, which is the timed frame 120.
        BenchGame::Script(BenchGame::Fps + i);
        // The clock starts after the touch is injected, so a sample holds the game's frame and
        // nothing of the script.
        auto t0 = Clock::now();
        BenchGame::Frame();
        samples.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        // Outside the timed span, so the capture does not show in the samples. With 3600 frames it
        // happens at i = 1800, which is script frame 1860, or 420 within its cycle: the moment the
        // right-hand finger is lifted.
        if (draw && i == plan.minuteFrames / 2) g_Snapshots[Key(scene, size)] = Capture();
    }
    BenchGame::EndScript();
    // One more frame lets the game take in the lifted finger before the next benchmark starts.
    BenchGame::Frame();
    if (SceneManager::Get().ActiveSceneName() != scene)
        Figures::Note(kSection, scene + ": the scripted walk left the scene (now \"" +
                                    SceneManager::Get().ActiveSceneName() + "\"); its figures mix two scenes");
    return Spread::Of(samples);
}

// Despite its name, `total` is seconds per frame here: the callers have already divided by the
// number of frames. The counters are in microseconds, so a median of 0.0021 s shows as 2100.
void Publish(benchmark::State& state, const Spread& s, double total) {
    state.SetIterationTime(total);
    state.counters["median_us"] = s.median * 1e6;
    state.counters["p99_us"] = s.p99 * 1e6;
    state.counters["max_us"] = s.max * 1e6;
}

// The time given to Google Benchmark covers the whole of OurMinute, with the scene load and the
// warm-up, shared out over the frames. It can thus be well above the median, which comes from the
// single frames and is what the tables use.
void Ours(benchmark::State& state, std::string scene, bool draw, BenchPlan plan, ScreenSize size = kNarrow) {
    for (auto _ : state) {
        auto t0 = Clock::now();
        Spread s = OurMinute(scene, draw, size, plan, state);
        double total = std::chrono::duration<double>(Clock::now() - t0).count();
        g_Ours[draw ? 1 : 0][Key(scene, size)] = s;
        Publish(state, s, total / plan.minuteFrames);
    }
    Report(scene);
}

// The same minute with the hidden debug console switched off: the difference is what it costs.
void ShortcutRow(const std::string& scene, ScreenSize size) {
    const std::string key = Key(scene, size);
    // The figure to compare with comes from the ordinary drawn minute, so this cell stays out when
    // that one was filtered away.
    if (g_Ours[1].count(key)) Figures::Put(kShortcutSection, key, "all on", Figures::Us(g_Ours[1][key].median));
    for (const ShortcutCase& c : kShortcuts)
        if (g_WithoutShortcut[c.name].count(key))
            Figures::Put(kShortcutSection, key, c.column, Figures::Us(g_WithoutShortcut[c.name][key].median));
}

void OursWithoutShortcut(benchmark::State& state, std::string scene, ShortcutCase c, BenchPlan plan, ScreenSize size) {
    // The switches live in the one shared renderer, so they are put back after the loop; otherwise
    // the benchmarks that follow would run with this shortcut off. A scene that can't be opened
    // does not skip that, since OurMinute returns normally.
    Renderer::Get().SetShortcuts(c.off);
    for (auto _ : state) {
        auto t0 = Clock::now();
        Spread s = OurMinute(scene, true, size, plan, state);
        double total = std::chrono::duration<double>(Clock::now() - t0).count();
        g_WithoutShortcut[c.name][Key(scene, size)] = s;
        Publish(state, s, total / plan.minuteFrames);
    }
    Renderer::Get().SetShortcuts({});
    // Both sizes are tried each time; the one without results yet adds no cell.
    ShortcutRow(scene, kNarrow);
    ShortcutRow(scene, kWide);
}

void OursWithoutConsole(benchmark::State& state, std::string scene, BenchPlan plan) {
    DebugConsole* console = DebugConsole::Current();
    // Switched off through its owner object and on again after the loop, so the later benchmarks
    // have the console back. Without a console the minute is simply played as it is.
    if (console) console->Owner().SetActive(false);
    for (auto _ : state) {
        auto t0 = Clock::now();
        Spread s = OurMinute(scene, false, kNarrow, plan, state);
        double total = std::chrono::duration<double>(Clock::now() - t0).count();
        g_NoConsole[scene] = s;
        Publish(state, s, total / plan.minuteFrames);
    }
    if (console) console->Owner().SetActive(true);
    Report(scene);
}

// Unlike the game's minute, the scene is not played here: a Floor is built once from the snapshot
// and stepped. Mode 0 needs the snapshot too, as the constructor takes the items even when nothing
// will be drawn.
void FloorMinute(benchmark::State& state, std::string scene, int mode, BenchPlan plan, ScreenSize size = kNarrow) {
    const std::string key = Key(scene, size);
    if (!g_Snapshots.count(key)) {
        // The drawn minute was filtered out: take what the scene draws after a second of play.
        BenchGame::SetDrawing(true, size.width, size.height);
        if (!BenchGame::Open(scene)) {
            state.SkipWithError(("cannot open " + scene).c_str());
            return;
        }
        for (int i = 0; i < BenchGame::Fps; ++i) {
            BenchGame::Script(i);
            BenchGame::Frame();
        }
        g_Snapshots[key] = Capture();
        BenchGame::EndScript();
    }
    const bool draw = mode != 0;
    // The pictures come from the snapshot, but the bodies are copied from the physics world as it
    // stands at this moment, with the scene that is open now.
    Floor floor(g_Snapshots[key].items, PhysicsWorld::Get().B2(), mode == 2, size.width, size.height);
    // The same second of warm-up as the game gets, in the same mode as the timed frames.
    for (int i = 0; i < BenchGame::Fps; ++i) floor.Frame(draw);
    for (auto _ : state) {
        std::vector<double> samples;
        auto start = Clock::now();
        for (int i = 0; i < plan.minuteFrames; ++i) {
            auto t0 = Clock::now();
            floor.Frame(draw);
            // Stored after the clock is read, so the growth of the vector is not in a sample.
            samples.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        }
        Spread s = Spread::Of(samples);
        g_Floor[mode][key] = s;
        Publish(state, s, std::chrono::duration<double>(Clock::now() - start).count() / plan.minuteFrames);
    }
    Report(scene);
}

}  // namespace

// Google Benchmark runs these in the order they are registered, and that order is used: the drawn
// minute of a size comes before the floor runs that draw its snapshot. The lambdas run after this
// function has returned, so they copy the scene, the plan and the shortcut.
void RegisterFrameBenchmarks(const std::vector<std::string>& scenes, const BenchPlan& plan) {
    // Named before any result is put, so the columns keep this order whichever benchmark reports
    // first. Both spellings of the ratio column must match those in Report.
    Figures::Columns(kSection, {"ours: simulation", "floor: Box2D", "ratio", "ours: simulation, no debug console",
                                "ours: simulation + drawing", "floor: Box2D + SDL", "ratio ",
                                "floor, cut to the screen", "pictures", "bodies", "largest picture"});
    Figures::Columns(kWideSection, {"ours: simulation + drawing", "floor: Box2D + SDL", "ratio",
                                    "floor, cut to the screen", "pictures", "largest picture"});
    for (const std::string& scene : scenes) {
        // One iteration, because a single one already plays the whole minute and gives 3600
        // samples (600 with --quick); left to itself the library could repeat it many times.
        auto reg = [&](const std::string& name, auto fn) {
            benchmark::RegisterBenchmark(("frame/" + scene + "/" + name).c_str(), fn)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        };
        reg("ours_simulation", [scene, plan](benchmark::State& s) { Ours(s, scene, false, plan); });
        reg("ours_no_console", [scene, plan](benchmark::State& s) { OursWithoutConsole(s, scene, plan); });
        reg("ours_drawn", [scene, plan](benchmark::State& s) { Ours(s, scene, true, plan); });
        reg("floor_box2d", [scene, plan](benchmark::State& s) { FloorMinute(s, scene, 0, plan); });
        reg("floor_box2d_sdl", [scene, plan](benchmark::State& s) { FloorMinute(s, scene, 1, plan); });
        reg("floor_box2d_sdl_cut", [scene, plan](benchmark::State& s) { FloorMinute(s, scene, 2, plan); });
        reg("ours_drawn_wide", [scene, plan](benchmark::State& s) { Ours(s, scene, true, plan, kWide); });
        reg("floor_box2d_sdl_wide", [scene, plan](benchmark::State& s) { FloorMinute(s, scene, 1, plan, kWide); });
        reg("floor_box2d_sdl_cut_wide", [scene, plan](benchmark::State& s) { FloorMinute(s, scene, 2, plan, kWide); });
        // Four shortcuts at two sizes add eight benchmarks to the nine above, so 17 per scene. The
        // names end like "ours_drawn_no_cut" and "ours_drawn_no_cut_wide".
        for (const ShortcutCase& c : kShortcuts)
            for (ScreenSize size : {kNarrow, kWide})
                reg(std::string("ours_drawn_") + c.name + (size.width == kWide.width ? "_wide" : ""),
                    [scene, c, plan, size](benchmark::State& s) { OursWithoutShortcut(s, scene, c, plan, size); });
    }
    // The undisturbed figure comes first, then one column per shortcut in the order of the array,
    // so a new entry there gets its column without a change here.
    std::vector<std::string> shortcutColumns = {"all on"};
    for (const ShortcutCase& c : kShortcuts) shortcutColumns.push_back(c.column);
    Figures::Columns(kShortcutSection, shortcutColumns);
    Figures::Note(kShortcutSection,
                  "rows: the scene at 1024 x 768, and @2340x1080; each column plays the same minute with that one "
                  "shortcut off (copies at drawn size: scaled or mirrored pictures kept at the size they are drawn; "
                  "cutting: a scaled picture that is not copied is cut to the screen before SDL sees it; opaque: "
                  "a picture with no translucent pixel, drawn untinted, is copied without blending; tiles: a picture "
                  "drawn at its own size or through its copy skips its clear 64 x 64 tiles and copies its opaque "
                  "ones without blending)");
    // Notes are printed below their table in the order they are added here.
    Figures::Note(kSection,
                  "ours: Engine::Frame of the game as shipped (update, physics, animation, tweens, UI, "
                  "visibility; drawing with SDL's software renderer into a 1024 x 768 surface)");
    Figures::Note(kSection,
                  "ours: simulation, no debug console: the same with the hidden debug console switched "
                  "off; next to \"ours: simulation\" it shows what the console costs while hidden");
    Figures::Note(kSection,
                  "floor: a bare loop stepping a copy of the scene's Box2D bodies at the same fixed step "
                  "and drawing the same pictures (the game's own pixels, places, sizes, mirroring, tints) "
                  "with the same SDL software renderer; ratio = ours / floor, medians");
    Figures::Note(kSection,
                  "floor, cut to the screen: the same draws with each mirrored picture cut to the screen "
                  "before SDL sees it; SDL's software renderer copies a mirrored picture whole, at its "
                  "drawn size, into a scratch surface first, so this shows what that costs");
}

}  // namespace pc::bench
