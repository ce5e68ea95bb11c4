#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class Animator;
class BED_Prince;

/// The washing place, parent of the wash hot-spot. The prince washes for at least WashSeconds;
/// while he does, the child may tap him (this object's collider, off at rest): each tap that
/// splashes him keeps him at it ExtraSeconds longer. Afterwards he wears the washed outfit, and
/// the hot-spot stays pressed until he is back in the outfit he came in.
class Wash : public Component {
    PC_COMPONENT(Wash, Component)
public:
    static constexpr float WashSeconds = 15;
    static constexpr float ExtraSeconds = 2.5f;
    /// The wash ends once the state playing has run this many times its length.
    static constexpr float EndAfterRuns = 1.5f;
    /// From "End" to the washed prince stepping out.
    static constexpr float EndSeconds = 0.8f;

    void Start() override;
    void Update() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();
    /// The touch dispatcher's press on this object's collider (1 down, 0 up).
    void OnPress(int pressed);
    /// Lets the hot-spot show again (the effect of its Reset).
    void Rearm();

    // Set on the scene object.
    Ref<GameObject> m_WashOrg;
    // Filled as it goes.
    Ref<Animator> m_WashAnim;
    // Set on the scene object.
    Ref<ActionButton> m_ActionButton;
    // Filled as it goes.
    float m_WashTime = WashSeconds;
    float m_WashStart = 0;
    Ref<BED_Prince> m_ScenePrince;

private:
    void SetTappable(bool on);
    void EndWash();

    Ref<GameObject> m_Instance;
};

}  // namespace pc
