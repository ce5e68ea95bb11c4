#pragma once
#include <vector>

#include "outdoor/archery/MouseState.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class Animator;

/// The mole under the meadow. A tap while it rests makes it dig for 5 s: it wriggles along a
/// band of soil, drops a tunnel piece every half second and rides along with the nearer ground
/// tile. The trail keeps its newest 30 pieces; the first piece over that also fades the hole it
/// started from. End brings it out of the ground; Reset puts it back at its start with no trail.
class ARC_Mouse : public Component {
    PC_COMPONENT(ARC_Mouse, Component)
public:
    using MouseState = archery::MouseState;

public:
    static constexpr int MaxTrail = 30;
    static constexpr float DigSeconds = 5;
    static constexpr float DropEvery = 0.5f;
    static constexpr float TurnEveryMin = 0.3f;
    static constexpr float TurnEveryMax = 0.5f;
    /// The soil band it keeps to (world y) and the turn that brings it back.
    static constexpr float BandTop = -5.5f;
    static constexpr float BandBottom = -7.2f;
    static constexpr float BandTurn = 3;
    /// Beyond this tilt (degrees) it turns back toward level at BandTurn degrees a second.
    static constexpr float MaxTilt = 5;
    static constexpr float FadeSeconds = 0.5f;
    /// Where it comes out of the ground, in its own axes.
    static constexpr Vector3 EndStep{1.9f, -1.22f, 0};

    void Start() override;
    void Update() override;
    void OnBecameInvisible() override;

    /// The touch dispatcher's click on the mole's collider.
    void OnClick();
    /// Out of the ground (an animation event of the mole).
    void End();
    /// Back at the start, resting, with no trail and the holes hidden.
    void Reset();
    /// One tunnel piece, while digging (a repeat every 0.5 s).
    void DropTrail();
    /// A new wriggle, while digging (a repeat every 0.3 to 0.5 s).
    void RandomTurn();

    // Set on the scene object.
    Ref<GameObject> m_Road;
    Ref<GameObject> m_MoveRoad;
    Ref<GameObject> m_StartHole;
    Ref<GameObject> m_Hole;
    Ref<GameObject> m_Hole2;
    Ref<GameObject> m_Page1;
    Ref<GameObject> m_Page2;
    MouseState m_State = MouseState::DownIdle;
    Ref<Animator> m_Animator;
    Ref<GameObject> m_Transform;
    float m_MoveSpeed = 3;
    float m_Turn = 0;
    std::vector<Ref<GameObject>> m_Trail;
    Vector3 m_StartPos;
    Ref<GameObject> m_PrinceTransform;

private:
    void SetState(MouseState next);
    void OnStartHoleInvisible();
    void Dig(float dt);
};

}  // namespace pc
