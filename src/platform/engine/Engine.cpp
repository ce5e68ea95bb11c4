#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/scene/Guard.h"
#include "platform/scene/World.h"
#include "platform/time/Routines.h"
#include "platform/time/Time.h"

namespace pc {

Engine& Engine::Get() {
    static Engine* engine = new Engine();
    return *engine;
}

int Engine::AddSystem(Phase phase, std::string name, System system) {
    int id = m_NextId++;
    m_Systems.push_back({id, phase, std::move(name), std::move(system)});
    return id;
}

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
}

}  // namespace pc
