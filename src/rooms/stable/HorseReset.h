#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class STA_Prince;

/// Makes the horse dirty again and re-arms the wash hot-spot, out of sight: when its object
/// leaves the view while the prince is free to walk.
class HorseReset : public Component {
    PC_COMPONENT(HorseReset, Component)
public:
    void Start() override;
    void OnBecameInvisible() override;

    // Set on the scene object.
    Ref<ActionButton> m_ActionButton;
    Ref<GameObject> m_Dirty;
    // Filled at start.
    Ref<STA_Prince> m_ScenePrince;
};

}  // namespace pc
