#pragma once

union SDL_Event;

namespace pc {

/// Stops the game's scaled time while the window is in the background (focus lost, minimised,
/// or the phone sent the app away) and gives back the time scale it had when it comes back.
class BackgroundPause {
public:
    /// The window loop passes every SDL event here; true when it was one of ours.
    static bool HandleEvent(const SDL_Event& e);
    static void EnterBackground();
    static void EnterForeground();
    static bool Paused();
};

}  // namespace pc
