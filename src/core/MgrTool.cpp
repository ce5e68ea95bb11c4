/*
 * Runs delayed actions, button animations and random repeats for the whole game. Delays, bounces
 * and pops are routines on this component, so one StopAllRoutines ends them together; random
 * repeats live in m_RMPool and advance once per Update. Targets and owners are held as Ref and
 * tested again after waits, so a destroyed object ends its animation or entry.
 */
#include "core/MgrTool.h"

#include "platform/scene/ClassBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Guard.h"
#include "platform/services/Log.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/TweenScale.h"

namespace pc {

PC_REGISTER(MgrTool) {}

// Each factor applies to the scale the animation began with, not to the step before: a base of 2
// goes through 2.6, 1.8, 2.4, 2.0, 2.1 and back to 2.0. The table is static because PlaySteps
// keeps a reference to it across its waits.
const std::vector<MgrTool::ScaleStep>& MgrTool::BounceSteps() {
    static const std::vector<ScaleStep> steps = {{1.3f, 0.10f}, {0.9f, 0.09f},  {1.2f, 0.08f},
                                                 {1.0f, 0.07f}, {1.05f, 0.06f}, {1.0f, 0.05f}};
    return steps;
}

const std::vector<MgrTool::ScaleStep>& MgrTool::PopSteps() {
    static const std::vector<ScaleStep> steps = {{1.1f, 0.10f}, {0.9f, 0.09f}, {1.05f, 0.08f}, {1.0f, 0.07f}};
    return steps;
}

void MgrTool::DelayCall(std::function<void()> action, float seconds) {
    if (!action) return;
    StartRoutine(DelayRoutine(std::move(action), seconds));
}

Routine MgrTool::DelayRoutine(std::function<void()> action, float seconds) {
    // A wait of zero would end in the routine pass of this very frame; "later" means next frame.
    if (seconds > 0) co_await WaitForSeconds(seconds);
    else co_await NextFrame();
    Guarded("MgrTool.DelayCall", action);
}

void MgrTool::StopAllDelays() { StopAllRoutines(); }

void MgrTool::AddRandomRepeat(GameObject* owner, std::function<void()> action, float min, float max) {
    RandomRepeat r;
    r.Owner = owner;
    r.Action = std::move(action);
    r.Min = min;
    r.Max = max;
    r.Interval = Random::Range(min, max);
    // A random head start keeps entries added together from firing in step. With min 2 and max 5,
    // an Interval of 4 and an Elapsed of 1.5 give a first firing after about 2.5 s, sooner than
    // min would suggest for later ones.
    r.Elapsed = Random::Range(0.0f, min);
    r.Serial = m_NextSerial++;
    m_RMPool.push_back(std::move(r));
}

void MgrTool::Update() { TickRandomRepeats(); }

void MgrTool::TickRandomRepeats() {
    const float dt = Time::DeltaTime();
    // By index and re-checked after each action: an action may add entries (they are walked in
    // this same pass) or change the list in other ways.
    for (std::size_t i = 0; i < m_RMPool.size();) {
        RandomRepeat& entry = m_RMPool[i];
        if (!entry.Owner) {
            m_RMPool.erase(m_RMPool.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (entry.Elapsed > entry.Interval) {
            const std::uint64_t serial = entry.Serial;
            // Copied because the action may add entries, which can move the vector's storage, or
            // clear the list. Neither `entry` nor its Action may be used after the call.
            std::function<void()> action = entry.Action;
            if (action) Guarded("MgrTool random repeat", action);
            // Finds the entry again by Serial if it moved. If one before it went, serial 7 slides
            // from index 2 to 1; i follows it there, and the next step reaches its old neighbour
            // without skipping it.
            if (i >= m_RMPool.size() || m_RMPool[i].Serial != serial) {
                std::size_t j = 0;
                while (j < m_RMPool.size() && m_RMPool[j].Serial != serial) ++j;
                if (j == m_RMPool.size()) continue;  // the entry went away; i now names the next one
                i = j;
            }
            RandomRepeat& fired = m_RMPool[i];
            fired.Interval = Random::Range(fired.Min, fired.Max);
            // Time beyond the interval is dropped, so firings drift later by up to a frame instead
            // of catching up.
            fired.Elapsed = 0;
        } else {
            entry.Elapsed += dt;
        }
        ++i;
    }
}

void MgrTool::Bounce(GameObject* target, float delay) { StartRoutine(BounceRoutine(target, delay)); }

Routine MgrTool::BounceRoutine(Ref<GameObject> target, float delay) {
    co_await WaitForSeconds(delay);
    GameObject* go = target.Get();
    if (!go) co_return;
    // The base scale is read after the delay, whereas PopRoutine reads it before; a scale change
    // during the wait counts for a bounce but not for a pop.
    co_await WaitRoutine(PlaySteps(target, go->LocalScale(), BounceSteps()));
}

void MgrTool::Pop(GameObject* target, float delay) {
    // Only the latest target is remembered, so popping another object in between lifts the guard
    // for this one.
    if (target && m_LastPopObject == target && Time::GameTime() - m_LastPopTime < PopGuardSeconds) return;
    StartRoutine(PopRoutine(target, delay));
}

Routine MgrTool::PopRoutine(Ref<GameObject> target, float delay) {
    GameObject* go = target.Get();
    if (!go) co_return;
    m_LastPopObject = target;
    // Stamped before the delay, so the guard time includes it.
    m_LastPopTime = static_cast<float>(Time::GameTime());
    const Vector3 base = go->LocalScale();
    co_await WaitForSeconds(delay);
    co_await WaitRoutine(PlaySteps(target, base, PopSteps()));
}

Routine MgrTool::PlaySteps(Ref<GameObject> target, Vector3 base, const std::vector<ScaleStep>& steps) {
    for (const ScaleStep& step : steps) {
        // Read anew at each step, since the target may be destroyed during the wait before it.
        GameObject* go = target.Get();
        if (!go) co_return;
        TweenScale::Begin(go, step.duration, base * step.factor);
        co_await WaitForSeconds(step.duration);
    }
}

int MgrTool::RandomExcept(int min, int max, int excluded) {
    // The upper bound is exclusive: [3, 4) holds only 3 and fails when 3 is excluded, while [3, 5)
    // still leaves 4. Without this test the loop below could not end.
    if (max - min < 1 || (max - min == 1 && min == excluded)) {
        Log::Error("MgrTool.RandomExcept: [" + std::to_string(min) + ", " + std::to_string(max) +
                   ") holds no value other than " + std::to_string(excluded));
        return min;
    }
    int value = Random::Range(min, max);
    while (value == excluded) value = Random::Range(min, max);
    return value;
}

}  // namespace pc
