#pragma once
#include "outdoor/archery/HorseAnimType.h"
#include "outdoor/archery/HorseState.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class Animator;
class CameraFollow;
class Collider2D;
class Prince;
class SpriteRenderer;

/// The meadow's horse ride. Its hot-spot plays one of two rides made from "horse" under the
/// carrier m_HorseTarget: "Jump", a short jump after which the horse stands again, or "Up": the
/// prince mounts, the camera moves over to the horse and the child steers it with any held
/// finger until it reaches an "Out Range" marker, which throws him off. The horse is put back at
/// its start only once neither of its pictures is in view, so it never jumps back before the
/// child's eyes.
class HorseRoot : public Component {
    PC_COMPONENT(HorseRoot, Component)
public:
    /// The camera's move onto the horse, and back onto the prince.
    static constexpr float ToHorseSeconds = 0.8f;
    static constexpr float ToPrinceSeconds = 0.5f;
    /// The camera's height and depth during those moves.
    static constexpr float CameraY = 0;
    static constexpr float CameraZ = -10;

    void Start() override;
    void Update() override;

    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();
    /// The camera and the prince go back to him: the camera follows him again after 0.5 s.
    void ResetCharacter();
    void Anim_HorseAppear();
    void Anim_HorseEnd();
    /// The ride hands the horse to the child: the camera moves onto it over 0.8 s.
    void Anim_ChangeCharacter();

    Vector3 m_Speed;
    float m_WalkSpeed = 2;
    HorseAnimType m_AnimType = HorseAnimType::Up;
    HorseState m_State = HorseState::Wait;
    Ref<GameObject> m_SceneHorse;
    Ref<SpriteRenderer> m_Visible;
    Ref<ActionButton> m_ActionButton;
    Ref<GameObject> m_HorseTarget;
    Vector3 m_Direction{1, 0, 0};
    Vector3 m_TargetScale{1, 1, 1};
    Vector3 m_TargetStart;
    Ref<Prince> m_ScenePrince;
    Ref<GameObject> m_Ride;
    Ref<Animator> m_RideAnimator;
    Ref<CameraFollow> m_CameraFollow;
    Ref<GameObject> m_TargetTransform;
    Ref<SpriteRenderer> m_SceneHorseRenderer;

private:
    void OnTargetTrigger(Collider2D& other);
    /// The horse back at its start, the hot-spot armed: only when both pictures are out of view.
    void PutBackIfUnseen(const SpriteRenderer* other);
    void PutBack();
    void MoveCamera(float x, float seconds);
    void Steer();
};

}  // namespace pc
