/*
 * Hosts the game inside the benchmark process and moves it on by a fixed 1/60 s per call, so how
 * much game time passes depends on the number of frames run, not on how fast the machine is. Start
 * has to succeed before the calls that reach into the engine. After it, Open loads a scene by
 * running frames, Script feeds touches ahead of the next frame, and CaptureDrawList reads from the
 * live objects what they show. The state sits in globals, so one process holds one game.
 */
#include "BenchGame.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core/App.h"
#include "core/GameBoot.h"
#include "core/LaunchOptions.h"
#include "core/MgrLoading.h"
#include "debug_console/ConsoleLog.h"
#include "debug_console/DebugConsole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineModules.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Trace.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/Random.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "runner/Monkey.h"

namespace pc::bench {
namespace {

// The sum of the frame steps, handed to the engine as its real time: that clock too follows the
// frame count and not the wall clock.
double g_Real = 0;
double g_Boot = 0;
std::string g_Content;
int g_Errors = 0;
std::vector<std::string> g_FirstErrors;
std::string g_DataBase;
int g_DataRuns = 0;

}  // namespace

bool BenchGame::Start(const std::string& content, const std::string& data) {
    const auto t0 = std::chrono::steady_clock::now();
    // The last argument 0 keeps a value that is already in the environment, so a caller can still
    // pick a real driver. Both must be set before SDL_Init, which reads them.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
    g_Content = content;
    ContentPaths::SetRoot(content);
    g_DataBase = data;
    AppFacts::SetDataFolder(data);
    UrlOpener::SetLaunchEnabled(false);
    // A fixed seed, so that two runs start from the same random sequence.
    Random::Seed(1);
    LaunchOptions::Current().headless = true;
    Log::SetEcho(false);
    Trace::Get().SetKeepEvents(false);  // as the game runs without a script
    // Added before the modules and the boot, so that errors logged during these count too. The
    // count goes on after the kept texts are full: 25 errors give a count of 25 and ten texts.
    Log::AddListener([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Error) return;
        ++g_Errors;
        if (g_FirstErrors.size() < 10) g_FirstErrors.emplace_back(text);
    });
    ConsoleLog::Get().Listen();
    SettingsStore::Get().Open(AppFacts::DataFolder());
    if (!EngineModules::Install(true, Width, Height)) return false;
    GameBoot::Start();
    DebugConsole::Install();  // hidden, as in a development build
    Frame();
    g_Boot = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return true;
}

void BenchGame::FreshData() {
    // Inside the start's folder, which goes with everything in it when the benchmarks end.
    const std::filesystem::path folder = std::filesystem::path(g_DataBase) / ("run" + std::to_string(++g_DataRuns));
    AppFacts::SetDataFolder(folder);
    // The store opens whatever DataFolder returns, so the new folder has to be set first.
    SettingsStore::Get().Open(AppFacts::DataFolder());
}

double BenchGame::BootSeconds() { return g_Boot; }
const std::string& BenchGame::Content() { return g_Content; }

void BenchGame::Frame() {
    const double dt = 1.0 / Fps;
    g_Real += dt;
    Engine::Get().Frame(dt, g_Real);
    EngineModules::AfterFrame(dt);
}

// The timeout is game time: 30 s are 1800 frames, however long these take to run. A load already
// under way is waited for first; then the scene is asked for once, and frames run until the loader
// is idle again.
bool BenchGame::Open(const std::string& scene, double timeoutSeconds) {
    bool asked = false;
    for (int i = 0; i < int(timeoutSeconds * Fps); ++i) {
        App* app = App::Current();
        if (!app) return false;
        MgrLoading& loader = app->Loading();
        if (!loader.IsLoading()) {
            // An idle loader does not prove success: the load may have ended in another scene,
            // which counts as a failure.
            if (asked) return SceneManager::Get().ActiveSceneName() == scene;
            loader.LoadScene(scene, 0);
            asked = true;
        }
        Frame();
    }
    return false;
}

