#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"

namespace pc {

class Animator;
class STA_Prince;

/// The mouse at its hole: when the hole comes into view while the prince walks towards it
/// (facing right), the mouse runs off a moment later; out of view it is back in its hole.
class STA_Mouse : public Component {
    PC_COMPONENT(STA_Mouse, Component)
public:
    static constexpr float RunDelay = 1.0f;

    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    Ref<Animator> m_Animator;
    Ref<STA_Prince> m_ScenePrince;

private:
    bool PrinceFacesRight() const;
};

}  // namespace pc
