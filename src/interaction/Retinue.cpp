/*
 * Plays an attendant's animation after a random wait, once a collider tagged as the prince enters
 * its trigger.
 */
#include "interaction/Retinue.h"

#include "core/App.h"
#include "core/ContentNames.h"
#include "core/MgrTool.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/time/Random.h"

namespace pc {

PC_REGISTER(Retinue) { r.Field("m_Animator", &Retinue::m_Animator); }

void Retinue::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(names::tag::Prince)) return;
    // A copied handle, looked up again after the wait, so an animator gone by then is skipped.
    Ref<Animator> animator = m_Animator;
    App::Instance().Tool().DelayCall(
        [animator] {
            if (Animator* a = animator.Get()) a->Play(names::state::Appear);
        },
        Random::Range(MinWait, MaxWait));
}

}  // namespace pc
