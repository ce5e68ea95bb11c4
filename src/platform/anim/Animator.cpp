/*
 * Plays a controller's states on a game object: it advances the time, fires clip events, takes
 * transitions and writes curve values to the targets, with the pose applied last. Time is held in
 * clip lengths, so 1.5 is halfway through the second pass, and parameters of all types are stored
 * as floats. Play() and the setters just change state and values; the effect shows at the next
 * Advance(). Events and appliers run outside code that may switch the state or destroy the
 * animator, so the epoch counter and the object id are checked after such calls.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationBinding.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace pc {
namespace {

// A huge jump on a very short looping clip is cut here rather than firing its events thousands
// of times in one frame.
constexpr int kMaxLoopsPerAdvance = 64;

// A start time is a product of normalized time and length, so it may miss an event's time by a
// rounding error; a microsecond of slack absorbs that.
bool SameTime(double a, double b) { return std::fabs(a - b) <= 1e-6; }

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

// "state" and "parameters" are resolved against the controller, and setting a controller resets
// both, so "controller" has to be applied before them.
PC_REGISTER(Animator) {
    r.Custom(
         "controller",
         [](Animator& a, const nlohmann::json& j, ReadContext& ctx) {
             if (j.is_null()) {
                 a.SetController(std::shared_ptr<const AnimatorController>());
                 return;
             }
             if (!j.is_string()) throw FieldError("expected a controller name, got " + std::string(j.type_name()));
             a.SetController(AnimationLibrary::Get().Controller(ctx.Source(), j.get<std::string>()));
         },
         [](const Animator& a) -> nlohmann::json {
             if (!a.Controller()) return nullptr;
             return a.Controller()->Name();
         })
        .Property("enabled", &Animator::Enabled, &Animator::SetEnabled)
        .Property("speed", &Animator::Speed, &Animator::SetSpeed)
        .Property("updateMode", &Animator::UpdateMode, &Animator::SetUpdateMode)
        .Custom(
            "state",
            [](Animator& a, const nlohmann::json& j, ReadContext&) {
                if (!j.is_string()) throw FieldError("expected a state name, got " + std::string(j.type_name()));
                if (!a.Controller()) throw FieldError("a state needs a controller");
                if (!a.HasState(j.get<std::string>()))
                    throw FieldError("unknown state \"" + j.get<std::string>() + "\"");
                a.Play(j.get<std::string>(), 0, 0);
            },
            [](const Animator& a) -> nlohmann::json {
                if (!a.Controller()) return nullptr;
                return a.CurrentStateName();
            })
        .Custom("normalizedTime", nullptr, [](const Animator& a) -> nlohmann::json { return a.NormalizedTime(); })
        .Custom(
            "parameters",
            [](Animator& a, const nlohmann::json& j, ReadContext&) {
                if (!j.is_object()) throw FieldError("expected an object of parameter values");
                const AnimatorController* c = a.Controller();
                if (!c) throw FieldError("parameters need a controller");
                for (auto it = j.begin(); it != j.end(); ++it) {
                    int p = c->FindParameter(it.key());
                    if (p < 0) throw FieldError("unknown parameter \"" + it.key() + "\"");
                    switch (c->Parameters()[p].type) {
                        case AnimatorParameterType::Bool:
                        case AnimatorParameterType::Trigger:
                            // A trigger is given as a boolean too: true sets it as SetTrigger()
                            // does, false clears a pending one.
                            if (!it->is_boolean()) throw FieldError(it.key() + ": expected true or false");
                            if (c->Parameters()[p].type == AnimatorParameterType::Bool)
                                a.SetBool(it.key(), it->get<bool>());
                            else if (it->get<bool>()) a.SetTrigger(it.key());
                            else a.ResetTrigger(it.key());
                            break;
                        case AnimatorParameterType::Int:
                            if (!it->is_number_integer()) throw FieldError(it.key() + ": expected an integer");
                            a.SetInteger(it.key(), it->get<int>());
                            break;
                        case AnimatorParameterType::Float:
                            if (!it->is_number() || !std::isfinite(it->get<double>()))
                                throw FieldError(it.key() + ": expected a number");
                            a.SetFloat(it.key(), it->get<float>());
                            break;
                    }
                }
            },
            [](const Animator& a) { return a.ParametersJson(); });
}

void Animator::Awake() { AnimatorSystem::Get().Add(Id()); }

// Enabling restarts the default state from its beginning, unless Play() chose a state while the
// animator was off. That choice is honoured once; after the flag is cleared, a later enabling
// starts from the default again.
void Animator::OnEnable() {
    if (m_PlayedWhileOff) {
        m_PlayedWhileOff = false;
        return;
    }
    if (m_Controller) EnterState(m_Controller->DefaultState(), 0);
}

// Only a Play() made after this point may survive the next enabling, so an older flag is dropped.
void Animator::OnDisable() { m_PlayedWhileOff = false; }

// State, values and bound targets are indexes or pointers that make sense for the old controller
// alone, so they are all dropped before the new one is entered.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Values.clear();
    m_State = -1;
    m_NormalizedTime = 0;
    m_StartPending = false;
    m_BoundClip = nullptr;
    m_Targets.clear();
    if (!m_Controller) return;
    // m_Values runs parallel to Parameters(): the index that FindParameter() returns, and the one
    // stored in a condition, address both.
    for (const auto& p : m_Controller->Parameters()) m_Values.push_back(p.defaultValue);
    EnterState(m_Controller->DefaultState(), 0);
}

// The lookup raises before anything is assigned, so a failed call leaves the current controller
// playing.
bool Animator::SetController(const std::string& name, const std::shared_ptr<const Document>& doc) {
    try {
        SetController(AnimationLibrary::Get().Controller(doc, name));
        return true;
    } catch (const FieldError& e) {
        Log::Error("Animator on \"" + Owner().Path() + "\": " + e.what());
        return false;
    }
}

// insert() tells whether the key is new, so the key and not the text decides what counts as a
// repeat: SetBool and GetBool on the same missing parameter share one warning.
void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    if (m_Warned.insert(key).second) Log::Warning(text);
}

// State changes go through here. The epoch rises even when the same state is entered again, which
// is how an event loop in progress learns that its state was left. Start events are only marked as
// pending, and RunStartEvents() fires them during Advance(). Clearing the bound clip makes
// ApplyPose() look up its targets again. A negative or non-finite time becomes 0.
void Animator::EnterState(int state, double normalizedTime) {
    m_State = state;
    m_NormalizedTime = std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime : 0;
    ++m_Epoch;
    m_StartPending = true;
    m_BoundClip = nullptr;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    auto where = [&] {
        return "Animator.Play(\"" + state + "\") on \"" + (GetGameObject() ? Owner().Path() : "?") + "\"";
    };
    if (!m_Controller) {
        WarnOnce("no controller", where() + ": the animator has no controller");
        return;
    }
    if (layer > 0) {
        Log::Warning(where() + ": layer " + std::to_string(layer) + " does not exist");
        return;
    }
    int s = m_Controller->FindState(state);
    if (s < 0) {
        Log::Warning(where() + ": state could not be found");
        return;
    }
    // NaN and FromCurrentTime both mean that no time was asked for: the current state then plays
    // on undisturbed, and another state starts at 0. With an explicit time, the current state is
    // entered again.
    bool fromCurrent = std::isnan(normalizedTime) || normalizedTime == FromCurrentTime;
    // This comes before the early return so that playing the state that is already current, while
    // off, also keeps OnEnable() from going back to the default.
    if (!IsActiveAndEnabled()) m_PlayedWhileOff = true;
    if (fromCurrent && s == m_State) return;
    EnterState(s, fromCurrent ? 0.0 : normalizedTime);
}

// States are not blended: the switch happens at once, whatever duration is passed.
void Animator::CrossFade(const std::string& state, float /*normalizedDuration*/, int layer, float normalizedTime) {
    Play(state, layer, normalizedTime);
}

