#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "rooms/kitchen/FruitKind.h"

namespace pc {

class ActionButton;
class KIT_Prince;

/// The cutting board, parent of its hot-spot: the prince cuts an apple, an onion or a radish,
/// drawn evenly; the radish is quicker to cut.
class Fruit : public Component {
    PC_COMPONENT(Fruit, Component)
public:
    static constexpr float AppleSeconds = 3.6f;
    static constexpr float OnionSeconds = 3.6f;
    static constexpr float RadishSeconds = 2.8f;
    /// The fruit on the board fades out as the cutting scene takes over, and back in after it.
    static constexpr float FadeOutSeconds = 0.1f;
    static constexpr float FadeInSeconds = 0.3f;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();

    FruitKind m_FruitType = FruitKind::Apple;
    // Set on the scene object.
    Ref<GameObject> m_Onion;
    Ref<GameObject> m_Radish;
    Ref<GameObject> m_Apple;
    Ref<GameObject> m_Knife;
    Ref<ActionButton> m_ActionButton;
    // Filled at start.
    Ref<KIT_Prince> m_ScenePrince;

private:
    /// The end of the scene, also when its template could not be had.
    void Finish(GameObject* picture, GameObject* instance);
};

}  // namespace pc
