/*
 * Starts the mouse's run a moment after it comes into view, and puts it back to rest when it
 * leaves. The prince must face right both when the mouse appears and when RunDelay has passed.
 */
#include "rooms/stable/STA_Mouse.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "rooms/stable/STA_Prince.h"

namespace pc {

PC_REGISTER(STA_Mouse) {
    r.Field("m_Animator", &STA_Mouse::m_Animator).Field("m_ScenePrince", &STA_Mouse::m_ScenePrince);
}

void STA_Mouse::Start() {
    m_Animator = GetComponent<Animator>();
    m_ScenePrince = STA_Prince::OfScene();
}

// Also false when there is no prince, so the mouse then stays where it is.
bool STA_Mouse::PrinceFacesRight() const {
    STA_Prince* prince = m_ScenePrince.Get();
    return prince && prince->GetDirection() == Vector3::Right();
}

void STA_Mouse::OnBecameVisible() {
    if (!PrinceFacesRight()) return;
    Ref<STA_Mouse> self(this);
    App::Instance().Tool().DelayCall(
        [self] {
            STA_Mouse* mouse = self.Get();
            // Asked a second time because he may have turned round during the delay.
            if (!mouse || !mouse->PrinceFacesRight()) return;
            if (Animator* animator = mouse->m_Animator.Get()) animator->Play(names::state::Idle, 0, 0);
        },
        RunDelay);
}

void STA_Mouse::OnBecameInvisible() {
    // Needs no prince and no delay, so the mouse is ready for the next time it is seen.
    if (Animator* animator = m_Animator.Get()) animator->Play(names::state::Stop);
}

}  // namespace pc
