#pragma once
#include <functional>

#include "interaction/ActionType.h"
#include "interaction/PrinceState.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class Animator;
class Camera;
class SpriteRenderer;
struct FingerDownEvent;

/// The character the child steers in the rooms and outdoor scenes. In Control he walks toward
/// the most recent finger held on open ground (x only); a hot-spot sends him to its prop with
/// WalkToPoint (WalkTo) and starts his action through ActionButton::OnAction (Action); the prop
/// gives him back with ActionEnd (Control).
///
/// A scene's prince derives from this class (PC_COMPONENT(STA_Prince, Prince)) and overrides
/// ActionBegin, calling Prince::ActionBegin first. Overrides of Start and Update call the base
/// first too.
///
/// His object carries a SpriteRenderer, an Animator with the bool "Walk" and the states "Idle"
/// and "Exit", a body collider tagged "Prince" and a kinematic Rigidbody2D, and a child trigger
/// tagged "Action Range" (his reach).
class Prince : public Component {
    PC_COMPONENT(Prince, Component)
public:
    /// A finger that went down on a prop or button keeps him from walking this long.
    static constexpr float TapGuardSeconds = 0.5f;
    static constexpr float IdleMinSeconds = 5;
    static constexpr float IdleMaxSeconds = 10;
    /// Between the "Exit" animation starting and the castle map being loaded.
    static constexpr float ExitDelay = 0.3f;

    PrinceState m_State = PrinceState::Control;
    /// World units a second, free walking and WalkToPoint alike.
    float m_WalkSpeed = 2;
    /// Free-walking velocity this frame (zero when standing).
    Vector3 m_Speed;
    Ref<GameObject> m_Transform;
    /// (1,0,0) facing right, (-1,0,0) facing left.
    Vector3 m_Direction{1, 0, 0};
    /// Local scale at start: the right-facing scale.
    Vector3 m_BaseScale{1, 1, 1};
    Ref<Animator> m_Animator;
    std::function<void()> m_OnArrive;
    Ref<SpriteRenderer> m_Renderer;
    Ref<Camera> m_UICamera;
    /// Game time of the last finger-down on a "Prop" or "UI" collider.
    float m_LastTapTime = 0;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void UpdateControl();
    /// Walks to target (all three coordinates) and then runs onArrive; a target with his own x
    /// arrives at once.
    virtual void WalkToPoint(Vector3 target, std::function<void()> onArrive);
    /// The end of a walk (called by name by the move tween).
    virtual void OnComplete();
    /// An action begins (every hot-spot's action reaches here): the base sets Action.
    virtual void ActionBegin(ActionType action, GameObject* target);
    /// Hides him and switches his body collider off while a prop's animation shows him.
    virtual void Forbid();
    /// Shows him, gives control back and switches his body collider on.
    void ActionEnd();
    /// Plays "Exit" and loads the castle map 0.3 s later.
    void Exit();
    void SetDirection(Vector3 facing);
    Vector3 GetDirection() const { return m_Direction; }
    /// Plays "Idle" when he stands in Control.
    void CheckIdle();

protected:
    /// Zero speed and "Walk" off.
    void StandStill();
    void SetWalk(bool walk);
    bool IsWalkSet() const;
    /// Whether a finger at this screen point is on the interface.
    bool FingerOnInterface(Vector2 screen) const;

private:
    void OnFingerDown(const FingerDownEvent& e);

    int m_FingerListener = 0;
    int m_ActionListener = 0;
};

}  // namespace pc
