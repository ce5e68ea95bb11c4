#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "rooms/kitchen/MouseState.h"

namespace pc {

class Animator;
class Collider2D;

/// The kitchen mouse. Every 40 to 60 s it comes out of the near hole (m_OutPos) and runs left
/// across the floor to the far one (m_InPos), stopping now and then to look round (its "Run" clip
/// calls Anim_StartLook and Anim_StartRun). Its trigger (tag "Mouse") startles the prince when it
/// runs into his feet; his reach never counts. The holes and the mouse share one parent.
class Mouse : public Component {
    PC_COMPONENT(Mouse, Component)
public:
    static constexpr float OutMinSeconds = 40.0f;
    static constexpr float OutMaxSeconds = 60.0f;
    /// From the hole's "Out" to the mouse running.
    static constexpr float RunDelay = 0.3f;
    static constexpr float RunFade = 0.1f;

    void Start() override;
    void Update() override;
    /// Comes out of the near hole, if it is in a hole.
    void ComeOut();
    // Animation events of its "Run" clip.
    void Anim_StartRun();
    void Anim_StartLook();

    // Set on the scene object.
    Ref<GameObject> m_InPos;
    Ref<GameObject> m_OutPos;
    Ref<Animator> m_In;
    Ref<Animator> m_Out;
    float m_RunSpeed = 6.0f;
    // Filled at start.
    Ref<Animator> m_Animator;
    MouseState m_AnimState = MouseState::Stop;
    Ref<GameObject> m_Transform;

private:
    void SetColliderEnabled(bool enabled);
};

}  // namespace pc
