#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class Animator;

/// The broom against the wall: a tap knocks it over (once per visit); it stands again once it
/// has been out of view.
class Besom : public Component {
    PC_COMPONENT(Besom, Component)
public:
    static constexpr float LandDelay = 0.5f;

    void Start() override;
    /// The touch dispatcher's click on its collider.
    void OnClick();
    void OnBecameInvisible() override;

    Ref<Animator> m_Animator;

private:
    void SetColliderEnabled(bool enabled);
};

}  // namespace pc
