#include "platform/engine/EngineModules.h"

#include <cstdlib>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/net/Downloader.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AppFacts.h"
#include "platform/services/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UICamera.h"

namespace pc {

bool EngineModules::Install(bool headless, int width, int height) {
    // The order they run in within a phase is the engine's (Engine.cpp), not the order made here.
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
        Renderer::Get().SetDrawOnDemand(std::getenv("PC_DRAW_EVERY_FRAME") == nullptr);
        return Renderer::Get().InitHeadless(width, height);
    }
    // Presents in step with the display where the renderer can (the window loop falls back to
    // its own pacing otherwise); SDL_RENDER_VSYNC=0 in the environment turns it off.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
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

void EngineModules::Shutdown() {
    Downloader::Get().Shutdown();
    Renderer::Get().Shutdown();
}

}  // namespace pc
