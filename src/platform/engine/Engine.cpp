#include "platform/engine/Engine.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/scene/Guard.h"
#include "platform/scene/World.h"
#include "platform/time/Routines.h"
#include "platform/time/Time.h"

namespace pc {
namespace {

struct Slot {
    Phase phase;
    std::string_view name;
};

// The order of the engine's systems within their phase, in one place, whichever was made first.
constexpr Slot kSystemOrder[] = {
    {Phase::BeginFrame, "scene loads"},
    {Phase::BeginFrame, "downloads"},  // after a scene load that is due
    {Phase::Input, "input"},
    {Phase::Input, "gestures"},       // from this frame's fingers
    {Phase::Input, "ui dispatcher"},  // after both
    {Phase::Physics, "physics"},
    {Phase::Animation, "animators"},
    {Phase::Tweens, "tweens"},
    {Phase::Visibility, "visibility notices"},
    {Phase::Render, "bodies between steps"},  // drawn where they stand between two steps
    {Phase::Render, "render"},
    {Phase::Render, "bodies back to their steps"},
    {Phase::EndFrame, "scene loads"},
    {Phase::EndFrame, "audio"},  // the mixer's clock, after the scene loads
};

/// Place in kSystemOrder; systems not listed come after every listed one.
std::ptrdiff_t Rank(Phase phase, std::string_view name) {
    const auto* it = std::find_if(std::begin(kSystemOrder), std::end(kSystemOrder),
                                  [&](const Slot& s) { return s.phase == phase && s.name == name; });
    return std::distance(std::begin(kSystemOrder), it);
}

}  // namespace

Engine& Engine::Get() {
    static Engine* engine = new Engine();
    return *engine;
}

int Engine::AddSystem(Phase phase, std::string name, System system) {
    int id = m_NextId++;
    const auto rank = Rank(phase, name);
    auto at = std::find_if(m_Systems.begin(), m_Systems.end(),
                           [&](const Entry& e) { return e.phase == phase && Rank(e.phase, e.name) > rank; });
    m_Systems.insert(at, {id, phase, std::move(name), std::move(system)});
    return id;
}

void Engine::AddTestReset(std::function<void()> reset) { m_TestResets.push_back(std::move(reset)); }

void Engine::RemoveSystem(int id) {
    m_Systems.erase(std::remove_if(m_Systems.begin(), m_Systems.end(), [id](const Entry& e) { return e.id == id; }),
                    m_Systems.end());
}

void Engine::RunPhase(Phase phase) {
    // Copy: a system may add or remove systems.
    std::vector<Entry> systems;
    for (const Entry& e : m_Systems)
        if (e.phase == phase) systems.push_back(e);
    for (const Entry& e : systems) Guarded(e.name, e.system);
}

void Engine::Frame(double unscaledDelta, double realNow) {
    World& world = World::Get();
    Time::BeginFrame(unscaledDelta, realNow);
    RunPhase(Phase::BeginFrame);
    RunPhase(Phase::Input);
    for (int steps = Time::FixedStepsDue(); steps > 0; --steps) {
        Time::BeginFixedStep();
        world.RunStarts();
        world.RunFixedUpdate();
        RunPhase(Phase::Physics);
        Time::EndFixedStep();
    }
    world.RunStarts();
    world.RunUpdate();
    Routines::Get().ResumeFrame();
    RunPhase(Phase::Animation);
    RunPhase(Phase::Tweens);
    world.RunLateUpdate();
    RunPhase(Phase::Visibility);
    RunPhase(Phase::Render);
    Routines::Get().ResumeEndOfFrame();
    world.FlushDestroys(Time::GameTime());
    RunPhase(Phase::EndFrame);
}

void Engine::ResetForTests() {
    Routines::Get().Reset();
    World::Get().Reset();
    Time::Reset();
    // After the world: what the systems hold goes once the objects that fed it are gone.
    for (const auto& reset : m_TestResets) reset();
}

}  // namespace pc
