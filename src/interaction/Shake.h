#pragma once
#include "interaction/ShakeObjectType.h"
#include "interaction/ShakeState.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class Animator;
class Collider2D;
class Prince;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;

/// Hanging food in the kitchen: a first tap wobbles it ("Shake" for 2 s), a second tap while
/// it wobbles and the prince is in Control drops it (tag "Shake", a dynamic body). On the
/// "Ground" it fades out 2 s later; leaving the view hangs it back up.
///
/// The object carries a SpriteRenderer, an Animator with the state "Shake", a Rigidbody2D and a
/// collider; a RopeVege's rope is its first child.
class Shake : public Component {
    PC_COMPONENT(Shake, Component)
public:
    static constexpr float GravityScale = 1.5f;
    static constexpr float WobbleSeconds = 2;
    static constexpr float LandedSpeed = 0.5f;
    static constexpr float LandingLoudSpeed = 5;
    static constexpr float VanishDelay = 2;
    static constexpr float VanishSeconds = 0.5f;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float PrinceIgnoreDelay = 0.3f;

    ShakeObjectType m_ObjectType = ShakeObjectType::Pork;
    ShakeState m_ShakeState = ShakeState::Hang;
    Ref<Animator> m_Animator;
    Ref<Collider2D> m_PrinceCollider;
    Ref<GameObject> m_Transform;
    Vector3 m_StartPosition;
    Ref<SpriteRenderer> m_Renderer;
    Ref<Prince> m_Prince;

    void Start() override;
    /// The touch dispatcher's press (1 down, 0 up).
    void OnPress(int pressed);
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnBecameInvisible() override;

    /// The one-shot of a tap for this kind of food.
    static const char* TouchSound(ShakeObjectType type);

private:
    Rigidbody2D* Body() const;
    Collider2D* OwnCollider() const;
    GameObject* Rope() const;
};

}  // namespace pc
