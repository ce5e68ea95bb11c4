#pragma once
#include <SDL.h>

namespace pc {

/// The engine systems the executable starts: renderer, input, mixer, physics, animation,
/// tweens and downloads.
class EngineModules {
public:
    static bool Install(bool headless, int width, int height);
    static void HandleEvent(const SDL_Event& e);
    /// Work after each frame outside the engine's phases: reaping URL opener children (the
    /// mixer's clock runs in the EndFrame phase).
    static void AfterFrame(double dt);
    /// True while the window is minimised or in the background: no frames then.
    static bool ShouldPause();
    static void Shutdown();
};

}  // namespace pc
