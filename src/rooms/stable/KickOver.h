#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class Collider2D;
class STA_Prince;

/// Something standing in the prince's way (the water bucket). When he walks into it, every
/// second time or so he knocks it over and it spills; it stands up again, dry, once it has left
/// the view.
class KickOver : public Component {
    PC_COMPONENT(KickOver, Component)
public:
    static constexpr float Chance = 0.5f;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnBecameInvisible() override;

    // Set on the scene object.
    Ref<GameObject> m_KickOver;
    // Filled at start.
    Ref<STA_Prince> m_ScenePrince;
    Ref<GameObject> m_Spill;

private:
    /// A spill is on its way (the template is loading): no second one meanwhile.
    bool m_Spilling = false;
};

}  // namespace pc
