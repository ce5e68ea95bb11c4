/*
 * Keeps a list of animator ids and advances those alive and enabled in the Animation phase. Ids
 * are looked up anew on each pass, so a destroyed animator is simply not found, and its id is
 * purged after the walk, when no index can shift.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"
#include "platform/time/Time.h"

namespace pc {

AnimatorSystem& AnimatorSystem::Get() {
    // Never deleted, so the pointer held by the phase callback stays valid.
    static AnimatorSystem* system = new AnimatorSystem();
    return *system;
}

AnimatorSystem::AnimatorSystem() {
    Engine::Get().AddSystem(Phase::Animation, "animators", [this] { Update(); });
}

void AnimatorSystem::Add(ObjectId animator) { m_Animators.push_back(animator); }

void AnimatorSystem::Update() {
    // A call made from inside Advance returns at once instead of starting a second walk.
    if (m_Walking) return;
    struct WalkFlag {
        bool& flag;
        explicit WalkFlag(bool& f) : flag(f) { flag = true; }
        ~WalkFlag() { flag = false; }
    };
    bool dead = false;
    {
        WalkFlag walking(m_Walking);
        // Ids added during the walk land past n and wait for the next one. Adding may also move
        // the vector's storage, hence the copied id.
        const std::size_t n = m_Animators.size();
        for (std::size_t i = 0; i < n; ++i) {
            const ObjectId id = m_Animators[i];
            auto* a = static_cast<Animator*>(Object::Find(id));
            if (!a) {
                dead = true;
                continue;
            }
            if (!a->IsActiveAndEnabled()) continue;
            float dt =
                a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            // The place is named only when something went wrong: building it every frame costs.
            try {
                a->Advance(dt);
            } catch (...) {
                // Looked up again because Advance may have destroyed the animator before throwing.
                auto* still = static_cast<Animator*>(Object::Find(id));
                Guarded("Animator on \"" + (still ? still->Owner().Path() : std::string("(destroyed)")) + "\"",
                        [] { throw; });
            }
        }
    }
    if (dead)
        m_Animators.erase(std::remove_if(m_Animators.begin(), m_Animators.end(),
                                         [](ObjectId id) { return Object::Find(id) == nullptr; }),
                          m_Animators.end());
}

}  // namespace pc
