#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "rooms/armoury/BigBoxState.h"

namespace pc {

/// The big chest, tapped directly (no hot-spot): a tap opens it, the next one shuts it. Taps
/// while the lid moves are lost. An open chest that leaves the view is shut again, silently.
///
/// Its own object carries the renderer whose visibility counts (the chest's floor shadow) and
/// the collider the tap hits; the closed chest picture is a child (m_Origin).
class BigBox : public Component {
    PC_COMPONENT(BigBox, Component)
public:
    /// From the opening template being ready to the chest counting as open.
    static constexpr float OpenSeconds = 0.6f;
    /// From the closing template being ready to the closed picture being back.
    static constexpr float CloseSeconds = 0.4f;

    void OnClick();
    void OnBecameInvisible() override;

    BigBoxState m_State = BigBoxState::Close;
    // Set on the scene object.
    Ref<GameObject> m_Origin;
    // The open chest now showing, if any.
    Ref<GameObject> m_OpenBox;

private:
    void Open();
    void Shut();
    void SetOriginActive(bool active);
};

}  // namespace pc
