#pragma once
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace pc {

class Document;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr std::pair<AnimatorUpdateMode, const char*> items[] = {
        {AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
};

/// Plays the states of an AnimatorController on its object: applies the current clip's curves to
/// the object and its children and sends the clip's events by name to the object's components.
/// Advanced once a frame by AnimatorSystem, after routines and before tweens.
///
/// Switching it off freezes the pose; switching it (or its object) on again starts the default
/// state afresh, unless a state was played while it was off. A state entered by Play, CrossFade or
/// a transition is current at once; its events at the start time fire in the next advance.
class Animator : public Component {
    PC_COMPONENT(Animator, Component)
public:
    static constexpr float FromCurrentTime = -std::numeric_limits<float>::infinity();

    /// Sets the state machine (null: none) and starts its default state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller `name` of `doc` or of the shared animations; logs and returns false when
    /// it cannot be had.
    bool SetController(const std::string& name, const std::shared_ptr<const Document>& doc = nullptr);
    const AnimatorController* Controller() const { return m_Controller.get(); }

    /// Enters `state` at `normalizedTime`. With the default time, a state that is already
    /// current goes on where it is and another one starts from its beginning; pass 0 to restart.
    /// Only layer 0 exists (-1 means it too). An unknown state is logged and ignored.
    void Play(const std::string& state, int layer = -1, float normalizedTime = FromCurrentTime);
    /// Like Play; the pose does not blend (sprites cannot), so the switch is immediate.
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1,
                   float normalizedTime = FromCurrentTime);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    /// Stays set until a transition that tests it is taken.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;
    bool HasState(const std::string& name) const;

    /// "" without a controller.
    std::string CurrentStateName() const;
    bool IsInState(const std::string& name) const;
    /// State time over clip length; keeps growing past 1 (also on a looping clip, one per loop).
    float NormalizedTime() const { return static_cast<float>(m_NormalizedTime); }
    /// The current state's clip (the variant in force), or null.
    const AnimationClip* CurrentClip() const;
    /// Transitions are immediate, so never.
    bool IsInTransition() const { return false; }

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed);
    AnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }

    /// Parameter values by name (dumps).
    nlohmann::json ParametersJson() const;

    /// One step of dt seconds (AnimatorSystem calls this): start events, time, events crossed,
    /// transitions, pose.
    void Advance(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int ParameterIndex(const std::string& name, AnimatorParameterType wanted, const char* op) const;
    void SetParameter(const std::string& name, AnimatorParameterType type, float value, const char* op);
    float ParameterValue(const std::string& name, AnimatorParameterType type, const char* op) const;
    void EnterState(int state, double normalizedTime);
    /// Fires the clip events in (from, to] clip seconds (or exactly at `from` when atStart).
    /// Returns false when this animator was destroyed or switched off by one of them.
    bool FireEvents(std::shared_ptr<const AnimationClip> clip, bool loops, double from, double to, bool atStart);
    bool RunStartEvents();
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool TryTransitions();
    void ApplyPose();
    void WarnOnce(const std::string& key, const std::string& text) const;

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<float> m_Values;
    int m_State = -1;
    double m_NormalizedTime = 0;
    unsigned m_Epoch = 0;  ///< changes on every state entry
    bool m_StartPending = false;
    bool m_PlayedWhileOff = false;
    float m_Speed = 1;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    const AnimationClip* m_BoundClip = nullptr;  ///< clip whose curve targets m_Targets holds
    std::vector<ObjectId> m_Targets;
    mutable std::set<std::string> m_Warned;
};

}  // namespace pc