// Returns -1 without a controller or for an unknown name. A wrong type is merely warned about and
// the index is still returned, so the call goes through. Bool and trigger stand in for each other
// without a warning.
int Animator::ParameterIndex(const std::string& name, AnimatorParameterType wanted, const char* op) const {
    auto where = [&] {
        return std::string("Animator.") + op + "(\"" + name + "\") on \"" + (GetGameObject() ? Owner().Path() : "?") +
               "\"";
    };
    if (!m_Controller) {
        WarnOnce("no controller", where() + ": the animator has no controller");
        return -1;
    }
    int p = m_Controller->FindParameter(name);
    if (p < 0) {
        WarnOnce("param " + name, where() + ": parameter does not exist");
        return -1;
    }
    auto type = m_Controller->Parameters()[p].type;
    bool flagLike = (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) &&
                    (wanted == AnimatorParameterType::Bool || wanted == AnimatorParameterType::Trigger);
    if (type != wanted && !flagLike)
        WarnOnce("type " + name, where() + ": parameter is a " + TypeName(type) + ", not a " + TypeName(wanted));
    return p;
}

void Animator::SetParameter(const std::string& name, AnimatorParameterType type, float value, const char* op) {
    int p = ParameterIndex(name, type, op);
    if (p < 0) return;
    switch (m_Controller->Parameters()[p].type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger: value = value != 0 ? 1.0f : 0.0f; break;
        case AnimatorParameterType::Int: value = std::round(value); break;
        case AnimatorParameterType::Float: break;
    }
    m_Values[p] = value;
}

