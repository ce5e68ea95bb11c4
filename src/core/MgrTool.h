#pragma once
#include <functional>
#include <vector>

#include "core/RandomRepeat.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace pc {

/// The shared timing service (a child of App, so it outlives scenes): delayed actions, random
/// repeats, the bounce and pop of UI buttons, and random draws. All times are scaled game time.
/// Delayed work runs here, not on the object that asked, and the scene loader cancels it at every
/// change through the loading scene.
class MgrTool : public Component {
    PC_COMPONENT(MgrTool, Component)
public:
    /// Seconds a target is kept from popping again.
    static constexpr float PopGuardSeconds = 0.5f;

    struct ScaleStep {
        float factor;
        float duration;
    };
    /// Six steps, 0.45 s in all: up to 1.3, down to 0.9, 1.2, 1.0, 1.05 and back.
    static const std::vector<ScaleStep>& BounceSteps();
    /// Four steps: 1.1, 0.9, 1.05, 1.0.
    static const std::vector<ScaleStep>& PopSteps();

    /// Runs the action after `seconds` (0: in the next frame). An empty action is skipped. The
    /// action runs even if what it refers to is gone; a missing reference is logged.
    void DelayCall(std::function<void()> action, float seconds);
    /// Cancels every waiting DelayCall, Bounce and Pop (tweens already started go on).
    void StopAllDelays();
    /// Fires `action` at random intervals in [min, max] while `owner` lives.
    void AddRandomRepeat(GameObject* owner, std::function<void()> action, float min, float max);
    /// Forgets every random repeat (the scene loader does this before each change).
    void ClearRandomRepeats() { m_RMPool.clear(); }
    const std::vector<RandomRepeat>& RandomRepeats() const { return m_RMPool; }
    /// After `delay`, the six-step elastic bounce of the target's scale.
    void Bounce(GameObject* target, float delay);
    /// After `delay`, the four-step pop; ignored when the same target began one under 0.5 s ago.
    void Pop(GameObject* target, float delay);
    /// A uniform integer in [min, max) other than `excluded`. The range must hold another value;
    /// if it does not, min is returned (and an error logged) rather than looping for ever.
    int RandomExcept(int min, int max, int excluded);

    /// One step of the random repeats (the per-frame update does it).
    void TickRandomRepeats();
    void Update() override;

private:
    Routine DelayRoutine(std::function<void()> action, float seconds);
    Routine BounceRoutine(Ref<GameObject> target, float delay);
    Routine PopRoutine(Ref<GameObject> target, float delay);
    static Routine PlaySteps(Ref<GameObject> target, Vector3 base, const std::vector<ScaleStep>& steps);

    std::vector<RandomRepeat> m_RMPool;
    Ref<GameObject> m_LastPopObject;
    float m_LastPopTime = -1000;
    std::uint64_t m_NextSerial = 1;
};

}  // namespace pc
