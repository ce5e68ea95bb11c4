#pragma once
#include "platform/scene/ClassBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "rooms/bedroom/WindowState.h"

namespace pc {

class ActionButton;
class Animator;

/// The bedroom window, parent of the window hot-spot. It starts open, showing its resting
/// picture; each use toggles it, and a sleep may open it.
class Window : public Component {
    PC_COMPONENT(Window, Component)
public:
    /// From the prince's arrival to the shutters moving (his reach up to them).
    static constexpr float ToggleDelay = 0.7f;

    void Start() override;
    /// The hot-spot's message once the prince has arrived.
    void ActionBegin();
    /// Opens or closes it; the state it is in already changes nothing.
    void SetState(WindowState state);
    WindowState GetState() const { return m_WindowState; }

    // Set on the scene object.
    Ref<Animator> m_WindowAnimator;
    Ref<ActionButton> m_ActionButton;
    // Filled as it goes.
    WindowState m_WindowState = WindowState::Open;
};

}  // namespace pc
