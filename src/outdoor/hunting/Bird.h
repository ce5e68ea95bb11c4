#pragma once
#include "outdoor/hunting/BirdState.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class Animator;

/// The woodpecker on a trunk. It pecks (out of step with the others) until tapped, then flies
/// off up and to the left and, 5 to 19 s later, flies back mirrored to just below its perch and
/// hops up onto it.
class Bird : public Component {
    PC_COMPONENT(Bird, Component)
public:
    static constexpr float FlySpeed = 5;
    /// Back below the perch by this much, then up onto it.
    static constexpr float LandDrop = 2;

    void Start() override;
    /// The touch dispatcher's press (1 down, 0 up).
    void OnPress(int pressed);
    /// Away (called by name by the flight tween): come back later.
    void OnComplete();
    /// Back below the perch (called by name by the return tween).
    void Reset();
    /// The peck's sound, when the bird can be seen (an event of the pecking animation).
    void AE_MouthAudio();

    BirdState m_State = BirdState::Wait;
    Vector3 m_StartPos;
    Ref<Animator> m_Animator;
};

}  // namespace pc
