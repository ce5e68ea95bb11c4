#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace pc {

class ActionButton;
class KIT_Prince;

/// The soup pot, parent of its hot-spot. The prince's own "Up" clip plays the scene (climbing,
/// stirring, tasting); through him it takes a bowl off the shelf and the spoon off its hook and
/// puts them back. The hot-spot is re-armed a second in and shows once he has control again.
class Soup : public Component {
    PC_COMPONENT(Soup, Component)
public:
    static constexpr float RearmSeconds = 1.0f;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();
    /// Takes the bowl of the prince's soup off the shelf, or puts it back.
    void SetSoup();
    /// Takes the spoon, or hangs it back.
    void SetSpoon();

    // Set on the scene object.
    Ref<GameObject> m_Soup1;
    Ref<GameObject> m_Soup2;
    Ref<GameObject> m_Soup3;
    Ref<GameObject> m_Spoon;
    Ref<ActionButton> m_ActionButton;
    // Filled at start.
    Ref<KIT_Prince> m_ScenePrince;
};

}  // namespace pc