float Animator::ParameterValue(const std::string& name, AnimatorParameterType type, const char* op) const {
    int p = ParameterIndex(name, type, op);
    return p < 0 ? 0.0f : m_Values[p];
}

void Animator::SetBool(const std::string& name, bool value) {
    SetParameter(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f, "SetBool");
}
bool Animator::GetBool(const std::string& name) const {
    return ParameterValue(name, AnimatorParameterType::Bool, "GetBool") != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
    SetParameter(name, AnimatorParameterType::Int, static_cast<float>(value), "SetInteger");
}
int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(ParameterValue(name, AnimatorParameterType::Int, "GetInteger"));
}
void Animator::SetFloat(const std::string& name, float value) {
    // A stored NaN would make Greater, Less and Equals fail and NotEqual hold, whatever the
    // threshold.
    if (!std::isfinite(value)) {
        Log::Warning("Animator.SetFloat(\"" + name + "\"): value is not a finite number");
        return;
    }
    SetParameter(name, AnimatorParameterType::Float, value, "SetFloat");
}
float Animator::GetFloat(const std::string& name) const {
    return ParameterValue(name, AnimatorParameterType::Float, "GetFloat");
}
// The value stays set until a transition that tests it is taken or ResetTrigger() is called, so a
// trigger may wait over many frames.
void Animator::SetTrigger(const std::string& name) {
    SetParameter(name, AnimatorParameterType::Trigger, 1, "SetTrigger");
}
void Animator::ResetTrigger(const std::string& name) {
    SetParameter(name, AnimatorParameterType::Trigger, 0, "ResetTrigger");
}

bool Animator::HasParameter(const std::string& name) const {
    return m_Controller && m_Controller->FindParameter(name) >= 0;
}
bool Animator::HasState(const std::string& name) const { return m_Controller && m_Controller->FindState(name) >= 0; }

std::string Animator::CurrentStateName() const {
    if (!m_Controller || m_State < 0) return {};
    return m_Controller->States()[m_State].name;
}

bool Animator::IsInState(const std::string& name) const {
    return m_Controller && m_State >= 0 && m_Controller->States()[m_State].name == name;
}

// A variant state chooses its clip by a parameter's current value, so the clip can change without
// a state change, and the normalized time carries over to the new clip. Callers that run outside
// code while using the result must hold the controller too.
const AnimationClip* Animator::CurrentClip() const {
    if (!m_Controller || m_State < 0) return nullptr;
    const AnimatorState& st = m_Controller->States()[m_State];
    return st.ClipFor(st.variantParameter >= 0 ? m_Values[st.variantParameter] : 0.0f);
}

// Events are looked for on forward steps only, hence no negative speeds. At 0 the time stands
// still, but transitions are still tried and the pose is still applied.
void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0) {
        Log::Warning("Animator on \"" + (GetGameObject() ? Owner().Path() : "?") + "\": speed " +
                     std::to_string(speed) + " refused (0 or more)");
        return;
    }
    m_Speed = speed;
}

// Values come out in the types that the "parameters" reader accepts, with triggers as booleans.
nlohmann::json Animator::ParametersJson() const {
    nlohmann::json out = nlohmann::json::object();
    if (!m_Controller) return out;
    const auto& params = m_Controller->Parameters();
    for (std::size_t i = 0; i < params.size(); ++i) {
        switch (params[i].type) {
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger: out[params[i].name] = m_Values[i] != 0; break;
            case AnimatorParameterType::Int: out[params[i].name] = static_cast<int>(m_Values[i]); break;
            case AnimatorParameterType::Float: out[params[i].name] = m_Values[i]; break;
        }
    }
    return out;
}

