/*
 * Keeps the window's open or closed state and plays the matching animation, whether the prince's
 * use or a sleep changes it.
 */
#include "rooms/bedroom/Window.h"

#include "core/App.h"
#include "core/MgrTool.h"
#include "interaction/ActionButton.h"
#include "platform/anim/Animator.h"

namespace pc {

PC_REGISTER(Window) {
    r.Field("m_WindowAnimator", &Window::m_WindowAnimator)
        .Field("m_ActionButton", &Window::m_ActionButton)
        .Field("m_WindowState", &Window::m_WindowState)
        .Method("ActionBegin", &Window::ActionBegin);
}

void Window::Start() {
    // Kept off so that the resting picture stays until the first real change in SetState turns the
    // animator on.
    if (Animator* animator = m_WindowAnimator.Get()) animator->SetEnabled(false);
}

void Window::SetState(WindowState state) {
    if (state == m_WindowState) return;
    m_WindowState = state;
    if (Animator* animator = m_WindowAnimator.Get()) {
        animator->SetEnabled(true);
        // The enum's name doubles as the animator state's name, so the two must stay the same.
        animator->Play(EnumToString(state));
    }
}

void Window::ActionBegin() {
    Ref<Window> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            Window* window = self.Get();
            if (!window) return;
            if (ActionButton* button = window->m_ActionButton.Get()) button->Reset();
            // The state is read after the delay, so a change made meanwhile is the one that gets
            // toggled.
            window->SetState(window->m_WindowState == WindowState::Close ? WindowState::Open : WindowState::Close);
        },
        ToggleDelay);
}

}  // namespace pc
