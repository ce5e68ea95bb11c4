#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class Animator;
class Prince;

/// The sword-practice post: the prince fetches the practice sword from the rack ("qujian") and
/// practises one of three routines ("lianjian1" to "lianjian3") while the attendant steps aside.
/// After routine 1 a second sword lies in view for 3 s; 3 s after any routine the rack sword
/// fades back and the hot-spot is armed again.
class LianJian : public Component {
    PC_COMPONENT(LianJian, Component)
public:
    static constexpr int Routines = 3;
    static constexpr float TakeSwordDelay = 0.8f;
    static constexpr float RoutineDelay = 1.6f;
    /// How long routines 1, 2 and 3 run.
    static constexpr float RoutineSeconds[Routines] = {1.5f, 1.8f, 1.6f};
    static constexpr float ResetDelay = 3;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float IdleMin = 3;
    static constexpr float IdleMax = 10;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();
    /// The sword back on the rack, the hot-spot armed.
    void Reset();

    // Set on the scene object.
    Ref<GameObject> m_Jian;
    Ref<GameObject> m_Jian2;
    Ref<GameObject> m_SuiCong;
    Ref<GameObject> m_WuQiJia;
    Ref<ActionButton> m_ActionButton;
    // Filled at start.
    Ref<Animator> m_SuiCongAnimator;
    Ref<Prince> m_ScenePrince;
    bool m_CanIdle = true;
    int m_Variant = 1;

private:
    void IdleStep();
    void StartRoutine(Ref<GameObject> fetch);
    void EndRoutine(Ref<GameObject> routine);
    /// A template that never came: everything back as before the tap.
    void GiveUp(Ref<GameObject> fetch);
};

}  // namespace pc