// Returns false when the animator is gone or off, and the caller must then stop without touching a
// member. True also covers a state left midway, which the caller detects through the epoch. The
// normal window excludes `from` and includes `to`, so an event exactly on a frame boundary fires
// once. The atStart mode handles the events lying on the start time, which that window leaves out.
bool Animator::FireEvents(std::shared_ptr<const AnimationClip> clip, bool loops, double from, double to, bool atStart) {
    const auto& events = clip->Events();
    if (events.empty()) return true;
    const ObjectId self = Id();
    const unsigned epoch = m_Epoch;
    // 1: go on, 0: this state was left, -1: this animator is gone or off.
    auto fire = [&](const ClipEvent& e) {
        GameObject* go = GetGameObject();
        bool received = go->SendMessage(e.method, e.arg);
        // The receiver may have destroyed this animator, so the id is looked up before any member
        // is read again.
        if (!Object::Find(self)) return -1;
        if (!received && go->ActiveInHierarchy())
            WarnOnce("event " + clip->Name() + "/" + e.method, "Animation event \"" + e.method + "\" of clip \"" +
                                                                   clip->Name() + "\" on \"" + go->Path() +
                                                                   "\" has no receiver");
        if (!IsActiveAndEnabled()) return -1;
        return m_Epoch == epoch ? 1 : 0;
    };
    const double length = clip->Length();
    if (atStart) {
        // A looping 2 s clip entered at normalized time 1.25 has `from` at 2.5, which wraps to
        // 0.5, the scale that event times use.
        double t = loops ? std::fmod(from, length) : from;
        for (const auto& e : events)
            if (SameTime(e.time, t))
                if (int r = fire(e); r <= 0) return r == 0;
        return true;
    }
    if (!loops) {
        for (const auto& e : events)
            if (e.time > from && e.time <= to)
                if (int r = fire(e); r <= 0) return r == 0;
        return true;
    }
    // Starts with the pass that contains `from` and walks on through each pass that begins by
    // `to`. With length 2, an event at 0.5 and a step from 1.8 to 4.7, pass 0 gives 0.5 (already
    // over), pass 1 fires at 2.5 and pass 2 at 4.5; pass 3 would begin at 6, so the loop ends.
    double cycle = std::floor(from / length);
    for (int n = 0; n < kMaxLoopsPerAdvance && cycle * length <= to; ++n, cycle += 1) {
        for (const auto& e : events) {
            double at = cycle * length + e.time;
            if (at > from && at <= to)
                if (int r = fire(e); r <= 0) return r == 0;
        }
    }
    return true;
}

bool Animator::RunStartEvents() {
    // An event may play another state, whose start events then fire too; a chain that never
    // settles goes on next frame.
    for (int round = 0; m_StartPending && round < 8; ++round) {
        // Cleared before firing, so that a Play() inside an event sets it again and the loop takes
        // another round for the new state.
        m_StartPending = false;
        auto controller = m_Controller;
        const AnimationClip* clip = CurrentClip();
        if (!controller || !clip) return true;
        // This pointer refers to the clip but shares ownership of the controller, so both outlive
        // an event that replaces the controller.
        std::shared_ptr<const AnimationClip> keep(controller, clip);
        bool loops = controller->States()[m_State].Loops(*clip);
        double t = m_NormalizedTime * clip->Length();
        if (!FireEvents(keep, loops, t, t, true)) return false;
    }
    return true;
}

// All conditions must hold; a transition with neither conditions nor an exit time holds at once.
// The exit time is compared with the total time and not with the place in the current loop, so
// 0.75 holds at 0.8 and still holds at 1.1.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    if (t.hasExitTime && m_NormalizedTime < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        float v = m_Values[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            case ConditionMode::Equals: ok = v == c.threshold; break;
            case ConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Any-state transitions are tried before those of the current state, and within each group the
// first in list order wins. At most one is taken per call. Without the self check, an any-state
// transition on a bool would restart its own target on each frame while the bool is true.
bool Animator::TryTransitions() {
    const auto& transitions = m_Controller->Transitions();
    const AnimatorTransition* taken = nullptr;
    for (const auto& t : transitions)
        if (t.from == AnimatorTransition::AnyState && (t.to != m_State || t.canTransitionToSelf) && ConditionsHold(t)) {
            taken = &t;
            break;
        }
    if (!taken)
        for (const auto& t : transitions)
            if (t.from == m_State && ConditionsHold(t)) {
                taken = &t;
                break;
            }
    if (!taken) return false;
    // Only the triggers tested by the taken transition are used up; others stay set for a later
    // one. Bools, ints and floats are left alone.
    for (const auto& c : taken->conditions)
        if (m_Controller->Parameters()[c.parameter].type == AnimatorParameterType::Trigger) m_Values[c.parameter] = 0;
    EnterState(taken->to, taken->offset);
    return true;
}

