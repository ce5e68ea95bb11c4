/*
 * Connects the engine's singletons to the process that runs them: start-up, SDL events,
 * end-of-frame work, shutdown and a set of callbacks for scripted play. Install has to succeed
 * before frames run, because it touches the systems in a chosen order and starts the renderer for
 * a window or for headless use. Scripted input from the hooks enters at Input, the same system
 * that HandleEvent feeds.
 */
#include "runner/EngineModules.h"

#include <cstdlib>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/net/Downloader.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UICamera.h"

namespace pc {

// Returns false when the renderer cannot start. A missing audio device is no failure: it costs a
// warning and the game plays on silently. The headless path returns before OpenDevice is reached.
bool EngineModules::Install(bool headless, int width, int height) {
    // Order matters only for systems of the same phase: input before the UI dispatcher.
    SceneManager::Get();
    Input::Get();
    Gestures::Get();
    Renderer::Get();
    UICamera::Get();
    PhysicsWorld::Get();
    AnimationLibrary::Get();
    AnimatorSystem::Get();
    TweenSystem::Get();
    AudioSystem::Get();
    Downloader::Get().SetCacheDir((AppFacts::DataFolder() / "cache").string());
    Engine::Get().AddSystem(Phase::BeginFrame, "downloads", [] { Downloader::Get().Poll(); });
    if (headless) {
        // The variable's presence is what counts, so even an empty value turns drawing on demand
        // off.
        Renderer::Get().SetDrawOnDemand(std::getenv("PC_DRAW_EVERY_FRAME") == nullptr);
        return Renderer::Get().InitHeadless(width, height);
    }
    if (!Renderer::Get().InitWindow("Prince Castle", width, height)) return false;
    if (!AudioSystem::Get().OpenDevice()) Log::Warning("No audio device: the game plays without sound");
    return true;
}

void EngineModules::HandleEvent(const SDL_Event& e) {
    Input::Get().HandleEvent(e);
    AudioSystem::Get().GetMixer().HandleEvent(e);
    if (e.type == SDL_LOCALECHANGED) AppFacts::RefreshLanguage();
}

void EngineModules::AfterFrame(double /*dt*/) { UrlOpener::ReapChildren(); }

bool EngineModules::ShouldPause() { return Renderer::Get().ShouldPause(); }

RunnerHooks EngineModules::MakeRunnerHooks() {
    RunnerHooks h;
    h.touch = [](int finger, RunnerHooks::TouchPhase phase, Vector2 p) {
        // Any phase other than Down or Move ends the touch.
        TouchPhase tp = phase == RunnerHooks::TouchPhase::Down ? TouchPhase::Began
                        : phase == RunnerHooks::TouchPhase::Move ? TouchPhase::Moved
                                                                 : TouchPhase::Ended;
        Input::Get().Inject(finger, tp, p);
    };
    h.backKey = [](bool down) { Input::Get().InjectBackKey(down); };
    h.key = [](const std::string& name, bool down) {
        // A name that Input does not know is dropped without an error.
        if (auto k = Input::KeyFromName(name)) Input::Get().InjectKey(*k, down);
    };
    h.pinch = [](float d) { Input::Get().InjectPinch(d); };
    h.worldToScreen = [](Vector2 w) -> std::optional<Vector2> {
        Camera* cam = Camera::Main();
        // Without a main camera there is no projection, so the caller gets nullopt instead of a
        // made-up point.
        if (!cam) return std::nullopt;
        Vector3 s = cam->WorldToScreenPoint(Vector3(w));
        return Vector2{s.x, s.y};
    };
    h.objectToScreen = [](const GameObject& go) -> std::optional<Vector2> {
        Vector2 p;
        if (!UICamera::ScreenPointOf(go, p)) return std::nullopt;
        return p;
    };
    h.screenshot = [](const std::string& file) { return Renderer::Get().Screenshot(file); };
    h.fadeAlpha = [] {
        // The fade is read by name from the registered statics, so this code needs no FadeScene
        // header. A missing or non-numeric entry reads as 0.0, the same as a real zero.
        const auto& statics = ClassRegistry::Get().Statics();
        auto it = statics.find("FadeScene.alpha");
        if (it == statics.end()) return 0.0;
        auto v = it->second();
        return v.is_number() ? v.get<double>() : 0.0;
    };
    h.soundsPlaying = [] { return AudioSystem::Get().PlayingNames(); };
    return h;
}

void EngineModules::Shutdown() {
    Downloader::Get().Shutdown();
    Renderer::Get().Shutdown();
}

}  // namespace pc
