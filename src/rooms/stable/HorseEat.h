#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class STA_Prince;

/// The feed trough, parent of the feed hot-spot: the prince gives the horse hay and it eats.
class HorseEat : public Component {
    PC_COMPONENT(HorseEat, Component)
public:
    static constexpr float EatSeconds = 3.2f;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();

    // Set on the scene object.
    Ref<GameObject> m_Horse;
    Ref<ActionButton> m_ActionButton;
    // Filled at start.
    Ref<STA_Prince> m_ScenePrince;

private:
    /// The horse back at the trough, the prince given control and the hot-spot rearmed; the
    /// eating horse (null when its template could not be had) goes.
    void Finish(GameObject* instance);
};

}  // namespace pc
