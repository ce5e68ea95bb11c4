#pragma once
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class AudioSource;
class Rigidbody2D;

/// The rocking horse toy: a press sets it rocking, and it creaks while it swings fast enough,
/// higher and louder the faster it goes.
class WoodenHorse : public Component {
    PC_COMPONENT(WoodenHorse, Component)
public:
    /// Low centre of mass, so it rocks back upright.
    static constexpr Vector2 CenterOfMass{0, -0.3f};
    static constexpr Vector2 PushForce{5, 5};
    /// The push acts this far to the left of the horse, at height 0.
    static constexpr float PushArm = 8;
    /// Degrees per second above which it creaks.
    static constexpr float CreakSpeed = 5;

    /// The creak's pitch and volume at an angular speed (degrees per second, either sign).
    static float PitchFor(float angularVelocity);
    static float VolumeFor(float angularVelocity);

    void Start() override;
    void FixedUpdate() override;
    /// The touch dispatcher's press (1 down, 0 up).
    void OnPress(int pressed);

    Vector3 m_StartLocalPosition;
    Ref<Rigidbody2D> m_Body;
    Ref<AudioSource> m_Source;
};

}  // namespace pc
