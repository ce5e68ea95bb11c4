#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class Prince;

/// The pig roasting on its spit, parent of its hot-spot: the prince turns the spit ("pig").
class Barbecue : public Component {
    PC_COMPONENT(Barbecue, Component)
public:
    static constexpr float TurnSeconds = 2.0f;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();

    // Set on the scene object.
    Ref<GameObject> m_Pig;
    Ref<ActionButton> m_ActionButton;
    // Filled at start.
    Ref<Prince> m_ScenePrince;

private:
    /// The end of the scene, also when its template could not be had.
    void Finish(GameObject* instance);
};

}  // namespace pc
