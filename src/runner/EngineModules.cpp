#include "runner/EngineModules.h"

#include "platform/scene/SceneManager.h"
#include "platform/services/UrlOpener.h"

namespace pc {

bool EngineModules::Install(bool /*headless*/, int /*width*/, int /*height*/) {
    SceneManager::Get();
    return true;
}

void EngineModules::HandleEvent(const SDL_Event& /*e*/) {}

void EngineModules::AfterFrame(double /*dt*/) { UrlOpener::ReapChildren(); }

bool EngineModules::PresentWaitsForVsync() { return false; }

RunnerHooks EngineModules::MakeRunnerHooks() { return RunnerHooks{}; }

void EngineModules::Shutdown() {}

}  // namespace pc
