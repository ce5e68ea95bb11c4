#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace pc {

class GameObject;

/// What the scenario runner needs from the running game: frames, input injection, screen
/// conversions and pictures. The executable fills these from the engine's input and renderer.
struct RunnerHooks {
    enum class TouchPhase { Down, Move, Up };

    std::function<void()> advanceFrame;
    std::function<void(int finger, TouchPhase phase, Vector2 screen)> touch;
    std::function<void(bool down)> backKey;
    /// Any other key by its script name ("F1", "`").
    std::function<void(const std::string& name, bool down)> key;
    std::function<void(float delta)> pinch;
    /// Screen pixels (origin top-left) of a world point seen through the main camera.
    std::function<std::optional<Vector2>(Vector2 world)> worldToScreen;
    /// Screen pixels of an object seen through its own camera (the UI camera for UI objects).
    std::function<std::optional<Vector2>(const GameObject& go)> objectToScreen;
    std::function<bool(const std::string& file)> screenshot;
    /// The white fade's alpha (0 clear, 1 opaque).
    std::function<double()> fadeAlpha;
    /// Names of sounds playing now.
    std::function<std::vector<std::string>()> soundsPlaying;
    int fps = 60;

    /// Input, screen conversions, pictures and sounds from the engine's systems; the frame step
    /// is left to the caller.
    static RunnerHooks FromEngine();
};

}  // namespace pc
