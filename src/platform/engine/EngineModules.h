#pragma once
#include <SDL.h>

#include "runner/RunnerHooks.h"

namespace pc {

/// The engine systems the executable starts: renderer, input, mixer, physics, animation,
/// tweens and downloads, and the runner's view of them.
class EngineModules {
public:
    static bool Install(bool headless, int width, int height);
    static void HandleEvent(const SDL_Event& e);
    /// Work after each frame (the mixer's clock, reaping URL opener children).
    static void AfterFrame(double dt);
    /// True while the window is minimised or in the background: no frames then.
    static bool ShouldPause();
    static RunnerHooks MakeRunnerHooks();
    static void Shutdown();
};

}  // namespace pc