void Animator::Advance(float dt) {
    if (!RunStartEvents()) return;
    auto controller = m_Controller;
    const AnimationClip* clip = CurrentClip();
    if (!controller || !clip) return;
    std::shared_ptr<const AnimationClip> keep(controller, clip);
    const AnimatorState& state = controller->States()[m_State];
    const double length = clip->Length();
    const double from = m_NormalizedTime;
    // Seconds become clip lengths: a dt of 0.1 at speed 1 and state speed 2 on a 0.5 s clip adds
    // 0.1 * 2 / 0.5 = 0.4. The sum is not wrapped, since exit times and event windows need the
    // total.
    m_NormalizedTime = from + static_cast<double>(dt) * m_Speed * state.speed / length;
    const unsigned epoch = m_Epoch;
    if (m_NormalizedTime > from &&
        !FireEvents(keep, state.Loops(*clip), from * length, m_NormalizedTime * length, false))
        return;
    // If an event has already switched the state, transitions wait for the next frame, so the
    // state it chose is not left before it has played.
    if (m_Epoch == epoch) TryTransitions();
    // An event or transition may have just entered a state; its start events fire in this same
    // frame, before its pose is shown.
    if (!RunStartEvents()) return;
    ApplyPose();
}

void Animator::ApplyPose() {
    const AnimationClip* clip = CurrentClip();
    if (!clip) return;
    auto controller = m_Controller;
    std::shared_ptr<const AnimationClip> keep(controller, clip);
    GameObject& owner = Owner();
    const auto& curves = clip->Curves();
    // Paths are resolved once per binding rather than on each frame. A child added later under a
    // missing path is picked up when the clip is next bound.
    if (clip != m_BoundClip) {
        m_BoundClip = clip;
        m_Targets.assign(curves.size(), ObjectId{});
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const std::string& path = curves[i].Path();
            GameObject* target = path.empty() ? &owner : owner.FindChild(path);
            if (target) m_Targets[i] = target->Id();
            else
                WarnOnce("path " + path, "Animator on \"" + owner.Path() + "\": clip \"" + clip->Name() +
                                             "\" animates \"" + path + "\", which is not below it");
        }
    }
    const bool loops = controller->States()[m_State].Loops(*clip);
    const double length = clip->Length();
    // For a 2 s clip at normalized time 1.25, a looping state samples at 0.5 s, while a
    // non-looping one stays at 2 s and holds its last pose. At exactly 1.0 a loop is already back
    // at 0.
    const float t = static_cast<float>(loops ? std::fmod(m_NormalizedTime * length, length)
                                             : std::min(m_NormalizedTime, 1.0) * length);
    const ObjectId self = Id();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Targets are kept as ids and looked up on each pass, because an earlier curve's callbacks
        // may have destroyed one.
        auto* target = static_cast<GameObject*>(Object::Find(m_Targets[i]));
        if (!target) continue;
        const ClipCurve& curve = curves[i];
        AnimValue value = curve.Evaluate(t);
        // Position and scale are read afresh for each curve, so separate x and y curves on one
        // object build on each other instead of writing back old values.
        Vector3 p = target->LocalPosition();
        Vector3 s = target->LocalScale();
        switch (curve.Target()) {
            case ClipProperty::PositionX:
                p.x = std::get<float>(value);
                target->SetLocalPosition(p);
                break;
            case ClipProperty::PositionY:
                p.y = std::get<float>(value);
                target->SetLocalPosition(p);
                break;
            case ClipProperty::PositionZ:
                p.z = std::get<float>(value);
                target->SetLocalPosition(p);
                break;
            case ClipProperty::Rotation: target->SetLocalRotation(std::get<float>(value)); break;
            case ClipProperty::ScaleX:
                s.x = std::get<float>(value);
                target->SetLocalScale(s);
                break;
            case ClipProperty::ScaleY:
                s.y = std::get<float>(value);
                target->SetLocalScale(s);
                break;
            case ClipProperty::ScaleZ:
                s.z = std::get<float>(value);
                target->SetLocalScale(s);
                break;
            case ClipProperty::Active:
                // Those callbacks may also play another state; the remaining curves then belong to
                // a clip that is no longer current, so the loop stops.
                target->SetActive(std::get<bool>(value));
                // Switching objects runs their OnEnable/OnDisable, which may remove this animator.
                if (!Object::Find(self) || !IsActiveAndEnabled() || CurrentClip() != clip) return;
                break;
            case ClipProperty::Bound:
                // The applier is looked up at each use instead of when the clip is bound, so one
                // registered later takes effect from the next pose on.
                if (const auto* apply = AnimationBinding::Find(curve.Property())) {
                    (*apply)(*target, value);
                    if (!Object::Find(self)) return;
                } else {
                    WarnOnce("binding " + curve.Property(), "Animation: nothing applies \"" + curve.Property() +
                                                                "\" curves yet; clip \"" + clip->Name() + "\" on \"" +
                                                                owner.Path() + "\" shows without them");
                }
                break;
        }
    }
}

}  // namespace pc
