#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pc {

/// Points in the frame where engine systems run, in this order:
/// BeginFrame (scene loads, downloads) -> Input -> fixed steps [FixedUpdate, Physics] ->
/// Update -> routines -> Animation -> Tweens -> LateUpdate -> Visibility -> Render ->
/// end-of-frame routines -> deferred destroys -> EndFrame.
enum class Phase { BeginFrame, Input, Physics, Animation, Tweens, Visibility, Render, EndFrame };

/// The frame loop. The windowed game and the headless runner both call Frame once per frame.
class Engine {
public:
    static Engine& Get();

    using System = std::function<void()>;
    /// Adds a system. Within a phase the engine's own systems run in the order listed in
    /// Engine.cpp, whichever was made first; others run after them in the order they were added.
    /// Returns an id.
    int AddSystem(Phase phase, std::string name, System system);
    void RemoveSystem(int id);
    /// What a system clears between tests; ResetForTests runs every one, in the order added.
    void AddTestReset(std::function<void()> reset);

    /// Runs one frame of unscaledDelta seconds; realNow is the real (or simulated) clock.
    void Frame(double unscaledDelta, double realNow);

    /// Clears the scenes, routines and clock, then every system's state (tests).
    void ResetForTests();

private:
    struct Entry {
        int id;
        Phase phase;
        std::string name;
        System system;
    };
    void RunPhase(Phase phase);
    std::vector<Entry> m_Systems;
    std::vector<std::function<void()>> m_TestResets;
    int m_NextId = 1;
};

}  // namespace pc
