#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class Animator;

/// The cat's corner, parent of its hot-spot. The prince pours the cat a bowl ("Fat" on him; the
/// jug, m_Button, leaves the table while he pours). Once he walks off the cat goes for the bowl
/// ("AnimState" 2); only when he is far away is the bowl cleared and the hot-spot re-armed.
/// Now and then the cat idles.
class Fat : public Component {
    PC_COMPONENT(Fat, Component)
public:
    static constexpr float ButtonHideDelay = 0.3f;
    static constexpr float ButtonHiddenSeconds = 1.0f;
    static constexpr float WineDelay = 0.5f;
    /// Farther than this from the corner and the cat goes for its bowl.
    static constexpr float CatComesDistance = 2.0f;
    /// Farther than this and the corner is cleared for the next time.
    static constexpr float ClearDistance = 20.0f;
    static constexpr float IdleMinSeconds = 3.0f;
    static constexpr float IdleMaxSeconds = 15.0f;
    /// "AnimState" of the cat at its bowl; 0 is sitting.
    static constexpr int CatAtBowl = 2;
    static constexpr int CatSitting = 0;

    void Start() override;
    void Update() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();

    // Set on the scene object.
    Ref<GameObject> m_Cat;
    Ref<GameObject> m_Wine;
    Ref<GameObject> m_Button;
    Ref<ActionButton> m_ActionButton;
    // Filled at start.
    Ref<Animator> m_CatAnimator;
    Ref<GameObject> m_PrinceTransform;
    Ref<GameObject> m_Transform;

private:
    void CheckIdle();
};

}  // namespace pc