void BenchGame::SetDrawing(bool on, int width, int height) {
    // Headless runs draw only for screenshots; the benchmarks draw every frame, or none.
    Renderer& r = Renderer::Get();
    // A call with the size already in use keeps the renderer as it is.
    if (!r.IsReady() || r.OutputWidth() != width || r.OutputHeight() != height) r.InitHeadless(width, height);
    r.SetDrawOnDemand(!on);
}

std::vector<std::string> BenchGame::PlayableScenes() { return Monkey::ReachableScenes(); }

void BenchGame::Script(int frame) {
    // A cycle is 480 frames: finger down at 0, up at 180, down on the other side at 240, up at
    // 420. In between nothing is injected, so the finger counts as held. At 1024 x 768 the two
    // points are about (123, 461) and (901, 461).
    const int cycle = frame % (8 * Fps);
    const float w = float(Renderer::Get().OutputWidth()), h = float(Renderer::Get().OutputHeight());
    const Vector2 left{w * 0.12f, h * 0.6f}, right{w * 0.88f, h * 0.6f};
    if (cycle == 0) Input::Get().Inject(0, TouchPhase::Began, left);
    if (cycle == 3 * Fps) Input::Get().Inject(0, TouchPhase::Ended, left);
    if (cycle == 4 * Fps) Input::Get().Inject(0, TouchPhase::Began, right);
    if (cycle == 7 * Fps) Input::Get().Inject(0, TouchPhase::Ended, right);
}

void BenchGame::EndScript() { Input::Get().Inject(0, TouchPhase::Ended, {0, 0}); }

std::vector<DrawItem> BenchGame::CaptureDrawList() {
    // The order of the list is the drawing order: sprites camera by camera, then widgets on top.
    // Floor replays it from front to back of the list.
    std::vector<DrawItem> out;
    // The same choices as the renderer's camera pass: drawable, on a layer the camera sees, in view.
    for (Camera* cam : Camera::AllCameras()) {
        const Rect view = cam->ViewRect();
        const float ppu = cam->PixelsPerUnit();
        SpriteRenderer::ForEach([&](SpriteRenderer& r) {
            if (!r.IsDrawable() || !cam->SeesLayer(r.Owner().Layer()) || !view.Overlaps(r.Bounds())) return;
            if (r.GetColor().a <= 0) return;
            GameObject& go = r.Owner();
            Vector3 centre = cam->WorldToScreenPoint(go.Position());
            Vector3 scale = go.LossyScale();
            Vector2 size = r.LocalSize();
            // Sizes stay positive and the sign of the scale goes into the flips below. A negative
            // scale and a set flip cancel out, hence the != there. A sprite 2 units wide at scale
            // -1.5 and 100 pixels per unit is 300 pixels wide.
            float w = size.x * std::fabs(scale.x) * ppu, h = size.y * std::fabs(scale.y) * ppu;
            out.push_back({r.GetTexture(),
                           {centre.x - w / 2, centre.y - h / 2, w, h},
                           -go.Rotation(),
                           (scale.x < 0) != r.FlipX(),
                           (scale.y < 0) != r.FlipY(),
                           r.GetColor()});
        });
    }
    UIWidget::ForEach([&](UIWidget& w) {
        if (!w.IsActiveAndEnabled() || !w.Root() || w.FinalAlpha() <= 0) return;
        UIScreenQuad q;
        if (!w.ScreenPlacement(q)) return;
        std::shared_ptr<Texture> tex;
        // A widget of another type keeps a null texture and becomes a plain rectangle, while a
        // picture widget with no texture adds nothing.
        if (auto* sprite = dynamic_cast<UISprite*>(&w)) {
            tex = sprite->GetTexture();
            if (!tex) return;
        }
        Color c = w.GetColor();
        c.a = w.FinalAlpha();
        out.push_back({tex, q.rect, q.clockwise, q.flipX, q.flipY, c});
    });
    return out;
}

int BenchGame::ErrorCount() { return g_Errors; }
std::vector<std::string> BenchGame::FirstErrors() { return g_FirstErrors; }

}  // namespace pc::bench
